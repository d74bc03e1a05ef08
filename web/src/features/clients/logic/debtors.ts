// Who owes the business, and what: the debtors list and the client-debt
// document's orders and initial debts, all compared in cents.

import { parseApiAmount, sumMoney, toCents } from '@/lib/format/money';
import { buyerDebts, type Buyer, type BuyerDebts, type BuyerOrder } from '@/services/people/buyer';

export type Debtor = { buyer: Buyer } & BuyerDebts;

const owes = (amount: unknown) => toCents(parseApiAmount(amount)) > 0;
const byRemaining = <T>(amount: (row: T) => unknown) => (a: T, b: T) => toCents(parseApiAmount(amount(b))) - toCents(parseApiAmount(amount(a)));

/** Clients whose total debt is above zero, largest first, and the sum of the listed totals. */
export function debtorsOf(buyers: readonly Buyer[]): { debtors: Debtor[]; total: number } {
  const debtors = buyers
    .map((buyer) => ({ buyer, ...buyerDebts(buyer) }))
    .filter((entry) => toCents(entry.totalDebt) > 0)
    .sort((a, b) => toCents(b.totalDebt) - toCents(a.totalDebt));
  return { debtors, total: sumMoney(debtors.map((entry) => entry.totalDebt)) };
}

/** "Órdenes con deuda:": not cancelled, something left to pay, largest first. */
export function debtOrders(buyer: Pick<Buyer, 'rel_orders'>): BuyerOrder[] {
  return (buyer.rel_orders ?? []).filter((order) => order.status !== 'cancelled' && owes(order.currentRemainingAmount)).sort(byRemaining((order) => order.currentRemainingAmount));
}

/** "Deudas iniciales:": something left to pay, largest first. */
export function openInitialDebts(buyer: Pick<Buyer, 'rel_debts'>) {
  return (buyer.rel_debts ?? []).filter((debt) => owes(debt.remainingAmount)).sort(byRemaining((debt) => debt.remainingAmount));
}

/** The document's orders: unpaid (payment pending), not cancelled, with a remaining amount; newest first. */
export function documentOrders(buyer: Pick<Buyer, 'rel_orders'>) {
  return (buyer.rel_orders ?? [])
    .filter((order) => order.status !== 'cancelled' && order.paymentStatus === 'pending' && owes(order.currentRemainingAmount))
    .sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)))
    .map((order) => ({ ...order, currentRemainingAmount: parseApiAmount(order.currentRemainingAmount) }));
}

/** Initial debts for the document, as numbers (the document reads amounts the page's way). */
export function documentInitialDebts(buyer: Pick<Buyer, 'rel_debts'>) {
  return openInitialDebts(buyer).map((debt) => ({ remainingAmount: parseApiAmount(debt.remainingAmount) }));
}
