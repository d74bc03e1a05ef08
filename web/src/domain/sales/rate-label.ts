// How lists and plans name themselves in the choosers: "{name} ({sign}{rate}%)".

import type { PlanType } from './order-lines';

/** A percentage as the screens write it, with a decimal comma: 3.5 → "3,5". */
export function rateText(rate: number): string {
  return String(Number.isFinite(rate) ? Math.round(rate * 100) / 100 : 0).replace('.', ',');
}

/** "-" for a discount, "+" for anything that raises the price. */
export const rateSign = (type: PlanType | null | undefined) => (type === 'discount' ? '-' : '+');

export function rateLabel(name: string, type: PlanType | null | undefined, rate: number): string {
  return `${name} (${rateSign(type)}${rateText(rate)}%)`;
}
