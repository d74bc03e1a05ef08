// The life of a supplier payment and of a collection, which differ only in
// their names: registering one (its movements on the shop's open desk, its
// cheques), cancelling it (every allocation given back to what it paid) and
// cancelling one of its allocation rounds.

import { randomUUID } from 'node:crypto';
import { freePayment, giveBackAllocations } from './allocation-targets.mjs';
import { recordDeskMovements } from './cash-desks.mjs';
import { prepareCheques, releaseCheques } from './cheques.mjs';
import { refuseInResult } from './handler-kit.mjs';
import { readPaymentBody, storedCheque } from './payment-body.mjs';

const dotText = (value) => (value / 100).toFixed(2);

/**
 * `flow`: { side, table, rounds, allocations, paymentKey (the round's key of
 * its payment), dateField, cancelled, origin, deskType, paths: {create,
 * cancel, cancelRound}, counterpart(tables, session, body) → fields | {error},
 * link(tables, row) }.
 */
export function addPaymentFlowRoutes(route, { data, readJson, sendJson }, flow) {
  const tables = () => data().tables;
  const core = (path) => `/zelv-core/api/v1${path}`;
  // A refused body answers 2xx with isFailure, as the back office does; a missing record answers 404.
  const ownPayment = (session, id) => tables()[flow.table].find((row) => row.id === id && row.businessId === session.businessId);

  route('POST', core(flow.paths.create), async (ctx, session) => {
    const body = await readJson(ctx.request);
    const counterpart = flow.counterpart(tables(), session, body);
    if (counterpart.error) return refuseInResult(ctx, ...counterpart.error);
    const shop = tables().inventory_warehouses.find((row) => row.id === body.warehouseId && row.businessId === session.businessId && !row.deleted);
    if (!shop) return refuseInResult(ctx, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND', 404);
    const read = readPaymentBody(body, flow.dateField);
    if (read.error) return refuseInResult(ctx, read.error);
    const prepared = [];
    for (const { line, lineCents, entries } of read.cheques) {
      const cheques = prepareCheques(tables(), { businessId: session.businessId, accountId: session.accountId, side: flow.side, cheques: entries });
      if (cheques.error) return refuseInResult(ctx, cheques.error);
      if (cheques.totalCents !== lineCents) return refuseInResult(ctx, 'The cheques must add up to the cheque line');
      prepared.push({ line, entries, cheques });
    }
    const id = `${flow.idPrefix}-${randomUUID()}`;
    const now = new Date().toISOString();
    for (const { line, entries, cheques } of prepared) {
      const rows = cheques.apply(id);
      // A new cheque keeps what the page sent and names the cheque row it became.
      read.lines[line].checkInfo = entries.map((entry, index) => (entry.checkId ? storedCheque(entry, rows[index]) : { ...storedCheque(entry), checkId: rows[index].id }));
    }
    const row = flow.link(tables(), {
      id, businessId: session.businessId, ...counterpart.fields, warehouseId: shop.id, amount: dotText(read.amount), remainingAmount: dotText(read.amount), status: 'pending',
      [flow.dateField]: read.date, observations: read.observations, paymentMethods: read.lines, proofOfPayment: read.proof,
      createdAt: now, createdBy: session.accountId, completedAt: null, completedBy: null, updatedAt: now, updatedBy: session.accountId, [flow.rounds]: [],
    });
    tables()[flow.table].push(row);
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: shop.id, type: flow.deskType, origin: flow.origin, originId: id, buyerType: row.buyerType ?? null, lines: read.lines });
    sendJson(ctx.response, 201, { id, isFailure: false }, ctx.cors);
  });

  route('PUT', core(flow.paths.cancel), (ctx, session) => {
    const row = ownPayment(session, ctx.params.id);
    if (!row) return refuseInResult(ctx, 'Payment not found', 'NOT_FOUND', 404);
    if (row.status === flow.cancelled) return refuseInResult(ctx, 'The payment is already cancelled', 'ALREADY_CANCELLED', 409);
    for (const round of row[flow.rounds]) {
      giveBackAllocations(tables(), flow.side, round[flow.allocations], session.businessId);
      round.status = flow.cancelled;
    }
    const now = new Date().toISOString();
    Object.assign(row, { status: flow.cancelled, remainingAmount: row.amount, updatedAt: now, updatedBy: session.accountId });
    releaseCheques(tables(), { [flow.chequeKey]: row.id, accountId: session.accountId });
    const backType = flow.deskType === 'in' ? 'out' : 'in';
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: row.warehouseId, type: backType, origin: `${flow.origin}-adjustment`, originId: row.id, buyerType: row.buyerType ?? null, lines: row.paymentMethods });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  route('PUT', core(flow.paths.cancelRound), (ctx, session) => {
    const roundId = ctx.params.id;
    const row = tables()[flow.table].find((entry) => entry.businessId === session.businessId && entry[flow.rounds].some((round) => round.id === roundId));
    if (!row) return refuseInResult(ctx, 'Allocation not found', 'NOT_FOUND', 404);
    const round = row[flow.rounds].find((entry) => entry.id === roundId);
    if (row.status === flow.cancelled || round.status === flow.cancelled) return refuseInResult(ctx, 'The allocation is already cancelled', 'ALREADY_CANCELLED', 409);
    const freed = giveBackAllocations(tables(), flow.side, round[flow.allocations], session.businessId);
    round.status = flow.cancelled;
    freePayment(row, freed, session.accountId);
    sendJson(ctx.response, 200, { id: round.id, isFailure: false }, ctx.cors);
  });
}
