// The figures of a registered supplier payment or collection: what was
// allocated, its share of the amount, and the labels of its statuses.

import { parseApiAmount, sumMoney, toCents } from '@/lib/format/money';

type Amounts = { amount?: unknown; remainingAmount?: unknown; status?: string | null };

/** A supplier payment is "canceled", a collection "cancelled". */
export const isCancelled = (status: string | null | undefined) => status === 'canceled' || status === 'cancelled';

/** `amount` − `remainingAmount`, never below 0; 0 for a cancelled payment. */
export function allocatedAmount(payment: Amounts): number {
  if (isCancelled(payment.status)) return 0;
  return Math.max(0, sumMoney([parseApiAmount(payment.amount), -parseApiAmount(payment.remainingAmount)]));
}

/** The progress bar: floor(allocated × 100 / amount), in whole cents; 0 when nothing can be shown (no amount, cancelled). */
export function allocatedPercent(payment: Amounts): number {
  const amount = toCents(parseApiAmount(payment.amount));
  if (amount <= 0) return 0;
  return Math.min(100, Math.floor((toCents(allocatedAmount(payment)) * 100) / amount));
}
