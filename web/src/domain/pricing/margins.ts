// Between a profit margin and the selling price it gives on a final cost.

import { toCents } from '@/lib/format/money';

/** F + F × margin / 100. */
export function priceForMargin(finalCost: number, margin: number): number {
  return finalCost + (finalCost * margin) / 100;
}

/**
 * (P - F) / F × 100; undefined while the final cost is 0, where no margin
 * gives a price (a margin is then chosen only as a percentage).
 */
export function marginForFinalPrice(finalPrice: number, finalCost: number): number | undefined {
  if (toCents(finalCost) === 0) return undefined;
  return ((finalPrice - finalCost) / finalCost) * 100;
}
