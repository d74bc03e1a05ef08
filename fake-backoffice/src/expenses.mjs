// Expenses (`treasury_treasury_expenses`): money a shop's open desk pays for
// the business's own costs, typed by the master-data expense types
// (`masterdata_expenses`). Creating or editing one needs the shop's open
// desk, and each writes its movements there; cheques paid with it become
// cheque rows (own ones issued, received ones handed over).

import { randomUUID } from 'node:crypto';
import { openDeskOf, recordDeskMovements } from './cash-desks.mjs';
import { dueDayFromNow, linkCheque } from './cheques.mjs';
import { linkChequeExpense } from './cheque-actions.mjs';
import { refuseInResult } from './handler-kit.mjs';
import { readPaymentBody, storedCheque } from './payment-body.mjs';
import { linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const daysAgo = (now, days, hour = 10) => new Date(now.getFullYear(), now.getMonth(), now.getDate() - days, hour).toISOString();
const dotText = (cents) => (cents / 100).toFixed(2);

export const expenseTypes = (at) =>
  [
    ['mde-alquiler', 'Alquiler'],
    ['mde-servicios', 'Servicios'],
    ['mde-sueldos', 'Sueldos'],
    ['mde-limpieza', 'Limpieza'],
    ['mde-otros', 'Otros'],
  ].map(([id, type]) => ({ id, type, createdAt: at(1), updatedAt: at(1) }));

export function linkExpense(tables, accounts, row) {
  linkOne(row, 'rel_employee', tables, 'people_employees', 'employeeId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  Object.defineProperty(row, 'rel_user', {
    enumerable: true,
    configurable: true,
    get: () => {
      const account = accounts.find((entry) => entry.id === row.createdBy);
      return account ? { name: account.name, lastName: account.lastName, email: account.email } : null;
    },
  });
  return row;
}

const cashLine = (amount) => ({ checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-efectivo', checkoutFeeMdId: 'mdcf-efectivo', checkoutFeePercentage: 0, amount, checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: amount, checkInfo: [] });

/** Demo expenses: the morning's cleaning paid from "Local Centro"'s desk, last week's rent and a salary. */
export function seedExpenses(tables, accounts, now = new Date()) {
  const expense = (id, warehouseId, typeId, type, amount, days, fields = {}) =>
    linkExpense(tables, accounts, {
      id, businessId: B1, warehouseId, typeId, mdId: typeId, type, employeeId: null, employeeName: null, description: null, amount, paymentMethods: [cashLine(amount)],
      proofOfPurchase: null, createdAt: daysAgo(now, days), createdBy: 'usr-owner', updatedAt: null, updatedBy: null, ...fields,
    });
  const ownCheque = { checkNumber: '00012002', checkType: 'paper-check', amount: '15000.00', bankMdId: 'bank-nacion', bank: 'Banco de la Nación Argentina', dueDate: dueDayFromNow(now, 20), checkId: 'chk-gasto' };
  tables.treasury_treasury_checks.push(linkChequeExpense(tables, linkCheque(tables, {
    id: 'chk-gasto', businessId: B1, checkNumber: '00012002', checkType: 'paper-check', origin: 'self-issued', amount: '15000.00', bankMdId: 'bank-nacion', dueDate: ownCheque.dueDate,
    status: 'not-expired', posession: 'delivered', receivedAt: daysAgo(now, 3), deliveredAt: daysAgo(now, 3), depositId: null, orderId: null, disbursementId: null, expenseId: 'exp-servicios',
    customReceiver: null, reasonCancellation: null, createdBy: 'usr-owner', updatedAt: null, updatedBy: null,
  })));
  const chequeLine = { ...cashLine('15000.00'), checkoutFeeName: 'Cheque', checkoutFeeId: 'cf-cheque', checkoutFeeMdId: 'sCVbcgYBHRjCN8', checkInfo: [ownCheque] };
  return [
    expense('exp-servicios', 'wh-centro', 'mde-servicios', 'Servicios', '15000.00', 3, { description: 'Luz y gas del trimestre', paymentMethods: [chequeLine] }),
    expense('exp-limpieza', 'wh-centro', 'mde-limpieza', 'Limpieza', '450.00', 0, { description: 'Productos de limpieza del local' }),
    expense('exp-alquiler', 'wh-centro', 'mde-alquiler', 'Alquiler', '120000.00', 6, { description: 'Alquiler del mes', proofOfPurchase: 'biz-almacen/deposit/comprobante-demo.pdf' }),
    expense('exp-sueldo', 'wh-palermo', 'mde-sueldos', 'Sueldos', '85000.00', 9, { employeeId: 'emp-pablo', employeeName: 'Pablo Ríos' }),
  ];
}

export function addExpenseRoutes(route, { data, account, readJson, sendJson }) {
  const tables = () => data().tables;

  /**
   * The body checked against the tables: the fields to store and the cheques to write, or an error.
   * An edited expense may name again the cheques it was paid with (`editedId`): it keeps them.
   */
  function readExpense(session, body, warehouseId, editedId = null) {
    const read = readPaymentBody(body, 'createdAt');
    if (read.error) return { error: read.error };
    const type = tables().masterdata_expenses.find((row) => row.id === body.typeId);
    if (!type) return { error: 'typeId must name an expense type' };
    const shop = tables().inventory_warehouses.find((row) => row.id === warehouseId && row.businessId === session.businessId && !row.deleted);
    if (!shop) return { error: 'Warehouse not found', code: 'WAREHOUSE_NOT_FOUND' };
    if (!openDeskOf(data, shop.id)) return { error: 'The shop has no open cash desk', code: 'CASH_DESK_CLOSED' };
    const cheques = [];
    for (const { line, lineCents, entries } of read.cheques) {
      let sum = 0;
      for (const entry of entries) {
        const held = entry?.checkId ? tables().treasury_treasury_checks.find((row) => row.id === entry.checkId && row.businessId === session.businessId) : null;
        const kept = Boolean(held && editedId && held.expenseId === editedId && held.posession === 'delivered');
        if (entry?.checkId && !kept && (!held || held.origin !== 'third-party' || held.posession !== 'in-possession')) return { error: 'The cheque is not in the business\'s possession' };
        const stored = storedCheque(entry, held);
        if (!held && (!stored.checkNumber || !(Number(stored.amount) > 0))) return { error: 'A cheque needs its number and an amount above 0' };
        sum += Math.round(Number(stored.amount) * 100);
        cheques.push({ line, stored, held, kept });
      }
      if (sum !== lineCents) return { error: 'The cheques must cover their line' };
    }
    const employee = typeof body.employeeId === 'string' && body.employeeId ? tables().people_employees.find((row) => row.id === body.employeeId) : null;
    return {
      fields: {
        warehouseId: shop.id, typeId: type.id, mdId: type.id, type: type.type, employeeId: employee?.id ?? null, employeeName: employee ? `${employee.name} ${employee.lastName}` : null,
        description: typeof body.description === 'string' && body.description.trim() ? body.description.trim() : null, amount: dotText(read.amount), paymentMethods: read.lines,
        proofOfPurchase: typeof body.proofOfPurchase === 'string' && body.proofOfPurchase ? body.proofOfPurchase : null,
      },
      cheques,
    };
  }

  /** Writes the expense's cheques and puts them on its cheque line. */
  function writeCheques(session, row, cheques) {
    const now = new Date().toISOString();
    for (const { line, stored, held, kept } of cheques) {
      // A kept cheque stays as it is: it was given to this expense already.
      if (held && !kept) Object.assign(held, { posession: 'delivered', deliveredAt: now, expenseId: row.id, updatedAt: now, updatedBy: session.accountId });
      else if (!held) {
        const issued = linkChequeExpense(tables(), linkCheque(tables(), {
          id: `chk-${randomUUID()}`, businessId: session.businessId, checkNumber: stored.checkNumber, checkType: stored.checkType, origin: 'self-issued', amount: stored.amount, bankMdId: stored.bankMdId,
          dueDate: stored.dueDate, status: 'not-expired', posession: 'delivered', receivedAt: now, deliveredAt: now, depositId: null, orderId: null, disbursementId: null, expenseId: row.id,
          customReceiver: null, reasonCancellation: null, createdBy: session.accountId, updatedAt: now, updatedBy: session.accountId,
        }));
        tables().treasury_treasury_checks.push(issued);
        stored.checkId = issued.id;
      }
      row.paymentMethods[line].checkInfo.push(stored);
    }
  }

  route('POST', '/zelv-core/api/v1/treasury/expenses', async (ctx, session) => {
    const body = await readJson(ctx.request);
    const read = readExpense(session, body, body?.warehouseId);
    if (read.error) return refuseInResult(ctx, read.error, read.code);
    const now = new Date().toISOString();
    const row = linkExpense(tables(), data().accounts, { id: `exp-${randomUUID()}`, businessId: session.businessId, ...read.fields, createdAt: now, createdBy: account(session.accountId)?.id ?? session.accountId, updatedAt: null, updatedBy: null });
    writeCheques(session, row, read.cheques);
    tables().treasury_treasury_expenses.unshift(row);
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: row.warehouseId, type: 'out', origin: 'expense', originId: row.id, lines: row.paymentMethods });
    sendJson(ctx.response, 201, { id: row.id, isFailure: false }, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/treasury/expenses/:id', async (ctx, session) => {
    const row = tables().treasury_treasury_expenses.find((entry) => entry.id === ctx.params.id && entry.businessId === session.businessId);
    if (!row) return refuseInResult(ctx, 'Expense not found', 'NOT_FOUND', 404);
    const body = await readJson(ctx.request);
    // The edit carries no shop: the expense stays in its own.
    const read = readExpense(session, body, row.warehouseId, row.id);
    if (read.error) return refuseInResult(ctx, read.error, read.code);
    const keptIds = new Set(read.cheques.filter((entry) => entry.kept).map((entry) => entry.held.id));
    // The open desk gets the old payment back and pays the new one.
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: row.warehouseId, type: 'in', origin: 'expense-adjustment', originId: row.id, lines: row.paymentMethods });
    const now = new Date().toISOString();
    for (const cheque of tables().treasury_treasury_checks) {
      if (cheque.expenseId !== row.id || keptIds.has(cheque.id)) continue;
      if (cheque.origin === 'third-party') Object.assign(cheque, { posession: 'in-possession', deliveredAt: null, expenseId: null, updatedAt: now });
      else Object.assign(cheque, { status: 'cancelled', posession: 'cancelled', reasonCancellation: 'Gasto editado', updatedAt: now });
    }
    Object.assign(row, { ...read.fields, proofOfPurchase: read.fields.proofOfPurchase ?? row.proofOfPurchase, updatedAt: now, updatedBy: session.accountId });
    writeCheques(session, row, read.cheques);
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: row.warehouseId, type: 'out', origin: 'expense', originId: row.id, lines: row.paymentMethods });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });
}
