// Changes the seller makes to lines in the order summary. Each returns the
// new lines; the store then recalculates the order (promotions, the order's
// list and the totals).

import { parseMoney } from '@/lib/format/money';
import { clampPercent, readPercent } from '@/lib/format/percent';
import type { Coupon } from '../promotions/promotion';
import type { LooseOrderItem, OrderItem } from './order-lines';

const amountOf = (line: Pick<OrderItem, 'isGift'>, unitPrice: number, quantity: number) => (line.isGift ? 0 : unitPrice * quantity);

/**
 * A new quantity in whole units (a typed fraction is cut to its units, values
 * below 1 become 1: a counted product is never sold or reserved by halves);
 * the line is flagged so the line promotions see it. Returns undefined when the line goes (down from 1).
 * The amount is worked again from the unit price, so a typed final price
 * no longer stands.
 */
export function changeQuantity(line: OrderItem, quantity: number, { removeBelowOne = false } = {}): OrderItem | undefined {
  if (removeBelowOne && quantity < 1) return undefined;
  const next = Number.isFinite(quantity) ? Math.max(1, Math.trunc(quantity)) : 1;
  return { ...line, quantity: next, finalPrice: amountOf(line, parseMoney(line.priceWithDiscount), next), hasCustomFinalPrice: false, modified: true };
}

/**
 * The line priced again at its quantity and without its promotions, so the
 * engine applies the offers and coupons as they now stand: the engine adds a
 * promotion to the lines it reprices but never takes one off a line.
 */
export const repricedLine = (line: OrderItem): OrderItem => ({ ...(changeQuantity(line, line.quantity) ?? line), appliedOffers: [], appliedCoupons: [], effectiveQuantity: null });

/** One unit less; from 1 the line goes. */
export const stepDown = (line: OrderItem) => changeQuantity(line, line.quantity - 1, { removeBelowOne: true });
export const stepUp = (line: OrderItem) => changeQuantity(line, line.quantity + 1);

/** The line goes, and so do the coupons it carried. */
export function removeCountedLine(lines: readonly OrderItem[], coupons: readonly Coupon[], newId: string) {
  const line = lines.find((item) => item.newId === newId);
  const carried = new Set((line?.appliedCoupons ?? []).map((item) => item.id));
  return { orderItems: lines.filter((item) => item.newId !== newId), appliedCoupons: coupons.filter((item) => !carried.has(item.id)) };
}

/**
 * "Descuento individual": a percent of the price after the plan; empty clears
 * it. The amount is worked from the new unit price, replacing a typed one.
 */
export function setIndividualDiscount(line: OrderItem, typed: unknown): OrderItem {
  const rate = readPercent(typed);
  const priceWithPlan = parseMoney(line.priceWithPlan);
  if (rate === undefined) {
    return { ...line, discountRate: null, discountValue: null, priceWithDiscount: priceWithPlan, finalPrice: amountOf(line, priceWithPlan, line.quantity), hasCustomFinalPrice: false };
  }
  const discountRate = clampPercent(rate);
  const discountValue = (priceWithPlan * discountRate) / 100;
  const priceWithDiscount = priceWithPlan - discountValue;
  return { ...line, discountRate, discountValue, priceWithDiscount, finalPrice: amountOf(line, priceWithDiscount, line.quantity), hasCustomFinalPrice: false };
}

/**
 * A percentage field's text, as the summary takes it: empty clears, a number
 * is a rate, anything else is refused (undefined) so a slip of the keyboard
 * never wipes a discount already set.
 */
export function typedRate(text: string): '' | number | undefined {
  if (text.trim() === '') return '';
  return readPercent(text);
}

/** "Cambiar precio final": the typed amount, never below 0, is the line's amount. */
export function setCustomFinalPrice(line: OrderItem, typed: unknown): OrderItem {
  return { ...line, finalPrice: line.isGift ? 0 : Math.max(0, parseMoney(typed)), hasCustomFinalPrice: true };
}

/** The typed final price taken back: the line's amount is its unit price times its units again. */
export function clearCustomFinalPrice(line: OrderItem): OrderItem {
  return { ...line, finalPrice: amountOf(line, parseMoney(line.priceWithDiscount), line.quantity), hasCustomFinalPrice: false };
}

/**
 * A loose line's discount is a percent of its sale price (its cost would
 * sell it at cost); clearing it restores the sale price.
 */
export function setLooseDiscount(line: LooseOrderItem, typed: unknown): LooseOrderItem {
  const rate = readPercent(typed);
  const price = parseMoney(line.price);
  if (rate === undefined) return { ...line, discountRate: null, discountValue: null, finalPrice: line.isGift ? 0 : price };
  const discountRate = clampPercent(rate);
  const discountValue = (discountRate * price) / 100;
  return { ...line, discountRate, discountValue, finalPrice: line.isGift ? 0 : price - discountValue };
}
