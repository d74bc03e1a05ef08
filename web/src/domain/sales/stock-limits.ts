// How many units a line may take, and what the picker and the summary say
// about stock.

import { toCents } from '@/lib/format/money';

export const noStockText = 'Atención: No hay stock del producto.';
export const lastUnitsText = 'Atención: Con esta cantidad, te quedarás sin stock del producto.';
export const negativeStockText = 'Atención: Con esta cantidad, el stock del producto quedará en negativo.';
export const noPricesText = 'No hay precios disponibles';
export const noInventoryText = 'No hay stock disponible';
export const zeroBasePriceText = 'El precio base es de $0,00';

export type StockLimit = {
  /** The stock left for this line: what the shop has minus what the order already holds of it. */
  available: number;
  allowOverselling: boolean;
};

/** At least 1; without overselling at most what is left. */
export function limitQuantity(quantity: number, { available, allowOverselling }: StockLimit): number {
  // Units are whole: a typed 2.5 is 2, never half a product sold or reserved.
  const whole = Number.isFinite(quantity) ? Math.trunc(quantity) : 1;
  const atLeastOne = Math.max(1, whole);
  return allowOverselling ? atLeastOne : Math.max(1, Math.min(atLeastOne, Math.floor(available)));
}

export type StockWarning = { title: 'Sin stock!' | 'Stock negativo!'; text: string; blocksAdd: boolean };

/** The warning for a quantity, or undefined when the stock covers it with units to spare. */
export function stockWarning(quantity: number, { available, allowOverselling }: StockLimit): StockWarning | undefined {
  if (allowOverselling) {
    return quantity > available ? { title: 'Stock negativo!', text: negativeStockText, blocksAdd: false } : undefined;
  }
  if (available <= 0) return { title: 'Sin stock!', text: noStockText, blocksAdd: true };
  if (quantity === available) return { title: 'Sin stock!', text: lastUnitsText, blocksAdd: false };
  return undefined;
}

/** The add button is off for a price of 0,00 unless the line is a gift. */
export function zeroPriceBlocksAdd(basePrice: number, isGift: boolean): boolean {
  return !isGift && toCents(basePrice) === 0;
}
