// What the screens say about promotions: the product picker's "Ofertas:"
// block, a cart offer's short description, the order summary's rows, a line's
// options and the order detail. The figures come from the same functions as
// the engine, so a text never disagrees with the price.

import { formatMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import type { OrderItem } from '../sales/order-lines';
import type { CartPromotionLists } from '../sales/order-state';
import { rateText } from '../sales/rate-label';
import { cartBase, cartDiscount } from './cart-promotions';
import { deadlineDay, deadlinePassed } from './in-force';
import type { PromotionSource } from './line-promotions';
import { lineDiscount } from './line-promotions';
import type { CartPromotionEntry, Offer, Promotion } from './promotion';
import { usesLeft } from './promotion';
import type { PromotionTerms } from './terms';
import { readTerms } from './terms';

const less = (amount: number) => `-${formatMoney(amount)}`;
const lessPercent = (percent: number) => `-${rateText(percent)}%`;

/** A deadline day as the screens show it: "05/03/2025". */
function deadlineText(deadline: string | null | undefined): string | undefined {
  const day = deadlineDay(deadline);
  if (!day) return undefined;
  const [year, month, date] = day.split('-');
  return `${date}/${month}/${year}`;
}

/** The rules as stored (lowest first as the seller wrote them), with the thresholds read. */
function storedRules(terms: PromotionTerms): { greaterThan: number; percent: number }[] {
  return [...terms.rules].reverse();
}

function kindLines(terms: PromotionTerms): string[] {
  const percent = rateText(terms.percent);
  const minimum = terms.minimumPurchase > 0 ? `Llevando ${formatMoney(terms.minimumPurchase)} o más, s` : 'S';
  switch (terms.kind) {
    case 'productNxM':
      return [`- Llevando ${terms.unitToBuy} unidades o más, paga solo ${terms.unitToPay}`];
    case 'productProgressiveQuantity':
      return storedRules(terms).map(
        (rule) => `- Llevando ${rateText(rule.greaterThan)} unidades o más, se aplica un descuento de ${rateText(rule.percent)}%`,
      );
    case 'productUnityPercent':
      return [`${minimum}e aplica un descuento de ${percent}%`];
    case 'cartPercent':
      return [`${minimum}e aplica un descuento de ${percent}% en el total de la compra.`];
    case 'cartAmount':
      return [`${minimum}e aplica un descuento de ${formatMoney(terms.amount)} en el total de la compra.`];
    case 'cartProgressiveAmount':
      return storedRules(terms).map(
        (rule) => `- Llevando ${formatMoney(rule.greaterThan)} o más, se aplica un descuento de ${rateText(rule.percent)}%`,
      );
  }
}

/** The lines describing one offer in the product picker. */
export function offerDescriptionLines(offer: Promotion): string[] {
  const terms = readTerms(offer);
  if (!terms) return [];
  const lines = kindLines(terms);
  if (terms.refundLimit > 0) lines.push(`- Tope de descuento: ${formatMoney(terms.refundLimit)}`);
  const deadline = deadlineText(offer.deadline);
  if (deadline) lines.push(`- Fecha límite: ${deadline}`);
  // An offer without a use limit has no count to show.
  const left = usesLeft(offer);
  if (left !== undefined) lines.push(`- Usos disponibles: ${left}`);
  return lines;
}

export type PickerOffers = { show: boolean; offers: { id: string; name: string; lines: string[] }[] };

/**
 * The picker's "Ofertas:" block for a variant's offers: those active, not
 * deleted and not expired; the block shows while one of them can still be
 * used (unlimited, or with uses left).
 */
export function pickerOffers(offers: readonly Offer[], now: Date): PickerOffers {
  const current = offers.filter((offer) => offer.isActive && !offer.deleted && !deadlinePassed(offer.deadline, now));
  const usable = current.some((offer) => {
    const left = usesLeft(offer);
    return left === undefined || left > 0;
  });
  return {
    show: usable,
    offers: current.map((offer) => ({ id: offer.id, name: offer.name, lines: offerDescriptionLines(offer) })),
  };
}

/** A cart offer's short description from the current cart, as the summary shows it in brackets. */
export function cartOfferDescription(offer: Promotion, lines: readonly OrderItem[]): string {
  const terms = readTerms(offer);
  if (!terms) return '---';
  const discount = cartDiscount(terms, cartBase(offer, lines));
  if (discount?.isCapped) return less(terms.refundLimit);
  if (terms.kind === 'cartAmount') return less(terms.amount);
  if (terms.kind === 'cartProgressiveAmount') return discount?.rule ? lessPercent(discount.rule.percent) : '---';
  return lessPercent(terms.percent);
}

export type SummaryPromotionRow = {
  badge: 'Oferta' | 'Cupón' | null;
  label: string;
  amount: string;
  /** Set on coupons: the summary offers a remove icon. */
  removableCouponId?: string;
};

/** A progressive coupon shows the rule it applied. */
function couponPercent(entry: CartPromotionEntry): number {
  if (entry.applicableRule) return parsePercent(entry.applicableRule.percentDiscount);
  return readTerms(entry)?.percent ?? 0;
}

/** The summary's rows for the cart promotions: offers first, then coupons. */
export function summaryPromotionRows(lists: CartPromotionLists, lines: readonly OrderItem[]): SummaryPromotionRow[] {
  return [
    ...lists.cartOfferPercentDiscounts.map((entry) => ({
      badge: 'Oferta' as const,
      label: `${entry.name} (${cartOfferDescription(entry, lines)}):`,
      amount: less(entry.discountAmount),
    })),
    ...lists.cartOfferAmountDiscounts.map((entry) => ({ badge: null, label: `${entry.name}:`, amount: less(entry.discountAmount) })),
    ...lists.cartCouponPercentDiscounts.map((entry) => ({
      badge: 'Cupón' as const,
      label: `${entry.name} (${lessPercent(couponPercent(entry))}):`,
      amount: less(entry.discountAmount),
      removableCouponId: entry.id,
    })),
    ...lists.cartCouponAmountDiscounts.map((entry) => ({
      badge: 'Cupón' as const,
      label: `${entry.name}:`,
      amount: less(entry.discountAmount),
      removableCouponId: entry.id,
    })),
  ];
}

export type LinePromotionRow = { badge: 'Oferta' | 'Cupón'; name: string; detail: string; amount?: string };

function lineRow(promotion: Promotion, line: OrderItem, source: PromotionSource): LinePromotionRow {
  const badge = source === 'offer' ? ('Oferta' as const) : ('Cupón' as const);
  const terms = readTerms(promotion);
  if (!terms) return { badge, name: promotion.name, detail: '---' };
  if (terms.kind === 'productNxM') return { badge, name: promotion.name, detail: `${terms.unitToBuy}x${terms.unitToPay}` };
  const discount = lineDiscount(terms, line, source);
  if (!discount) return { badge, name: promotion.name, detail: '---' };
  const percent = discount.rule ? discount.rule.percent : terms.percent;
  return {
    badge,
    name: promotion.name,
    detail: discount.isCapped ? formatMoney(terms.refundLimit) : `${rateText(percent)}%`,
    amount: less(discount.amount),
  };
}

/** A line's promotions in its options: "3x2", or the percent (or the cap) and what it took. */
export function linePromotionRows(line: OrderItem): LinePromotionRow[] {
  return [
    ...line.appliedOffers.map((offer) => lineRow(offer, line, 'offer')),
    ...line.appliedCoupons.map((coupon) => lineRow(coupon, line, 'coupon')),
  ];
}

/** The badges of a line that carries promotions. */
export function lineBadges(line: Pick<OrderItem, 'appliedOffers' | 'appliedCoupons'>): ('Cupón' | 'Oferta')[] {
  return [...(line.appliedCoupons.length ? (['Cupón'] as const) : []), ...(line.appliedOffers.length ? (['Oferta'] as const) : [])];
}

/** A stored line's promotion as the order detail shows it. */
export function orderDetailPromotionText(promotion: Promotion, line: OrderItem, source: PromotionSource): string {
  const terms = readTerms(promotion);
  if (!terms) return '---';
  if (terms.kind === 'productNxM') return `Lleva ${terms.unitToBuy} y paga ${terms.unitToPay}`;
  const discount = lineDiscount(terms, line, source);
  if (!discount) return '---';
  if (discount.isCapped) return less(terms.refundLimit);
  return lessPercent(discount.rule ? discount.rule.percent : terms.percent);
}
