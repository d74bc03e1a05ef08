// "Editar producto suelto": a loose line's figures from its quantity, with R
// the reference quantity its prices are given for. Divisions are guarded: a
// cost of 0 has no margin rate, a unit price of 0 gives no quantity.

import type { LooseOrderItem } from '@/domain/sales/order-lines';
import { parseMoney } from '@/lib/format/money';

export type LooseFigures = {
  quantity: number;
  price: number;
  cost: number;
  discountValue: number;
  finalPrice: number;
  marginRate: number;
  marginValue: number;
};

/** Typed quantities are never negative nor beyond the stock there is. */
const held = (value: number, available: number) => Math.min(Number.isFinite(value) ? Math.max(0, value) : 0, Math.max(0, available));

export function looseFiguresForQuantity(line: LooseOrderItem, typedQuantity: number, available: number): LooseFigures {
  const reference = line.baseUnitValue;
  const quantity = held(typedQuantity, available);
  const price = reference > 0 ? (quantity * parseMoney(line.unitPrice)) / reference : 0;
  const cost = reference > 0 ? (quantity * parseMoney(line.baseUnitPrice)) / reference : 0;
  const discountValue = ((line.discountRate ?? 0) * price) / 100;
  const finalPrice = line.isGift ? 0 : price - discountValue;
  const marginValue = finalPrice - cost;
  return { quantity, price, cost, discountValue, finalPrice, marginRate: cost > 0 ? (marginValue / cost) * 100 : 0, marginValue };
}

/** A typed price gives its quantity (held to the stock); without a unit price there is none to give. */
export function looseFiguresForPrice(line: LooseOrderItem, typedPrice: number, available: number): LooseFigures | undefined {
  const unitPrice = parseMoney(line.unitPrice);
  if (unitPrice <= 0) return undefined;
  const price = Number.isFinite(typedPrice) ? Math.max(0, typedPrice) : 0;
  return looseFiguresForQuantity(line, (price * line.baseUnitValue) / unitPrice, available);
}

export type LooseReplacements = { quantity?: number | null; price?: number | null };

/**
 * The line as it will be sent: "Redondear cantidad" / "Redondear precio"
 * override what was computed. `price` is the sale price before the line's
 * discount, so the discount is taken once.
 */
export function editedLooseLine(line: LooseOrderItem, figures: LooseFigures, replacements: LooseReplacements): LooseOrderItem {
  const quantity = replacements.quantity ?? figures.quantity;
  const price = replacements.price ?? figures.price;
  const discountValue = figures.discountValue;
  return {
    ...line,
    quantity,
    basePrice: figures.cost,
    price,
    discountValue,
    finalPrice: line.isGift ? 0 : price - discountValue,
    marginRate: figures.marginRate,
    marginValue: figures.marginValue,
    isOverrided: line.isOverrided || replacements.quantity != null || replacements.price != null,
  };
}
