// What a supplier or a client still owes the business, in whole cents: the
// remaining amounts of its purchases or orders and of its initial debts.

import { parseApiAmount, toCents } from '@/lib/format/money';

type Owed = { currentRemainingAmount?: unknown };
type ClientOrder = { status?: string | null; currentRemainingAmount?: unknown };
type ClientDebt = { remainingAmount?: unknown };

/** Only what has something left counts: a figure below 0 never lowers another's debt. */
const owedCents = (values: readonly unknown[]) => values.map((value) => toCents(parseApiAmount(value))).filter((cents) => cents > 0).reduce((sum, cents) => sum + cents, 0);

/** What the business owes the supplier: its purchases' and initial debts' remaining amounts. */
export function supplierDebtCents(supplier: { rel_purchases?: readonly Owed[] | null; rel_purchases_initial_debts?: readonly Owed[] | null }): number {
  return owedCents([...(supplier.rel_purchases ?? []), ...(supplier.rel_purchases_initial_debts ?? [])].map((entry) => entry.currentRemainingAmount));
}

/** What the client owes: its orders that are not cancelled and its initial debts. */
export function clientDebtCents(orders: readonly ClientOrder[] | null | undefined, debts: readonly ClientDebt[] | null | undefined): number {
  const open = (orders ?? []).filter((order) => order.status !== 'cancelled');
  return owedCents(open.map((order) => order.currentRemainingAmount)) + owedCents((debts ?? []).map((debt) => debt.remainingAmount));
}
