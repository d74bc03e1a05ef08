// "Producto más vendido" and "Producto más rentable": the single row of the
// current month with the highest quantity or margin.

import { parseApiAmount } from '@/lib/format/money';
import { textOf } from '@/lib/format/text';

export type ItemSummaryRow = {
  month: number;
  title: string;
  combinationString?: string | null;
  image?: string | null;
  total_margin: unknown;
  total_quantity: unknown;
  variantId?: string;
};

export function bestOfMonth(rows: readonly ItemSummaryRow[], month: number, by: 'total_quantity' | 'total_margin'): ItemSummaryRow | undefined {
  let best: ItemSummaryRow | undefined;
  for (const row of rows) {
    if (Number(row.month) !== month) continue;
    if (!best || parseApiAmount(row[by]) > parseApiAmount(best[by])) best = row;
  }
  return best;
}

/** The variant's label; a product with a single variant reads "Única". */
export function presentation(combination: unknown): string {
  const text = textOf(combination).trim();
  return !text || text === 'NONE' ? 'Única' : text;
}
