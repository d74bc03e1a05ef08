// Who owes the business most: debt from orders plus initial debts (as the
// client list sums them), walk-in client left out. The dashboard and the
// debtors page read clients by this one rule.

import { sumMoney, toCents } from '@/lib/format/money';
import { buyerDebts, buyerOwes, hasDebtFigures, type Buyer, type BuyerDebts } from './buyer';

export type DebtorBuyer = Pick<Buyer, 'id' | 'name' | 'lastName' | 'email' | 'avatar' | 'isDefault' | 'rel_orders_aggregate' | 'rel_debts_aggregate'>;

export type Debtor<B extends DebtorBuyer = DebtorBuyer> = B & BuyerDebts;

/** Every client with debt, largest first, the sum over all of them, and how many clients came without their debt sums (left out, not taken as owing nothing). */
export function debtors<B extends DebtorBuyer>(buyers: readonly B[]): { rows: Debtor<B>[]; total: number; leftOut: number } {
  const readable = buyers.filter(hasDebtFigures);
  // Only those who owe are copied and summed in currency values.
  const owing = readable.filter((buyer) => !buyer.isDefault && buyerOwes(buyer)).map((buyer) => ({ ...buyer, ...buyerDebts(buyer) }));
  const rows = largestFirst(owing, (row) => toCents(row.totalDebt));
  return { rows, total: sumMoney(rows.map((row) => row.totalDebt)), leftOut: buyers.length - readable.length };
}

/** The rows largest amount first, each row's cents worked once rather than in every comparison; equal amounts keep their order. */
export function largestFirst<R>(rows: readonly R[], centsOf: (row: R) => number): R[] {
  const cents = rows.map(centsOf);
  return rows
    .map((_, index) => index)
    .sort((a, b) => cents[b] - cents[a] || a - b)
    .map((index) => rows[index]);
}
