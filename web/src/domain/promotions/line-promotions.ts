// Line promotions: buy N pay M, progressive by quantity and per-unit percent.
// They touch only lines flagged `modified` (just added or re-counted), so a
// line keeps its price until its next change; the buy-N-pay-M coupon is the
// one exception and recomputes every line on every run. Gift lines stay at 0,
// and a line whose final price the seller typed keeps it.

import { parseMoney, toCents } from '@/lib/format/money';
import type { OrderItem } from '../sales/order-lines';
import type { AppliedLinePromotion, Coupon, LineKind, Offer, Promotion } from './promotion';
import { lineKinds, variantCover } from './promotion';
import type { PromotionTerms, RuleTerms } from './terms';
import { applicableRule, capped, readTerms } from './terms';

export type PromotionSource = 'offer' | 'coupon';

const listKey = (source: PromotionSource) => (source === 'offer' ? 'appliedOffers' : 'appliedCoupons');

/** Progressive and per-unit kinds count the units charged after buy N pay M. */
export const chargedQuantity = (line: Pick<OrderItem, 'effectiveQuantity' | 'quantity'>) => line.effectiveQuantity ?? line.quantity;

/** Units given away by buy N pay M. */
export const freeUnits = (terms: PromotionTerms, quantity: number) =>
  Math.floor(quantity / terms.unitToBuy) * (terms.unitToBuy - terms.unitToPay);

export type LineDiscount = { amount: number; isCapped: boolean; rule?: RuleTerms };

/**
 * What a progressive or per-unit promotion takes from a line, or undefined
 * when no rule applies. The progressive coupon works from the price before
 * the line's own discount, the others from the price after it.
 */
export function lineDiscount(
  terms: PromotionTerms,
  line: Pick<OrderItem, 'priceWithPlan' | 'priceWithDiscount' | 'effectiveQuantity' | 'quantity'>,
  source: PromotionSource,
): LineDiscount | undefined {
  const quantity = chargedQuantity(line);
  if (terms.kind === 'productProgressiveQuantity') {
    const rule = applicableRule(terms, quantity);
    if (!rule) return undefined;
    const price = parseMoney(source === 'coupon' ? line.priceWithPlan : line.priceWithDiscount);
    return { ...capped(((price * rule.percent) / 100) * quantity, terms.refundLimit), rule };
  }
  if (terms.kind === 'productUnityPercent') {
    return capped((parseMoney(line.priceWithDiscount) * quantity * terms.percent) / 100, terms.refundLimit);
  }
  return undefined;
}

function withEntry(list: AppliedLinePromotion[], entry: AppliedLinePromotion): AppliedLinePromotion[] {
  const at = list.findIndex((item) => item.id === entry.id);
  return at < 0 ? [...list, entry] : list.map((item, index) => (index === at ? entry : item));
}

const withoutEntry = (list: AppliedLinePromotion[], id: string) => list.filter((item) => item.id !== id);

/** A progressive promotion is carried with only the rule applied. */
function carriedCopy(promotion: Promotion, rule?: RuleTerms): AppliedLinePromotion {
  if (!rule) return { ...promotion };
  return { ...promotion, configuration: { ...promotion.configuration, rules: [rule.rule] } };
}

const lessDiscount = (finalPrice: number, discount: number) => Math.max(0, parseMoney(finalPrice) - discount);

function applyToLine(line: OrderItem, promotion: Promotion, covers: (variantId: string) => boolean, terms: PromotionTerms, source: PromotionSource): OrderItem {
  const key = listKey(source);
  const covered = covers(line.variantId);
  const carries = line[key].some((item) => item.id === promotion.id);

  if (terms.kind === 'productNxM' && source === 'coupon') {
    // The coupon replaces any buy-N-pay-M offer, on every line.
    const offers = line.appliedOffers.filter((offer) => offer.discountType !== 'productNxM');
    if (!covered || line.quantity < terms.unitToBuy) return { ...line, appliedOffers: offers, appliedCoupons: withoutEntry(line.appliedCoupons, promotion.id) };
    const effectiveQuantity = line.quantity - freeUnits(terms, line.quantity);
    return {
      ...line,
      appliedOffers: offers,
      effectiveQuantity,
      finalPrice: effectiveQuantity * parseMoney(line.priceWithDiscount),
      appliedCoupons: withEntry(line.appliedCoupons, carriedCopy(promotion)),
    };
  }

  if (!line.modified) return line;

  if (terms.kind === 'productNxM') {
    if ((carries || covered) && line.quantity >= terms.unitToBuy) {
      const effectiveQuantity = line.quantity - freeUnits(terms, line.quantity);
      return {
        ...line,
        effectiveQuantity,
        finalPrice: effectiveQuantity * parseMoney(line.priceWithPlan),
        appliedOffers: carries ? line.appliedOffers : [...line.appliedOffers, carriedCopy(promotion)],
      };
    }
    return carries ? { ...line, appliedOffers: withoutEntry(line.appliedOffers, promotion.id), effectiveQuantity: null } : line;
  }

  if (terms.kind === 'productProgressiveQuantity') {
    if (!covered) return line;
    const discount = lineDiscount(terms, line, source);
    if (!discount) return { ...line, [key]: withoutEntry(line[key], promotion.id) };
    return { ...line, finalPrice: lessDiscount(line.finalPrice, discount.amount), [key]: withEntry(line[key], carriedCopy(promotion, discount.rule)) };
  }

  // Per-unit percent: only above the minimum purchase.
  const discount = lineDiscount(terms, line, source);
  if (!covered || !discount || toCents(line.finalPrice) <= toCents(terms.minimumPurchase)) {
    return { ...line, [key]: withoutEntry(line[key], promotion.id) };
  }
  return { ...line, finalPrice: lessDiscount(line.finalPrice, discount.amount), [key]: withEntry(line[key], carriedCopy(promotion)) };
}

/** One step of the engine: the promotions of one source, kind by kind, each in list order. */
export function applyLinePromotions(lines: OrderItem[], promotions: readonly (Offer | Coupon)[], source: PromotionSource): OrderItem[] {
  let result = lines;
  for (const kind of lineKinds) {
    for (const promotion of promotions.filter((item) => item.discountType === (kind as LineKind))) {
      const terms = readTerms(promotion);
      if (!terms) continue;
      const covers = variantCover(promotion);
      // A final price the seller typed is the line's amount: no promotion works it again.
      result = result.map((line) => (line.isGift || line.hasCustomFinalPrice ? line : applyToLine(line, promotion, covers, terms, source)));
    }
  }
  return result;
}
