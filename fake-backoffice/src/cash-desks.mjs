// The shops' cash desks: seeded rows for the GraphQL table
// treasury_treasury_cash_desk and the core service's open and close calls.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';

const userOf = (account) => (account ? { name: account.name, lastName: account.lastName, email: account.email } : null);

/** Demo desks: "Local Centro" open since the morning, "Local Palermo" closed yesterday. */
export function seedCashDesks(accounts, warehouses, at) {
  const owner = accounts.find((entry) => entry.id === 'usr-owner');
  const shop = (id) => warehouses.find((row) => row.id === id);
  const desk = (id, warehouseId, fields) => ({
    id,
    businessId: shop(warehouseId).businessId,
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
    treasury_cash_desk_records: [],
    ...fields,
  });
  return [
    desk('cd-centro-1', 'wh-centro', { status: 'open' }),
    desk('cd-palermo-1', 'wh-palermo', {
      status: 'closed',
      openedAt: at(13, 9),
      closedAt: at(13, 20),
      closedBy: owner.id,
      closedAmount: '48250.00',
      rel_user_close: userOf(owner),
    }),
  ];
}

/** An amount as the page sends it ("1.234,50"), as a dot-decimal text; undefined when unreadable. */
export const readOpeningAmount = readAmountText;

export function addCashDeskRoutes(route, { data, account, requireSession, readJson, sendJson }) {
  const desks = () => data().tables.treasury_treasury_cash_desk;
  const fail = (ctx, status, message, errorCode) => sendJson(ctx.response, status, { message, errorCode }, ctx.cors);

  route('POST', /^\/zelv-core\/api\/v1\/treasury\/cashdesks\/open$/, async (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const { warehouseId, openedAmount } = await readJson(ctx.request);
    const shop = data().tables.inventory_warehouses.find((row) => row.id === warehouseId && row.businessId === session.businessId && !row.deleted);
    if (!shop) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    const amount = readOpeningAmount(openedAmount);
    if (amount === undefined) return fail(ctx, 400, 'openedAmount must be an amount like "1.234,50"', 'INVALID_INPUT');
    if (desks().some((row) => row.warehouseId === shop.id && row.status === 'open')) {
      return fail(ctx, 409, 'The shop already has an open cash desk', 'INVALID_CASH_OPERATION');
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

  route('PUT', /^\/zelv-core\/api\/v1\/treasury\/cashdesks\/([^/]+)\/close$/, (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const desk = desks().find((row) => row.id === decodeURIComponent(ctx.match[1]) && row.businessId === session.businessId);
    if (!desk) return fail(ctx, 404, 'Cash desk not found', 'CASH_DESK_NOT_FOUND');
    if (desk.status !== 'open') return fail(ctx, 409, 'The cash desk is already closed', 'CASH_DESK_CLOSED');
    const closer = account(session.accountId);
    Object.assign(desk, { status: 'closed', closedAt: new Date().toISOString(), closedBy: closer.id, closedAmount: desk.openAmount, rel_user_close: userOf(closer) });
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
