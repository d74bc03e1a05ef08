// Supplier initial debts: what the business owed a supplier before it used
// the system (`purchase_purchases_initial_debt`), and the core call that
// registers one. A supplier's `rel_purchases_initial_debts` reads this table
// at query time, so a debt registered or paid shows in its supplier's debt.
// Dates are local wall time, as the back office writes them (no zone letter).

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { coreFailureIn, resultEnvelope } from './handler-kit.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const pad = (value) => String(value).padStart(2, '0');
const localStamp = (day) => `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}T${pad(day.getHours())}:${pad(day.getMinutes())}:${pad(day.getSeconds())}`;
const daysFrom = (now, offset, hour = 10) => localStamp(new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, hour, 0, 0));

function linkDebt(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  return row;
}

/** An initial debt row as the back office keeps it; amounts are numbers. */
export function initialDebtRow(fields) {
  return {
    id: `pid-${randomUUID()}`, businessId: B1, supplierId: null, warehouseId: null, totalAmount: 0, currentRemainingAmount: 0, effectivePayables: 0,
    status: 'pending', observations: null, dueDates: [], externalPurchaseId: null, reason: null, paidAt: null, paidBy: null,
    createdAt: null, createdBy: 'usr-owner', completedAt: null, completedBy: null, updatedAt: null, updatedBy: null, purchases_payables: [],
    ...fields,
  };
}

/**
 * Demo debt: Distribuidora Norte still owes its 99,25 (with its purchases,
 * 1.800,00 in all). Seeded after the suppliers and the purchases.
 */
export function seedInitialDebts(tables, now = new Date()) {
  tables.purchase_purchases_initial_debt = [
    initialDebtRow({
      id: 'pid-dn-1', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', totalAmount: 99.25, currentRemainingAmount: 99.25,
      observations: { message: 'Saldo de la libreta anterior', createdAt: daysFrom(now, -40), createdByName: 'Laura', createdBy: 'usr-owner' },
      createdAt: daysFrom(now, -40), updatedAt: daysFrom(now, -40),
    }),
  ].map((row) => linkDebt(tables, row));
  for (const supplier of tables.supplier_suppliers) {
    linkMany(supplier, 'rel_purchases_initial_debts', tables, 'purchase_purchases_initial_debt', 'supplierId', (row) => row.businessId === supplier.businessId);
    // Kept out of the supplier's keys: a debt names its supplier, so the rows would serialise in a circle.
    Object.defineProperty(supplier, 'rel_purchases_initial_debts', { enumerable: false });
  }
}

export function addInitialDebtRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const fail = coreFailureIn(resultEnvelope);

  route('POST', '/zelv-core/api/v1/purchase/initial-debt', async (ctx, session) => {
    const body = (await readJson(ctx.request)) ?? {};
    const supplier = tables().supplier_suppliers.find((row) => row.id === body.supplierId && row.businessId === session.businessId && !row.deleted);
    if (!supplier) return fail(ctx, 404, 'Supplier not found', 'SUPPLIER_NOT_FOUND');
    const shop = tables().inventory_warehouses.find((row) => row.id === body.warehouseId && row.businessId === session.businessId && !row.deleted);
    if (!shop) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    const amount = readAmountText(body.totalAmount);
    if (amount === undefined || Number(amount) <= 0) return fail(ctx, 400, 'totalAmount must be an amount above 0 like "1.234,50"', 'INVALID_INPUT');
    const message = typeof body.observations?.message === 'string' ? body.observations.message.trim() : '';
    const now = localStamp(new Date());
    const row = linkDebt(tables(), initialDebtRow({
      businessId: session.businessId, supplierId: supplier.id, warehouseId: shop.id, totalAmount: Number(amount), currentRemainingAmount: Number(amount),
      observations: message ? { ...body.observations, message } : null, createdAt: now, createdBy: session.accountId, updatedAt: now, updatedBy: session.accountId,
    }));
    tables().purchase_purchases_initial_debt.push(row);
    sendJson(ctx.response, 201, { id: row.id, isFailure: false }, ctx.cors);
  });
}
