// Who owes the business most: debt from orders (the client's remaining order
// amounts) plus its initial debts, walk-in client left out. The dashboard and
// the debtors page read clients by this one rule.

import { parseApiAmount, toCents } from '@/lib/format/money';

type Sum<K extends string> = { aggregate?: { sum?: Partial<Record<K, unknown>> | null } | null } | null;

export type DebtorBuyer = {
  id: string;
  name?: string | null;
  lastName?: string | null;
  email?: string | null;
  avatar?: string | null;
  isDefault?: boolean | null;
  rel_orders_aggregate?: Sum<'currentRemainingAmount'>;
  rel_debts_aggregate?: Sum<'remainingAmount'>;
};

export type Debtor = DebtorBuyer & { orderDebt: number; initialDebt: number; totalDebt: number };

export function debtOf(buyer: DebtorBuyer): Debtor {
  const orderDebt = parseApiAmount(buyer.rel_orders_aggregate?.aggregate?.sum?.currentRemainingAmount);
  const initialDebt = parseApiAmount(buyer.rel_debts_aggregate?.aggregate?.sum?.remainingAmount);
  return { ...buyer, orderDebt, initialDebt, totalDebt: (toCents(orderDebt) + toCents(initialDebt)) / 100 };
}

/** Every client with debt, largest first, and the sum over all of them. */
export function debtors(buyers: readonly DebtorBuyer[]): { rows: Debtor[]; total: number } {
  const rows = buyers
    .filter((buyer) => !buyer.isDefault)
    .map(debtOf)
    .filter((row) => toCents(row.totalDebt) > 0)
    .sort((a, b) => toCents(b.totalDebt) - toCents(a.totalDebt));
  return { rows, total: rows.reduce((sum, row) => sum + toCents(row.totalDebt), 0) / 100 };
}
