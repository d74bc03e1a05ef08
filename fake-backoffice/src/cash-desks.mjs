// The shops' cash desks: seeded rows for the GraphQL table
// treasury_treasury_cash_desk and the core service's open and close calls.

import { randomUUID } from 'node:crypto';
import { mayWrite } from './access-rights.mjs';
import { readAmountText } from './amount-text.mjs';
import { coreFailure } from './handler-kit.mjs';

const userOf = (account) => (account ? { name: account.name, lastName: account.lastName, email: account.email } : null);

// One movement of a desk, as the back office records it.
const movement = (deskId, businessId, index, origin, type, amount, paymentMethod, buyerType, originId, createdAt) => ({
  id: `${deskId}-r${index + 1}`,
  businessId,
  cashDeskId: deskId,
  amount,
  type,
  origin,
  originId: originId ?? `${origin}-${deskId}-${index + 1}`,
  buyerType,
  paymentMethod,
  paymentMethodId: paymentMethod ? `pm-${paymentMethod.toLowerCase().replaceAll(' ', '-')}` : null,
  createdAt,
  deletedAt: null,
});

// Each row: origin, type, amount, payment method, buyer type and, when it names a demo record, its id.
const records = (deskId, businessId, createdAt, rows) => rows.map(([origin, type, amount, method, buyerType, originId], index) => movement(deskId, businessId, index, origin, type, amount, method, buyerType, originId, createdAt));

/** Money in, money out and the closing amount of a desk's movements, in cents. */
export function deskTotals(desk) {
  const cents = (value) => Math.round(Number(value) * 100) || 0;
  let credit = 0;
  let debit = 0;
  for (const row of desk.treasury_cash_desk_records ?? []) {
    if (row.type === 'in') credit += cents(row.amount);
    else if (row.type === 'out') debit += cents(row.amount);
  }
  const text = (value) => (value / 100).toFixed(2);
  return { creditAmount: text(credit), debitAmount: text(debit), closedAmount: text(cents(desk.openAmount) + credit - debit) };
}

/**
 * Demo desks: "Local Centro" open since the morning with a shift's sales,
 * collections, an expense and a refund; "Local Palermo" and "Local Centro"
 * closed on other days.
 */
export function seedCashDesks(accounts, warehouses, at) {
  const owner = accounts.find((entry) => entry.id === 'usr-owner');
  const shop = (id) => warehouses.find((row) => row.id === id);
  const desk = (id, warehouseId, fields, rows = []) => {
    const businessId = shop(warehouseId).businessId;
    const row = {
      id,
      businessId,
      warehouseId,
      openAmount: '10000.00',
      openedAt: at(14, 9),
      openedBy: owner.id,
      closedAmount: null,
      closedAt: null,
      closedBy: null,
      creditAmount: '0.00',
      debitAmount: '0.00',
      rel_warehouse: { id: warehouseId, name: shop(warehouseId).name },
      rel_user_open: userOf(owner),
      rel_user_close: null,
      ...fields,
    };
    row.treasury_cash_desk_records = records(id, businessId, row.openedAt, rows);
    // An open desk keeps its running sums; a closed one also its closing amount.
    const totals = deskTotals(row);
    return row.status === 'closed' ? { ...row, ...totals } : { ...row, creditAmount: totals.creditAmount, debitAmount: totals.debitAmount };
  };
  const closed = (openDay, closeDay) => ({ status: 'closed', openedAt: at(openDay, 9), closedAt: at(closeDay, 20), closedBy: owner.id, rel_user_close: userOf(owner) });
  return [
    desk('cd-centro-1', 'wh-centro', { status: 'open' }, [
      ['order', 'in', '1500.00', 'Efectivo', 'retail'],
      ['order', 'in', '2000.00', 'Efectivo', 'retail'],
      ['order', 'in', '800.00', 'Tarjeta de débito', 'retail'],
      ['deposit', 'in', '500.00', 'Efectivo', 'retail'],
      ['order', 'in', '3000.00', 'Transferencia', 'wholesaler'],
      ['order-adjustment', 'in', '50.00', 'Efectivo', 'retail'],
      ['expense', 'in', '100.00', 'Efectivo', null],
      // The morning's cleaning, the demo expense "exp-limpieza".
      ['expense', 'out', '450.00', 'Efectivo', null, 'exp-limpieza'],
      ['deposit', 'out', '300.00', 'Efectivo', 'retail'],
      ['refund', 'out', '200.00', 'Efectivo', 'retail'],
    ]),
    desk('cd-palermo-1', 'wh-palermo', closed(13, 13), [
      ['order', 'in', '28400.00', 'Efectivo', 'retail'],
      ['order', 'in', '9850.00', 'Tarjeta de crédito', 'retail'],
      ['deposit', 'in', '4000.00', 'Transferencia', 'wholesaler'],
      ['disbursement', 'out', '3500.00', 'Efectivo', null],
      ['expense', 'out', '500.00', 'Efectivo', null],
    ]),
    desk('cd-centro-0', 'wh-centro', { ...closed(12, 12), openAmount: '8000.00' }, [
      ['order', 'in', '12300.00', 'Efectivo', 'retail'],
      ['deposit', 'in', '2500.00', 'Cheque', 'wholesaler'],
      ['deposit-adjustment', 'in', '120.00', 'Efectivo', 'retail'],
      ['deposit', 'out', '700.00', 'Efectivo', 'wholesaler'],
      ['refund', 'out', '350.00', 'Efectivo', 'retail'],
    ]),
  ];
}

/** The permission key of the desks' module. */
const deskRightKey = '/tesoreria/caja';

/** The shop's open desk, or undefined. */
export const openDeskOf = (data, warehouseId) => data().tables.treasury_treasury_cash_desk.find((row) => row.warehouseId === warehouseId && row.status === 'open');

/** An amount as the page sends it ("1.234,50"), as a dot-decimal text; undefined when unreadable. */
export const readOpeningAmount = readAmountText;

export function addCashDeskRoutes(route, { data, account, readJson, sendJson }) {
  const desks = () => data().tables.treasury_treasury_cash_desk;

  // Opening and closing are writes on the desks' module: owners, or "w" on "/tesoreria/caja".
  const mayWriteDesks = (ctx, session) => mayWrite(ctx, session, account, deskRightKey, 'Not allowed to open or close cash desks');

  route('POST', '/zelv-core/api/v1/treasury/cashdesks/open', async (ctx, session) => {
    if (!mayWriteDesks(ctx, session)) return;
    const { warehouseId, openedAmount } = await readJson(ctx.request);
    const shop = data().tables.inventory_warehouses.find((row) => row.id === warehouseId && row.businessId === session.businessId && !row.deleted);
    if (!shop) return coreFailure(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    const amount = readOpeningAmount(openedAmount);
    if (amount === undefined) return coreFailure(ctx, 400, 'openedAmount must be an amount like "1.234,50"', 'INVALID_INPUT');
    if (desks().some((row) => row.warehouseId === shop.id && row.status === 'open')) {
      return coreFailure(ctx, 409, 'The shop already has an open cash desk', 'INVALID_CASH_OPERATION');
    }
    const opener = account(session.accountId);
    const desk = {
      id: `cd-${randomUUID()}`,
      businessId: session.businessId,
      warehouseId: shop.id,
      status: 'open',
      openAmount: amount,
      openedAt: new Date().toISOString(),
      openedBy: opener.id,
      closedAmount: null,
      closedAt: null,
      closedBy: null,
      creditAmount: '0.00',
      debitAmount: '0.00',
      rel_warehouse: { id: shop.id, name: shop.name },
      rel_user_open: userOf(opener),
      rel_user_close: null,
      treasury_cash_desk_records: [],
    };
    desks().push(desk);
    sendJson(ctx.response, 201, desk, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/treasury/cashdesks/:id/close', (ctx, session) => {
    if (!mayWriteDesks(ctx, session)) return;
    const desk = desks().find((row) => row.id === ctx.params.id && row.businessId === session.businessId);
    if (!desk) return coreFailure(ctx, 404, 'Cash desk not found', 'CASH_DESK_NOT_FOUND');
    if (desk.status !== 'open') return coreFailure(ctx, 409, 'The cash desk is already closed', 'CASH_DESK_CLOSED');
    const closer = account(session.accountId);
    // The back office sums the desk's movements when it closes it.
    Object.assign(desk, { status: 'closed', closedAt: new Date().toISOString(), closedBy: closer.id, rel_user_close: userOf(closer), ...deskTotals(desk) });
    sendJson(ctx.response, 200, desk, ctx.cors);
  });
}

/**
 * Writes one movement per payment line on the shop's open desk (none when the
 * desk is closed: the payment stands, the desk simply does not see it).
 * `type` "in" raises the desk's credit, "out" its debit. Answers the desk or null.
 */
export function recordDeskMovements(tables, { businessId, warehouseId, type, origin, originId, buyerType = null, lines }) {
  const desk = (tables.treasury_treasury_cash_desk ?? []).find((row) => row.businessId === businessId && row.warehouseId === warehouseId && row.status === 'open');
  if (!desk) return null;
  const createdAt = new Date().toISOString();
  let total = 0;
  for (const line of lines) {
    const cents = Math.round(Number(line.amount) * 100);
    if (!Number.isFinite(cents) || cents <= 0) continue;
    total += cents;
    desk.treasury_cash_desk_records.push({
      id: `cdr-${randomUUID()}`, businessId, cashDeskId: desk.id, amount: (cents / 100).toFixed(2), type, origin, originId, buyerType,
      paymentMethod: line.checkoutFeeName ?? null, paymentMethodId: line.checkoutFeeId ?? null, createdAt, deletedAt: null,
    });
  }
  const field = type === 'in' ? 'creditAmount' : 'debitAmount';
  desk[field] = ((Math.round(Number(desk[field] ?? 0) * 100) + total) / 100).toFixed(2);
  return desk;
}
