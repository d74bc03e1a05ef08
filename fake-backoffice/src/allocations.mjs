// Allocation rounds: a supplier payment spread over the supplier's purchases
// and initial debts (POST /disbursement/payables), a collection over the
// client's orders and initial debts (POST /collection/collections). A round
// lowers each target's remaining amount, raises what was paid on it, completes
// what reaches 0, and leaves the payment with what is still unallocated. The
// targets list the payment that paid them; those entries read their status
// from the allocation, so a cancelled round shows as cancelled there too.

import { randomUUID } from 'node:crypto';
import { allocationTarget, applyToTarget, remainingCents } from './allocation-targets.mjs';
import { refuseInResult } from './handler-kit.mjs';
import { amountCentsOf } from './payment-body.mjs';
import { depositFlow } from './collections.mjs';
import { disbursementFlow } from './payments.mjs';

const dotText = (value) => (value / 100).toFixed(2);
const cents = (value) => Math.round(Number(value ?? 0) * 100);

const sides = {
  supplier: {
    flow: disbursementFlow,
    path: '/disbursement/payables',
    paymentKey: 'disbursementId',
    origins: ['PURCHASE', 'DEBT'],
    ownerKey: 'supplierId',
    roundStatus: 'allocated',
    /** The supplier's own purchase or initial debt. */
    owns: (row, payment) => row.supplierId === payment.supplierId,
    /** What the target lists of the payments that paid it. */
    record: (target, allocation, payment) => {
      target.row.purchases_payables ??= [];
      target.row.purchases_payables.push({
        id: allocation.id, amount: allocation.amount, origin: allocation.origin, originId: allocation.originId,
        purchaseId: allocation.origin === 'PURCHASE' ? allocation.originId : null, initialDebtPurchaseId: allocation.origin === 'DEBT' ? allocation.originId : null,
        get status() { return allocation.status === 'allocated' ? 'paid' : 'canceled'; },
        transactionInfo: { disbursementId: payment.id, payableId: allocation.payableId }, createdAt: allocation.createdAt, createdBy: payment.updatedBy,
      });
    },
  },
  client: {
    flow: depositFlow,
    path: '/collection/collections',
    paymentKey: 'depositId',
    origins: ['ORDER', 'DEBT'],
    ownerKey: 'buyerId',
    roundStatus: 'completed',
    owns: (row, payment) => row.buyerId === payment.buyerId,
    record: (target, allocation, payment) => {
      const field = allocation.origin === 'ORDER' ? 'order_collections' : 'collections_initial_debt_collections';
      target.row[field] ??= [];
      target.row[field].push({
        id: allocation.id, amount: cents(allocation.amount) / 100, collectionId: allocation.collectionId, createdAt: allocation.createdAt,
        ...(allocation.origin === 'ORDER' ? { orderId: allocation.originId } : { initialDebtId: allocation.originId }),
        get status() { return allocation.status === 'allocated' ? 'completed' : 'cancelled'; },
        transactionInfo: { depositId: payment.id },
      });
    },
  },
};

/**
 * The round's allocations checked against the payment and its targets: each
 * above 0, one per target, none past what its target owes, all together not
 * past what the payment has left. Answers `{ entries, total }` or `{ error }`.
 */
function readAllocations(tables, side, payment, sent) {
  const rules = sides[side];
  if (!Array.isArray(sent) || sent.length === 0) return { error: 'allocations must hold at least one entry' };
  const entries = [];
  const seen = new Set();
  for (const [index, entry] of sent.entries()) {
    const amount = amountCentsOf(entry?.amount);
    if (amount === undefined || amount <= 0) return { error: `Allocation ${index + 1}: amount must be above 0 like "1.234,50"` };
    const origin = String(entry?.origin ?? '').toUpperCase();
    if (!rules.origins.includes(origin)) return { error: `Allocation ${index + 1}: origin must be one of ${rules.origins.join(', ').toLowerCase()}` };
    if (seen.has(entry.originId)) return { error: `Allocation ${index + 1}: one allocation per target` };
    seen.add(entry.originId);
    const target = allocationTarget(tables, side, origin, entry.originId, payment.businessId);
    if (!target || !rules.owns(target.row, payment)) return { error: `Allocation ${index + 1}: nothing owed under ${entry.originId}`, errorCode: 'NOT_FOUND' };
    if (amount > remainingCents(target)) return { error: `Allocation ${index + 1}: more than ${entry.originId} owes`, errorCode: 'AMOUNT_EXCEEDS_DEBT' };
    entries.push({ origin, originId: entry.originId, amount, target });
  }
  const total = entries.reduce((sum, entry) => sum + entry.amount, 0);
  if (total > cents(payment.remainingAmount)) return { error: 'The allocations pass what the payment has left', errorCode: 'AMOUNT_EXCEEDS_PAYMENT' };
  return { entries, total };
}

export function addAllocationRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  // A refused round answers 2xx with isFailure, as the back office does; a missing payment answers 404.

  for (const [side, rules] of Object.entries(sides)) {
    const { flow } = rules;
    route('POST', `/zelv-core/api/v1${rules.path}`, async (ctx, session) => {
      const body = (await readJson(ctx.request)) ?? {};
      const payment = tables()[flow.table].find((row) => row.id === body[rules.paymentKey] && row.businessId === session.businessId);
      if (!payment) return refuseInResult(ctx, 'Payment not found', 'NOT_FOUND', 404);
      if (payment.status === flow.cancelled) return refuseInResult(ctx, 'The payment is cancelled', 'ALREADY_CANCELLED', 409);
      if (body[rules.ownerKey] !== payment[rules.ownerKey]) return refuseInResult(ctx, `${rules.ownerKey} is not the payment's`);
      const read = readAllocations(tables(), side, payment, body.allocations);
      if (read.error) return refuseInResult(ctx, read.error, read.errorCode);
      // A collection also states the round's total, which must be what its allocations add up to.
      if (side === 'client' && amountCentsOf(body.amount) !== read.total) return refuseInResult(ctx, 'amount must be the sum of the allocations');

      const roundId = `${flow.idPrefix}-round-${randomUUID()}`;
      const now = new Date().toISOString();
      const left = cents(payment.remainingAmount) - read.total;
      const parentKey = side === 'supplier' ? 'payableId' : 'collectionId';
      const allocations = read.entries.map((entry, index) => ({
        id: `${roundId}-${index + 1}`, amount: dotText(entry.amount), origin: entry.origin, originId: entry.originId, [parentKey]: roundId, status: 'allocated', metadata: null, createdAt: now,
      }));
      Object.assign(payment, {
        remainingAmount: dotText(left), status: left === 0 ? 'completed' : 'allocated', completedAt: left === 0 ? now : null, completedBy: left === 0 ? session.accountId : null, updatedAt: now, updatedBy: session.accountId,
      });
      read.entries.forEach((entry, index) => {
        applyToTarget(entry.target, entry.amount);
        rules.record(entry.target, allocations[index], payment);
      });
      payment[flow.rounds].push({
        id: roundId, amount: dotText(read.total), allocatedAmount: dotText(read.total), remainingAmount: dotText(left), status: rules.roundStatus,
        [rules.ownerKey]: payment[rules.ownerKey], [rules.paymentKey]: payment.id, observations: null, createdAt: now, createdBy: session.accountId, [flow.allocations]: allocations,
      });
      sendJson(ctx.response, 201, { id: roundId, isFailure: false }, ctx.cors);
    });
  }
}
