// Refund and difference lines: what a payment method pays back (or the client
// pays for an exchange). No line is ever negative, and a typed amount stops at
// what the other lines leave of the total: money must not leave the till with
// no goods back.

import { toCents } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';

export type RefundMethod = { id: string; name: string; percentage?: unknown; mdId?: string | null };

export type RefundLine = {
  checkoutFeeId: string;
  checkoutFeeName: string;
  checkoutFeePercentage: number;
  checkoutFeeMdId: string | null;
  amount: number;
  checkoutFee: number;
  taxesOverCheckoutFee: number;
};

const fromCents = (cents: number) => cents / 100;

/** Cents the other lines leave of `totalCents`, never below 0. */
function leftCents(totalCents: number, lines: readonly RefundLine[], except?: string): number {
  const taken = lines.filter((line) => line.checkoutFeeId !== except).reduce((sum, line) => sum + toCents(line.amount), 0);
  return Math.max(0, totalCents - taken);
}

const withFee = (line: RefundLine, amount: number): RefundLine => ({
  ...line,
  amount,
  checkoutFee: fromCents(Math.round(toCents(amount) * line.checkoutFeePercentage) / 100),
});

/** Ticking a method: it takes what is left of the total. */
export function addRefundLine(lines: readonly RefundLine[], method: RefundMethod, totalCents: number): RefundLine[] {
  const line: RefundLine = {
    checkoutFeeId: method.id,
    checkoutFeeName: method.name,
    checkoutFeePercentage: parsePercent(method.percentage),
    checkoutFeeMdId: method.mdId ?? null,
    amount: 0,
    checkoutFee: 0,
    taxesOverCheckoutFee: 0,
  };
  return [...lines, withFee(line, fromCents(leftCents(totalCents, lines)))];
}

export const removeRefundLine = (lines: readonly RefundLine[], methodId: string) => lines.filter((line) => line.checkoutFeeId !== methodId);

/** A typed amount, held to 0..what the other lines leave of the total. */
export function typeRefundAmount(lines: readonly RefundLine[], methodId: string, typed: number, totalCents: number): RefundLine[] {
  const cap = leftCents(totalCents, lines, methodId);
  const cents = Math.min(Math.max(0, Number.isFinite(typed) ? Math.round(typed * 100) : 0), cap);
  return lines.map((line) => (line.checkoutFeeId === methodId ? withFee(line, fromCents(cents)) : line));
}

export const refundLinesCents = (lines: readonly RefundLine[]) => lines.reduce((sum, line) => sum + toCents(line.amount), 0);

