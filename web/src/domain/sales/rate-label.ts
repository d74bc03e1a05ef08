// How lists and plans name themselves in the choosers: "{name} ({sign}{rate}%)".

import { formatNumberPlain } from '@/lib/format/numbers';
import type { PlanType } from './order-lines';

/** A percentage as the screens write it, with a decimal comma: 3.5 → "3,5"; "-" for one no shop can have (1e308). */
export function rateText(rate: number): string {
  return formatNumberPlain(Number.isNaN(rate) ? 0 : rate, 2);
}

/** "-" for a discount, "+" for anything that raises the price. */
export const rateSign = (type: PlanType | null | undefined) => (type === 'discount' ? '-' : '+');

export function rateLabel(name: string, type: PlanType | null | undefined, rate: number): string {
  return `${name} (${rateSign(type)}${rateText(rate)}%)`;
}
