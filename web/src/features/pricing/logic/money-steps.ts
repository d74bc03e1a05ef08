// New amounts worked in whole cents and rounded once, half up: a percentage
// of 1.000,05 is 100,005 and must give 1.100,06, where floats give 1.100,05.

import { formatAmount, toCents } from '@/lib/format/money';

/** Cents rounded half up, after clearing the float noise of the product. */
const roundCents = (cents: number) => Math.round(Number(cents.toFixed(6)));

/** amount × (1 + rate / 100), in cents, rounded once. */
export function raiseByPercent(amountCents: number, rate: number): number {
  return roundCents(amountCents + (amountCents * rate) / 100);
}

/** An amount read as money, raised (or lowered, with a negative rate) by a percentage: back in pesos. */
export function withPercent(amount: number, rate: number): number {
  return raiseByPercent(toCents(amount), rate) / 100;
}

export const centsToAmountText = (cents: number) => formatAmount(cents / 100);
