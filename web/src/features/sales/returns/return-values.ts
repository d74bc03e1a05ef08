// The figures of a return, in whole cents: a partly returned line is worth
// its share of the line's amount rounded to cents, a whole line exactly its
// amount, so "no difference" and "the refund is covered" are exact tests
// rather than float comparisons that a 0,10 + 0,20 would fail.

import { parseApiAmount, toCents } from '@/lib/format/money';

export type ReturnChoice = { key: string; selected: boolean; quantity: number; maxQuantity: number; recirculate: boolean };

/** A stored line as the return reads it. */
export type ReturnableLine = { id: string; finalPrice?: unknown; quantity?: unknown };

/** The line's amount in cents; the stored amount is a number or a "1234.50" text. */
export const lineAmountCents = (line: { finalPrice?: unknown }) => toCents(parseApiAmount(line.finalPrice));

/** What `quantity` of the sold `maxQuantity` units are worth, in cents. */
export function returnedValueCents(line: { finalPrice?: unknown }, quantity: number, maxQuantity: number): number {
  const amount = lineAmountCents(line);
  if (maxQuantity <= 0 || quantity >= maxQuantity) return amount;
  return Math.round((amount * quantity) / maxQuantity);
}

/** The unit value shown next to a line: its amount over the units sold. */
export function unitValue(line: { finalPrice?: unknown }, maxQuantity: number): number {
  const amount = parseApiAmount(line.finalPrice);
  return maxQuantity > 0 ? amount / maxQuantity : amount;
}

export type ReturnFigures = {
  /** X: what the selected lines are worth. */
  removedCents: number;
  /** V: what the replacement lines cost. */
  addedCents: number;
  /** D = V − X. */
  differenceCents: number;
  /** Y: what goes back to the client. */
  refundCents: number;
};

export function returnFigures(args: {
  lines: readonly ReturnableLine[];
  choices: Readonly<Record<string, ReturnChoice>>;
  replacements: readonly { finalPrice: unknown }[];
  isExchange: boolean;
}): ReturnFigures {
  const removedCents = args.lines.reduce((sum, line) => {
    const choice = args.choices[line.id];
    return choice?.selected ? sum + returnedValueCents(line, choice.quantity, choice.maxQuantity) : sum;
  }, 0);
  const addedCents = args.isExchange ? args.replacements.reduce((sum, line) => sum + toCents(line.finalPrice), 0) : 0;
  const differenceCents = addedCents - removedCents;
  const refundCents = args.isExchange ? Math.max(0, -differenceCents) : removedCents;
  return { removedCents, addedCents, differenceCents, refundCents };
}

/** Units to return: a whole number from 1 to the units sold; what is typed outside becomes the nearest bound. */
export function clampReturnQuantity(typed: number, maxQuantity: number): number {
  const whole = Number.isFinite(typed) ? Math.trunc(typed) : 1;
  return Math.min(Math.max(1, whole), Math.max(1, maxQuantity));
}

/**
 * A loose line's quantity to return, in its unit: weights and volumes are sold in fractions
 * (0,5 kg, 333,33 g), so they come back in fractions too, and never more than was sold; a
 * quantity that is not above 0 becomes 1, or all of it when less than 1 was sold.
 */
export function clampLooseReturnQuantity(typed: number, maxQuantity: number): number {
  const sold = Math.max(0, maxQuantity);
  if (!Number.isFinite(typed) || typed <= 0) return Math.min(1, sold);
  return Math.min(typed, sold);
}
