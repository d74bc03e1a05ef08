// A percentage as the editor shows it: "21", "1,25". Stored ones may come as text.

import { parsePercent } from '@/lib/format/percent';

const percentFormat = new Intl.NumberFormat('es-AR', { maximumFractionDigits: 2, useGrouping: false });

export function percentText(value: unknown): string {
  return percentFormat.format(parsePercent(value));
}
