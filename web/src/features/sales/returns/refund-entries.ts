// The refund-method picker's entries: one per ticked payment method, in cents.
// Ticking a method gives it what is still to refund; a typed amount never goes
// past what is left of the total, so no more money leaves the till than the
// goods brought back are worth.

import { money, parseApiAmount, toCents } from '@/lib/format/money';

export type RefundEntry = {
  checkoutFeeId: string;
  checkoutFeeName: string;
  checkoutFeePercentage: number;
  checkoutFeeMdId: string | null;
  amount: number;
  checkoutFee: number;
  taxesOverCheckoutFee: number;
};

export type RefundMethod = { id: string; name: string; rate: number | string; checkoutFeeMdId: string | null };

const fromCents = (cents: number) => cents / 100;
const enteredCents = (entries: readonly RefundEntry[], exceptId?: string) =>
  entries.filter((entry) => entry.checkoutFeeId !== exceptId).reduce((sum, entry) => sum + toCents(entry.amount), 0);

/** The method's surcharge on the amount, as the back office takes it: amount × rate / 100. */
function withFee(entry: RefundEntry, cents: number): RefundEntry {
  const amount = fromCents(cents);
  return { ...entry, amount, checkoutFee: money(amount).multiply(entry.checkoutFeePercentage).divide(100).value };
}

export function addRefundMethod(entries: readonly RefundEntry[], method: RefundMethod, total: number): RefundEntry[] {
  if (entries.some((entry) => entry.checkoutFeeId === method.id)) return [...entries];
  const left = Math.max(0, toCents(total) - enteredCents(entries));
  const entry: RefundEntry = {
    checkoutFeeId: method.id,
    checkoutFeeName: method.name,
    checkoutFeePercentage: parseApiAmount(method.rate),
    checkoutFeeMdId: method.checkoutFeeMdId ?? null,
    amount: 0,
    checkoutFee: 0,
    taxesOverCheckoutFee: 0,
  };
  return [...entries, withFee(entry, left)];
}

export const removeRefundMethod = (entries: readonly RefundEntry[], methodId: string) => entries.filter((entry) => entry.checkoutFeeId !== methodId);

/** A typed amount ("1.234,50" or a number): not below 0, not past what the other methods leave of the total. */
export function setRefundAmount(entries: readonly RefundEntry[], methodId: string, typed: unknown, total: number): RefundEntry[] {
  const room = Math.max(0, toCents(total) - enteredCents(entries, methodId));
  const cents = Math.min(Math.max(0, toCents(typed)), room);
  return entries.map((entry) => (entry.checkoutFeeId === methodId ? withFee(entry, cents) : entry));
}

export const refundedTotal = (entries: readonly RefundEntry[]) => fromCents(enteredCents(entries));
