// Line amounts in whole cents. One recalculation sums the same lines several
// times (each cart promotion's base, the price list, the totals): a reader
// made for it reads each line's final price once.

import { toCents } from '@/lib/format/money';

type PricedLine = { finalPrice: unknown };

export type LineCents = (line: PricedLine) => number;

/** Reads a line's final price every time it is asked. */
export const readLineCents: LineCents = (line) => toCents(line.finalPrice);

/** A reader that keeps each line's cents: for one recalculation, whose lines do not change under it. */
export function lineCentsReader(): LineCents {
  const read = new WeakMap<object, number>();
  return (line) => {
    let cents = read.get(line);
    if (cents === undefined) {
      cents = readLineCents(line);
      read.set(line, cents);
    }
    return cents;
  };
}

/** The lines' final prices added in whole cents, as `sumMoney` adds them. */
export function sumFinalPrices(lines: readonly PricedLine[], cents: LineCents = readLineCents): number {
  let total = 0;
  for (const line of lines) total += cents(line);
  return total / 100;
}
