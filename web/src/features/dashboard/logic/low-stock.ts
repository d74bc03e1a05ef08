// "Productos con stock bajo": what runs out first, by the distance to the minimum.

export type InventoryRow = {
  id: string;
  availableStock: unknown;
  minStockValue: unknown;
  warehouseId: string;
  combinationString?: string | null;
  rel_product?: { id: string; title: string; image?: string | null; deleted?: boolean } | null;
};

const amount = (value: unknown) => {
  const number = typeof value === 'number' ? value : Number(value);
  return Number.isFinite(number) ? number : 0;
};

export type LowStockRow = InventoryRow & { available: number; minimum: number; difference: number };

export function lowStock(rows: readonly InventoryRow[], limit = 10): LowStockRow[] {
  return rows
    .map((row) => {
      const available = amount(row.availableStock);
      const minimum = amount(row.minStockValue);
      return { ...row, available, minimum, difference: available - minimum };
    })
    .filter((row) => row.available >= 1 && row.rel_product && !row.rel_product.deleted)
    .sort((a, b) => a.difference - b.difference)
    .slice(0, limit);
}
