// The "Mayor que" / "Menor que" bounds of a filter drawer.

import { parseMoney, toCents } from '@/lib/format/money';

/** A typed amount bound counts only when it reads above zero. */
export function amountBound(text: string): number | undefined {
  const value = parseMoney(text);
  return toCents(value) > 0 ? value : undefined;
}
