// Who owes the business, and what: the debtors list and the client-debt
// document's orders and initial debts, all compared in cents.

import { parseApiAmount, sumMoney, toCents } from '@/lib/format/money';
import { buyerDebts, buyerOwes, hasDebtFigures, type Buyer, type BuyerDebts, type BuyerOrder } from '@/services/people/buyer';
import { largestFirst } from '@/services/people/debtors';

export type Debtor = { buyer: Buyer } & BuyerDebts;

const cents = (amount: unknown) => toCents(parseApiAmount(amount));

/**
 * Clients whose total debt is above zero, largest first, the sum of the listed
 * totals, and how many clients came without their debt sums: those are left
 * out and counted, never listed as owing nothing.
 */
export function debtorsOf(buyers: readonly Buyer[]): { debtors: Debtor[]; total: number; leftOut: number } {
  const readable = buyers.filter(hasDebtFigures);
  // Most clients owe nothing: they are passed over in whole cents, before any currency value is made.
  const debtors = largestFirst(
    readable.filter(buyerOwes).map((buyer) => ({ buyer, ...buyerDebts(buyer) })),
    (entry) => toCents(entry.totalDebt),
  );
  return { debtors, total: sumMoney(debtors.map((entry) => entry.totalDebt)), leftOut: buyers.length - readable.length };
}

/** "Órdenes con deuda:": not cancelled, something left to pay, largest first. */
export function debtOrders(buyer: Pick<Buyer, 'rel_orders'>): BuyerOrder[] {
  const owing = (buyer.rel_orders ?? []).filter((order) => order.status !== 'cancelled' && cents(order.currentRemainingAmount) > 0);
  return largestFirst(owing, (order) => cents(order.currentRemainingAmount));
}

// The client-debt document's figures are shared with the order detail.
export { documentInitialDebts, documentOrders, openInitialDebts } from '@/services/people/debt-document';
