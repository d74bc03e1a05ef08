// What the cheques screen does to a cheque: hand it over to someone outside
// the system, or cancel it, taking back from the collection's orders and the
// supplier payment's rounds the amounts the page names. Also the demo cheques
// of every cancel case.

import { readAmountText } from './amount-text.mjs';
import { allocationTarget, amountCents, applyToTarget, freePayment, giveBackAllocations } from './allocation-targets.mjs';
import { dueDayFromNow, linkCheque } from './cheques.mjs';
import { linkDeposit } from './collections.mjs';
import { refuseInResult } from './handler-kit.mjs';
import { linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const daysFromNow = (now, days, hour = 12) => new Date(now.getFullYear(), now.getMonth(), now.getDate() + days, hour).toISOString();
const dotText = (cents) => (cents / 100).toFixed(2);

const line = (checkoutFeeId, checkoutFeeName, amount, checkInfo = []) => ({
  checkoutFeeName, checkoutFeeId, checkoutFeeMdId: null, checkoutFeePercentage: 0, amount, checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: amount, checkInfo,
});

/** A cheque's expense lives in the expenses table; the shared link names another one. */
export function linkChequeExpense(tables, row) {
  linkOne(row, 'rel_expense', tables, 'treasury_treasury_expenses', 'expenseId');
  return row;
}

/**
 * Demo cheques for each way a cancel goes: a collection of 1.000,00 (cheque
 * 600,00 and cash 400,00) allocated 700,00 and 300,00 to two orders, a
 * collection paid only by its cheque, and one without allocations.
 */
export function seedChequeCases(tables, now = new Date()) {
  const deposit = (id, buyerId, amount, paymentMethods, collections) =>
    linkDeposit(tables, {
      id, businessId: B1, buyerId, buyerType: 'retail', warehouseId: 'wh-centro', amount, remainingAmount: '0.00', status: collections.length ? 'completed' : 'pending', depositDate: null,
      observations: null, proofOfPayment: null, createdAt: daysFromNow(now, -4, 10), createdBy: 'usr-owner', completedAt: null, completedBy: null, updatedAt: null, updatedBy: null,
      paymentMethods, collections,
    });
  const allocation = (roundId, index, orderId, amount) => ({ id: `${roundId}-${index}`, amount, origin: 'ORDER', originId: orderId, collectionId: roundId, status: 'allocated', metadata: null, createdAt: daysFromNow(now, -4, 11) });
  const round = (id, depositId, buyerId, allocations) => {
    const total = allocations.reduce((sum, entry) => sum + amountCents(entry.amount), 0);
    return { id, amount: dotText(total), allocatedAmount: dotText(total), remainingAmount: '0.00', status: 'completed', buyerId, depositId, observations: null, createdAt: daysFromNow(now, -4, 11), collection_allocations: allocations };
  };
  const chequeOf = (id, checkNumber, amount) => ({ checkNumber, checkType: 'paper-check', amount, bankMdId: 'bank-galicia', bank: 'Banco Galicia', dueDate: dueDayFromNow(now, 25), checkId: id });
  tables.collections_deposits.push(
    deposit('dep-cheque-mixto', 'buy-ana', '1000.00', [line('cf-cheque', 'Cheque', '600.00', [chequeOf('chk-mixto', '60010001', '600.00')]), line('cf-efectivo', 'Efectivo', '400.00')], [
      round('col-mixto', 'dep-cheque-mixto', 'buy-ana', [allocation('col-mixto', 1, 'ord-2001', '700.00'), allocation('col-mixto', 2, 'ord-2003', '300.00')]),
    ]),
    deposit('dep-cheque-solo', 'buy-lucia', '450.00', [line('cf-cheque', 'Cheque', '450.00', [chequeOf('chk-solo', '60010002', '450.00')])], [
      round('col-solo', 'dep-cheque-solo', 'buy-lucia', [allocation('col-solo', 1, 'ord-2006', '450.00')]),
    ]),
    deposit('dep-cheque-libre', 'buy-jorge', '250.00', [line('cf-cheque', 'Cheque', '250.00', [chequeOf('chk-libre', '60010003', '250.00')])], []),
  );
  const cheque = (id, checkNumber, amount, depositId) =>
    linkChequeExpense(tables, linkCheque(tables, {
      id, businessId: B1, checkNumber, checkType: 'paper-check', origin: 'third-party', amount, bankMdId: 'bank-galicia', dueDate: dueDayFromNow(now, 25), status: 'not-expired', posession: 'in-possession',
      receivedAt: daysFromNow(now, -4, 10), deliveredAt: null, depositId, orderId: null, disbursementId: null, expenseId: null, customReceiver: null, reasonCancellation: null,
      createdBy: 'usr-owner', updatedAt: null, updatedBy: null,
    }));
  tables.treasury_treasury_checks.push(
    cheque('chk-mixto', '60010001', '600.00', 'dep-cheque-mixto'),
    cheque('chk-solo', '60010002', '450.00', 'dep-cheque-solo'),
    cheque('chk-libre', '60010003', '250.00', 'dep-cheque-libre'),
  );
}

/** The typed de-allocations of a cancel body: [{id, cents}] or an error text. */
function readTakes(list, idKey) {
  if (list === null || list === undefined) return { takes: [] };
  if (!Array.isArray(list)) return { error: `${idKey} lists must be lists` };
  const takes = [];
  for (const entry of list) {
    const text = typeof entry?.amount === 'number' ? entry.amount.toFixed(2) : readAmountText(entry?.amount);
    const cents = text === undefined ? Number.NaN : amountCents(text);
    if (typeof entry?.[idKey] !== 'string' || !(cents > 0)) return { error: `Each entry needs ${idKey} and an amount above 0` };
    takes.push({ id: entry[idKey], cents });
  }
  return { takes };
}

/**
 * Takes `cents` back from the live allocations that match, oldest first.
 * Answers the steps to apply, or null when they hold less than asked.
 */
function planTake(allocations, match, cents) {
  const steps = [];
  let left = cents;
  for (const allocation of allocations) {
    if (left === 0) break;
    if (allocation.status === 'cancelled' || allocation.status === 'canceled' || !match(allocation)) continue;
    const taken = Math.min(left, amountCents(allocation.amount));
    if (taken > 0) steps.push({ allocation, taken });
    left -= taken;
  }
  return left === 0 ? steps : null;
}

/**
 * A payment after one of its cheques was cancelled: that money never came, so
 * it is no longer the payment's to allocate. The payment keeps only what its
 * other methods brought, and what is left to allocate is that less what is
 * still allocated (nothing, once the de-allocation covered the deficit). A
 * collection the cheque paid alone is de-allocated and cancelled as a whole
 * (its orders owe it all again); a supplier payment is left with nothing.
 */
function withoutCheque(tables, side, payment, chequeCents, businessId, accountId, now) {
  const allocated = amountCents(payment.amount) - amountCents(payment.remainingAmount);
  const brought = Math.max(0, amountCents(payment.amount) - chequeCents);
  const left = Math.max(0, brought - allocated);
  const write = (field, value) => (payment[field] = typeof payment[field] === 'number' ? value / 100 : dotText(value));
  if (brought === 0 && side === 'client') {
    for (const round of payment.collections ?? []) {
      giveBackAllocations(tables, side, round.collection_allocations ?? [], businessId);
      round.status = 'cancelled';
    }
    Object.assign(payment, { status: 'cancelled', remainingAmount: payment.amount, updatedAt: now, updatedBy: accountId });
    return;
  }
  write('amount', brought);
  write('remainingAmount', left);
  const status = left === 0 ? 'completed' : left >= brought ? 'pending' : 'allocated';
  Object.assign(payment, { status, completedAt: status === 'completed' ? now : null, completedBy: status === 'completed' ? accountId : null, updatedAt: now, updatedBy: accountId });
}

export function addChequeActionRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const ownCheque = (session, id) => tables().treasury_treasury_checks.find((row) => row.id === id && row.businessId === session.businessId);

  route('PUT', '/zelv-core/api/v1/treasury/checks/:id', async (ctx, session) => {
    const row = ownCheque(session, ctx.params.id);
    if (!row) return refuseInResult(ctx, 'Cheque not found', 'NOT_FOUND', 404);
    const body = await readJson(ctx.request);
    const name = typeof body?.name === 'string' ? body.name.trim() : '';
    if (!name) return refuseInResult(ctx, 'name is required');
    if (row.posession !== 'in-possession') return refuseInResult(ctx, 'The cheque is not in the business\'s possession', 'INVALID_CHECK_STATUS', 409);
    const now = new Date().toISOString();
    const receiver = { name, mail: typeof body.mail === 'string' ? body.mail : null, phone: typeof body.phone === 'string' ? body.phone : null };
    Object.assign(row, { posession: 'delivered', deliveredAt: now, customReceiver: receiver, updatedAt: now, updatedBy: session.accountId });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/treasury/checks/:id/cancel', async (ctx, session) => {
    const row = ownCheque(session, ctx.params.id);
    if (!row) return refuseInResult(ctx, 'Cheque not found', 'NOT_FOUND', 404);
    if (row.status === 'cancelled' || row.posession === 'cancelled') return refuseInResult(ctx, 'The cheque is already cancelled', 'ALREADY_CANCELLED', 409);
    const body = (await readJson(ctx.request)) ?? {};
    const orders = readTakes(body.orders, 'orderId');
    const purchases = readTakes(body.purchases, 'purchaseId');
    if (orders.error || purchases.error) return refuseInResult(ctx, orders.error ?? purchases.error);
    const deposit = row.rel_deposit;
    const disbursement = row.rel_disbursement;
    if (orders.takes.length && !deposit) return refuseInResult(ctx, 'The cheque came with no collection');
    if (purchases.takes.length && !disbursement) return refuseInResult(ctx, 'The cheque paid no supplier payment');

    // Everything is checked before anything is written.
    const steps = [];
    for (const take of orders.takes) {
      const allocations = (deposit.collections ?? []).flatMap((round) => (round.status === 'cancelled' ? [] : round.collection_allocations.map((allocation) => ({ round, allocation }))));
      const plan = planTake(allocations.map((entry) => entry.allocation), (allocation) => String(allocation.origin).toUpperCase() === 'ORDER' && allocation.originId === take.id, take.cents);
      if (!plan) return refuseInResult(ctx, `Order ${take.id} holds less than that`);
      steps.push(...plan.map((step) => ({ ...step, side: 'client', round: allocations.find((entry) => entry.allocation === step.allocation).round })));
    }
    for (const take of purchases.takes) {
      const round = (disbursement.disbursement_payables ?? []).find((entry) => entry.id === take.id && entry.status !== 'canceled');
      const plan = round && planTake(round.payable_allocations ?? [], () => true, take.cents);
      if (!plan) return refuseInResult(ctx, `Allocation round ${take.id} holds less than that`);
      steps.push(...plan.map((step) => ({ ...step, side: 'supplier', round })));
    }
    const now = new Date().toISOString();
    for (const { allocation, taken, side, round } of steps) {
      allocation.amount = dotText(amountCents(allocation.amount) - taken);
      round.allocatedAmount = dotText(amountCents(round.allocatedAmount) - taken);
      const target = allocationTarget(tables(), side, allocation.origin, allocation.originId, session.businessId);
      if (target) applyToTarget(target, -taken);
      freePayment(side === 'client' ? deposit : disbursement, taken, session.accountId, now);
    }
    const chequeCents = amountCents(readAmountText(row.amount) ?? row.amount);
    // A cheque given on is its collection's loss only when the user chose to process the origin.
    const givenOn = Boolean(row.disbursementId || row.expenseId);
    if (deposit && (!givenOn || body.shouldCancelSource === true)) withoutCheque(tables(), 'client', deposit, chequeCents, session.businessId, session.accountId, now);
    if (disbursement) withoutCheque(tables(), 'supplier', disbursement, chequeCents, session.businessId, session.accountId, now);
    const reason = typeof body.reasonCancellation === 'string' && body.reasonCancellation.trim() ? body.reasonCancellation.trim() : null;
    Object.assign(row, { status: 'cancelled', posession: 'cancelled', reasonCancellation: reason, updatedAt: now, updatedBy: session.accountId });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false, shouldCancelSource: body.shouldCancelSource === true }, ctx.cors);
  });
}
