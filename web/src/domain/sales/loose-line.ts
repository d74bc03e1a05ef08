// A loose line: a product sold by weight, volume or length at the loose
// product's price per fraction.

import { parseApiAmount, parseMoney, toCents } from '@/lib/format/money';
import type { LooseOrderItem } from './order-lines';
import { convertQuantity } from './units';

/** The loose product as the picker read it. */
export type LooseProductForSale = {
  id: string;
  productId: string;
  variantId: string;
  supplierId: string | null;
  warehouseId: string | null;
  combinationString: string;
  /** The unit the stock is kept in. */
  stockType: string;
  availableStock: number | string;
  /** The unit and size of one fraction. */
  unitType: string;
  unitValue: number | string;
  /** Sale price and cost of one fraction. */
  unitPrice: number | string;
  baseUnitPrice: number | string;
};

/** A typed figure that reads as no number counts as 0, so no NaN reaches a price. */
const typedFigure = (value: number) => (Number.isFinite(value) ? Math.max(0, value) : 0);

const perFraction = (product: LooseProductForSale) => ({
  unitValue: parseApiAmount(product.unitValue),
  unitPrice: parseApiAmount(product.unitPrice),
  baseUnitPrice: parseApiAmount(product.baseUnitPrice),
});

/** The stock in the sale unit, less what the order already holds of this loose product. */
export function looseAvailable(product: LooseProductForSale, lines: readonly LooseOrderItem[]): number {
  const stock = convertQuantity(parseApiAmount(product.availableStock), product.stockType, product.unitType) ?? 0;
  const held = lines.filter((line) => line.looseProductId === product.id).reduce((sum, line) => sum + line.quantity, 0);
  return Math.max(0, stock - held);
}

/** Typing a quantity gives its price; both held to what is available. */
export function priceForQuantity(product: LooseProductForSale, quantity: number, available: number): { quantity: number; price: number } {
  const { unitValue, unitPrice } = perFraction(product);
  const held = Math.min(typedFigure(quantity), available);
  return { quantity: held, price: unitValue > 0 ? (held * unitPrice) / unitValue : 0 };
}

/** Typing a price gives its quantity; a price above what is available is cut to it. */
export function quantityForPrice(product: LooseProductForSale, price: number, available: number): { quantity: number; price: number } {
  const { unitValue, unitPrice } = perFraction(product);
  if (unitPrice <= 0) return { quantity: 0, price: 0 };
  const quantity = (typedFigure(price) * unitValue) / unitPrice;
  return quantity > available ? priceForQuantity(product, available, available) : { quantity, price: typedFigure(price) };
}

export type LooseEntry = {
  quantity: number | null;
  price: number | null;
  isGift: boolean;
  /** "Redondear cantidad" / "Redondear precio": open while not undefined, empty while null. */
  replacementQuantity?: number | null;
  replacementPrice?: number | null;
};

/** The add button: a gift needs a quantity; a sale needs quantity, price, stock and a filled replacement. */
export function looseAddDisabled(product: LooseProductForSale, entry: LooseEntry, available: number): boolean {
  if (entry.isGift) return !entry.quantity;
  const replacementEmpty = entry.replacementQuantity === null || entry.replacementPrice === null;
  return replacementEmpty || available <= 0 || toCents(perFraction(product).unitPrice) === 0 || !entry.quantity || !entry.price;
}

export function buildLooseLine(newId: string, product: LooseProductForSale, entry: LooseEntry): LooseOrderItem {
  const { unitValue, unitPrice, baseUnitPrice } = perFraction(product);
  const quantity = entry.replacementQuantity ?? entry.quantity ?? 0;
  const computed = parseMoney(entry.price ?? 0);
  const price = Math.max(0, entry.replacementPrice ?? computed);
  const basePrice = unitValue > 0 ? (baseUnitPrice * quantity) / unitValue : 0;
  const marginValue = price - basePrice;
  return {
    newId,
    warehouseId: product.warehouseId,
    looseProductId: product.id,
    productId: product.productId,
    supplierId: product.supplierId,
    variantId: product.variantId,
    combinationString: product.combinationString,
    unitType: product.unitType,
    stockType: product.stockType,
    isGift: entry.isGift,
    quantity,
    baseUnitPrice,
    baseUnitValue: unitValue,
    unitPrice,
    basePrice,
    price,
    isOverrided: (entry.replacementQuantity ?? null) !== null || (entry.replacementPrice ?? null) !== null,
    discountRate: null,
    discountValue: null,
    // Gift lines stay at 0.
    finalPrice: entry.isGift ? 0 : price,
    // A cost of 0 has no margin rate rather than an infinite one.
    marginRate: basePrice > 0 ? (marginValue / basePrice) * 100 : 0,
    marginValue,
  };
}
