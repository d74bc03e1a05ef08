// Who owes the business most: debt from orders plus initial debts (as the
// client list sums them), walk-in client left out. The dashboard and the
// debtors page read clients by this one rule.

import { sumMoney, toCents } from '@/lib/format/money';
import { buyerDebts, buyerOwes, type Buyer, type BuyerDebts } from './buyer';

export type DebtorBuyer = Pick<Buyer, 'id' | 'name' | 'lastName' | 'email' | 'avatar' | 'isDefault' | 'rel_orders_aggregate' | 'rel_debts_aggregate'>;

export type Debtor<B extends DebtorBuyer = DebtorBuyer> = B & BuyerDebts;

/** Every client with debt, largest first, and the sum over all of them. */
export function debtors<B extends DebtorBuyer>(buyers: readonly B[]): { rows: Debtor<B>[]; total: number } {
  // Only those who owe are copied and summed in currency values.
  const rows = buyers
    .filter((buyer) => !buyer.isDefault && buyerOwes(buyer))
    .map((buyer) => ({ ...buyer, ...buyerDebts(buyer) }))
    .sort((a, b) => toCents(b.totalDebt) - toCents(a.totalDebt));
  return { rows, total: sumMoney(rows.map((row) => row.totalDebt)) };
}
