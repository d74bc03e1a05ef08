// The "Mayor que" / "Menor que" bounds of a filter drawer.

import { parseMoney } from '@/lib/format/money';

/**
 * A typed amount bound counts whenever it holds a figure, 0 included: "Menor
 * que 0" on what is left to allocate finds the fully allocated payments. A
 * blank field, or one without any digit, sets no bound.
 */
export function amountBound(text: string): number | undefined {
  return /\d/.test(text) ? parseMoney(text) : undefined;
}
