// "Producto más vendido" and "Producto más rentable": the single row of the
// current month with the highest quantity or margin.

import { textOf } from '@/lib/format/text';
import { monthOf, readableFigure } from './month-figures';

export type ItemSummaryRow = {
  month?: unknown;
  title: string;
  combinationString?: string | null;
  image?: string | null;
  total_margin: unknown;
  total_quantity: unknown;
  variantId?: string;
};

/** The month's row with the highest figure; a row whose figure came unreadable is not compared (it would read as 0). */
export function bestOfMonth(rows: readonly ItemSummaryRow[], month: number, by: 'total_quantity' | 'total_margin'): ItemSummaryRow | undefined {
  let best: ItemSummaryRow | undefined;
  let bestFigure = -Infinity;
  for (const row of rows) {
    const figure = readableFigure(row[by]);
    if (monthOf(row) !== month || figure === undefined) continue;
    if (!best || figure > bestFigure) {
      best = row;
      bestFigure = figure;
    }
  }
  return best;
}

/** The variant's label; a product with a single variant reads "Única". */
export function presentation(combination: unknown): string {
  const text = textOf(combination).trim();
  return !text || text === 'NONE' ? 'Única' : text;
}
