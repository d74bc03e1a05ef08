// A percentage as the editor shows it: "21", "1,25". Stored ones may come as text.

import { formatNumberPlain } from '@/lib/format/numbers';
import { parsePercent } from '@/lib/format/percent';

/** "-" for a rate no shop can have (1e308), never its 309 digits. */
export function percentText(value: unknown): string {
  return formatNumberPlain(parsePercent(value), 2);
}
