// "Productos con stock bajo": what runs out first, by the distance to the minimum.

import { isRecord } from '@/lib/answers/readable-answer';
import { readableFigure } from './month-figures';

export type InventoryRow = {
  id: string;
  availableStock: unknown;
  minStockValue: unknown;
  warehouseId: string;
  combinationString?: string | null;
  rel_product?: { id: string; title: string; image?: string | null; deleted?: boolean } | null;
};

export type LowStockRow = InventoryRow & { available: number; minimum: number; difference: number };

/**
 * The first `limit` inventories by what is available less the minimum, those
 * with nothing available and those of deleted products dropped. An inventory
 * whose stock, minimum or product came unreadable is left out and counted: as
 * a stock of 0 it would drop from the list unsaid, or show the wrong
 * difference, and another would take its place.
 */
export function lowStock(rows: readonly InventoryRow[], limit = 10): { rows: LowStockRow[]; leftOut: number } {
  let leftOut = 0;
  const read: LowStockRow[] = [];
  for (const row of rows) {
    const available = readableFigure(row.availableStock);
    const minimum = readableFigure(row.minStockValue);
    const product = row.rel_product;
    if (available === undefined || minimum === undefined || !isRecord(product) || typeof product.title !== 'string' || !product.title.trim()) {
      leftOut += 1;
      continue;
    }
    if (available >= 1 && !product.deleted) read.push({ ...row, available, minimum, difference: available - minimum });
  }
  return { rows: read.sort((a, b) => a.difference - b.difference).slice(0, limit), leftOut };
}
