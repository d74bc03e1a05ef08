// The orders and initial debts that the client-debt document lists, as
// numbers (the document reads amounts the page's way).

import { parseApiAmount, toCents } from '@/lib/format/money';
import type { Buyer } from './buyer';

const owes = (amount: unknown) => toCents(parseApiAmount(amount)) > 0;

/** The document's orders: unpaid (payment pending), not cancelled, with a remaining amount; newest first. */
export function documentOrders(buyer: Pick<Buyer, 'rel_orders'>) {
  return (buyer.rel_orders ?? [])
    .filter((order) => order.status !== 'cancelled' && order.paymentStatus === 'pending' && owes(order.currentRemainingAmount))
    .sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)))
    .map((order) => ({ ...order, currentRemainingAmount: parseApiAmount(order.currentRemainingAmount) }));
}

/** "Deudas iniciales:": something left to pay, largest first. */
export function openInitialDebts(buyer: Pick<Buyer, 'rel_debts'>) {
  return (buyer.rel_debts ?? [])
    .filter((debt) => owes(debt.remainingAmount))
    .sort((a, b) => toCents(parseApiAmount(b.remainingAmount)) - toCents(parseApiAmount(a.remainingAmount)));
}

/** Initial debts for the document, as numbers (the document reads amounts the page's way). */
export function documentInitialDebts(buyer: Pick<Buyer, 'rel_debts'>) {
  return openInitialDebts(buyer).map((debt) => ({ remainingAmount: parseApiAmount(debt.remainingAmount) }));
}
