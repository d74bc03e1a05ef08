// The two stock checks of the order edits: raising a line's quantity, and
// handing the goods over (delivering, or switching to in-store pickup). A
// line is short only when neither its reserved nor its available stock
// covers what it needs: reserved units are this order's own.

import { parseApiAmount } from '@/lib/format/money';

export type InventoryStock = { reservedStock?: number | string | null; availableStock?: number | string | null };

export type StockedLine = { quantity: number; inventoryId?: string | null; title?: string | null };

const short = (stock: InventoryStock | undefined, needed: number) =>
  parseApiAmount(stock?.reservedStock) < needed && parseApiAmount(stock?.availableStock) < needed;

const shortText = (title: string | null | undefined) => `${title || 'Producto'} (sin stock suficiente - reservado y disponible insuficientes)`;

/** The refusal of an increase from `startQuantity` to `quantity`, or undefined when allowed. */
export function quantityIncreaseRefusal(
  line: { title?: string | null },
  startQuantity: number,
  quantity: number,
  stock: InventoryStock | undefined,
  allowOverselling: boolean,
): string | undefined {
  const increase = quantity - startQuantity;
  if (allowOverselling || increase <= 0 || !short(stock, increase)) return undefined;
  return `No se puede aumentar la cantidad. Problema de stock en: ${shortText(line.title)}`;
}

/** "Entregado": every counted line must be covered; the warning lists the short ones. */
export function deliveryRefusal(lines: readonly StockedLine[], stockOf: (inventoryId: string | null | undefined) => InventoryStock | undefined): string | undefined {
  const missing = lines.filter((line) => short(stockOf(line.inventoryId), line.quantity));
  if (missing.length === 0) return undefined;
  return `No se puede entregar la orden. Problemas de stock en: ${missing.map((line) => shortText(line.title)).join(', ')}`;
}

/** In-store pickup takes the goods from the shelf: some line asks for more than is available. */
export function pickupShort(lines: readonly StockedLine[], stockOf: (inventoryId: string | null | undefined) => InventoryStock | undefined): boolean {
  return lines.some((line) => line.quantity > parseApiAmount(stockOf(line.inventoryId)?.availableStock));
}
