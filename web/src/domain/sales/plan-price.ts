// A price plan's effect on a unit price.

import { clampPercent, parsePercent } from '@/lib/format/percent';
import type { PlanType } from './order-lines';

/** A "discount" plan takes at most the whole price; no rate reads as NaN. */
export function planRate(type: PlanType | null | undefined, rate: unknown): number {
  const value = parsePercent(rate);
  return type === 'discount' ? clampPercent(value) : value;
}

/** The unit price after the plan: base × (1 ± rate/100); without a plan the base. */
export function priceWithPlan(base: number, type: PlanType | null | undefined, rate: number | null | undefined): number {
  if (!type || rate === null || rate === undefined) return base;
  return type === 'discount' ? base * (1 - rate / 100) : base * (1 + rate / 100);
}
