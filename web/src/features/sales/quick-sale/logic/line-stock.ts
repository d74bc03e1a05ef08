// How far a counter line's stepper may go: the stock of the line's supplier
// in this shop (active entries only), unless the business allows overselling.

import { parseApiAmount } from '@/lib/format/money';
import { lastUnitsText, negativeStockText } from '@/domain/sales/stock-limits';
import type { OrderItem } from '@/domain/sales/order-lines';
import type { InventoryRow } from '@/services/sales/variant-reads';

/**
 * 0 when the line has no supplier or the shop no active entry for it. The
 * line's own reservation has already left the entry's available stock, so
 * it counts back for the line itself.
 */
export function lineStock(line: Pick<OrderItem, 'inventoryId' | 'supplierId' | 'reservationId' | 'quantity'>, inventories: readonly InventoryRow[]): number {
  const inventory = inventories.find((row) => row.id === line.inventoryId);
  const entry = inventory?.inventory_suppliers.find((candidate) => candidate.supplierId === line.supplierId && candidate.isActive !== false);
  if (!entry) return 0;
  return parseApiAmount(entry.availableStock) + (line.reservationId ? line.quantity : 0);
}

export type LineLimits = { max: number | undefined; warning: string | undefined };

export function lineLimits(quantity: number, stock: number, allowOverselling: boolean): LineLimits {
  if (allowOverselling) return { max: undefined, warning: quantity > stock ? negativeStockText : undefined };
  return { max: Math.max(1, stock), warning: stock > 0 && quantity === stock ? lastUnitsText : undefined };
}
