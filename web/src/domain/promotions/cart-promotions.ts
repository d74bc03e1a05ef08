// Cart promotions: a percent, an amount or a progressive percent of a base B,
// the counted lines the promotion lists (all of them when it lists none)
// after the line promotions. A discount never exceeds B.

import { parseMoney, toCents } from '@/lib/format/money';
import { readLineCents, sumFinalPrices, type LineCents } from '../sales/line-amounts';
import type { OrderItem } from '../sales/order-lines';
import type { CartPromotionLists } from '../sales/order-state';
import type { CartKind, CartPromotionEntry, Coupon, Offer, Promotion } from './promotion';
import { cartKinds, listedVariantIds } from './promotion';
import type { PromotionSource } from './line-promotions';
import type { PromotionTerms, RuleTerms } from './terms';
import { applicableRule, capped, readTerms } from './terms';

/** B: loose and reservation lines never count. */
export function cartBase(promotion: Promotion, lines: readonly OrderItem[], cents: LineCents = readLineCents): number {
  const listed = new Set(listedVariantIds(promotion));
  return sumFinalPrices(listed.size ? lines.filter((line) => listed.has(line.variantId)) : lines, cents);
}

export type CartDiscount = { amount: number; isCapped: boolean; rule?: RuleTerms };

/** What a cart promotion takes from its base, or undefined when it does not apply. */
export function cartDiscount(terms: PromotionTerms, base: number): CartDiscount | undefined {
  const atMostBase = (discount: CartDiscount): CartDiscount =>
    toCents(discount.amount) > toCents(base) ? { ...discount, amount: base } : discount;
  if (terms.kind === 'cartProgressiveAmount') {
    const rule = applicableRule(terms, base);
    if (!rule) return undefined;
    return atMostBase({ ...capped(parseMoney((base * rule.percent) / 100), terms.refundLimit), rule });
  }
  if (toCents(base) <= toCents(terms.minimumPurchase)) return undefined;
  if (terms.kind === 'cartPercent') return atMostBase(capped((base * terms.percent) / 100, terms.refundLimit));
  if (terms.kind === 'cartAmount') return atMostBase(capped(terms.amount, terms.refundLimit));
  return undefined;
}

type CartListKey = keyof CartPromotionLists;

export function cartListKey(kind: CartKind, source: PromotionSource): CartListKey {
  const amount = kind === 'cartAmount';
  if (source === 'offer') return amount ? 'cartOfferAmountDiscounts' : 'cartOfferPercentDiscounts';
  return amount ? 'cartCouponAmountDiscounts' : 'cartCouponPercentDiscounts';
}

function placed(list: CartPromotionEntry[], id: string, entry?: CartPromotionEntry): CartPromotionEntry[] {
  if (!entry) return list.filter((item) => item.id !== id);
  const at = list.findIndex((item) => item.id === id);
  return at < 0 ? [...list, entry] : list.map((item, index) => (index === at ? entry : item));
}

/** One step of the engine: the cart promotions of one source, kind by kind, each in list order. */
export function applyCartPromotions(
  lists: CartPromotionLists,
  lines: readonly OrderItem[],
  promotions: readonly (Offer | Coupon)[],
  source: PromotionSource,
  cents: LineCents = readLineCents,
): CartPromotionLists {
  const result: CartPromotionLists = {
    cartOfferPercentDiscounts: lists.cartOfferPercentDiscounts,
    cartOfferAmountDiscounts: lists.cartOfferAmountDiscounts,
    cartCouponPercentDiscounts: lists.cartCouponPercentDiscounts,
    cartCouponAmountDiscounts: lists.cartCouponAmountDiscounts,
  };
  for (const kind of cartKinds) {
    for (const promotion of promotions.filter((item) => item.discountType === kind)) {
      const terms = readTerms(promotion);
      if (!terms) continue;
      const discount = cartDiscount(terms, cartBase(promotion, lines, cents));
      const entry: CartPromotionEntry | undefined = discount && {
        ...promotion,
        discountAmount: discount.amount,
        ...(discount.rule ? { applicableRule: discount.rule.rule } : {}),
      };
      const key = cartListKey(kind, source);
      result[key] = placed(result[key], promotion.id, entry);
    }
  }
  return result;
}
