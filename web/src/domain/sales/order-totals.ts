// The order's totals, worked the way the back office and its invoices work
// them: every operand is read to cents, products are not rounded, and the
// figures are rounded only where they are shown or written. Nothing goes
// below 0: discounts stop at the amount they are taken from.

import { parseMoney, sumMoney, toCents } from '@/lib/format/money';
import { clampPercent, parsePercent } from '@/lib/format/percent';
import type { CartPromotionEntry } from '../promotions/promotion';
import { readLineCents, type LineCents } from './line-amounts';
import { linesTotal } from './order-list';
import type { CartPromotionLists, OrderData, OrderLines, OrderTotals } from './order-state';

export type TotalsInput = OrderLines &
  CartPromotionLists &
  Pick<
    OrderData,
    | 'listType'
    | 'listAppliedValue'
    | 'discountPercentage'
    | 'shippingPrice'
    | 'taxes'
    | 'paymentMethods'
    | 'appliedCoupons'
    | 'customTotal'
    | 'hasCustomTotal'
  > & {
    /** The list's subtotal worked by the caller; wins over the formula when not 0. */
    subTotalWithList?: number;
  };

export type OrderCalculation = OrderLines &
  CartPromotionLists &
  OrderTotals &
  Pick<OrderData, 'appliedCoupons' | 'taxes' | 'paymentMethods' | 'customTotal' | 'hasCustomTotal'> & {
    shippingPrice: number;
    listAppliedValue: number;
    discountPercentage: number;
  };

const positive = (value: number) => Math.max(0, value);

const sumDiscounts = (entries: readonly CartPromotionEntry[][]) =>
  sumMoney(entries.flat().map((entry) => entry.discountAmount));

/** A percentage stored on the order (a number, or text with either decimal mark). */
export const orderPercent = (value: unknown) => clampPercent(parsePercent(value));

export function calculateOrderTotals(order: TotalsInput, cents: LineCents = readLineCents): OrderCalculation {
  const totalItemsAmount = linesTotal(order, cents);

  const listAppliedValue = parseMoney(order.listAppliedValue);
  const fromList = order.listType === 'discount' ? totalItemsAmount - listAppliedValue : totalItemsAmount + listAppliedValue;
  const given = parseMoney(order.subTotalWithList ?? 0);
  const amountWithListDiscount = positive(toCents(given) !== 0 ? given : fromList);

  const discountPercentage = orderPercent(order.discountPercentage);
  const discount = (amountWithListDiscount * discountPercentage) / 100;

  const cartDiscounts = sumDiscounts([
    order.cartOfferPercentDiscounts,
    order.cartOfferAmountDiscounts,
    order.cartCouponPercentDiscounts,
    order.cartCouponAmountDiscounts,
  ]);
  const amountWithDiscount = positive(amountWithListDiscount - discount - cartDiscounts);

  const shippingPrice = positive(parseMoney(order.shippingPrice));
  const amountWithoutTaxes = amountWithDiscount + shippingPrice;
  const taxesOverAmount = order.taxes.reduce((sum, tax) => sum + (amountWithoutTaxes * orderPercent(tax.percentage)) / 100, 0);
  const subtotal = amountWithoutTaxes + taxesOverAmount;

  const totalFees = sumMoney(order.paymentMethods.map((line) => line.checkoutFee));
  const totalTaxOverFees = sumMoney(order.paymentMethods.map((line) => line.taxesOverCheckoutFee));
  const totalPaymentMethodFees = totalFees + totalTaxOverFees;

  return {
    orderItems: order.orderItems,
    looseOrderItems: order.looseOrderItems,
    reservationOrderItems: order.reservationOrderItems,
    cartOfferPercentDiscounts: order.cartOfferPercentDiscounts,
    cartOfferAmountDiscounts: order.cartOfferAmountDiscounts,
    cartCouponPercentDiscounts: order.cartCouponPercentDiscounts,
    cartCouponAmountDiscounts: order.cartCouponAmountDiscounts,
    appliedCoupons: order.appliedCoupons,
    taxes: order.taxes,
    paymentMethods: order.paymentMethods,
    customTotal: order.customTotal,
    hasCustomTotal: order.hasCustomTotal,
    shippingPrice,
    listAppliedValue,
    discountPercentage,
    totalItemsAmount,
    amountWithListDiscount,
    discount,
    amountWithDiscount,
    amountWithoutTaxes,
    taxesOverAmount,
    subtotal,
    totalFees,
    totalTaxOverFees,
    totalPaymentMethodFees,
    total: subtotal + totalPaymentMethodFees,
    appliedOffersAmount: sumDiscounts([order.cartOfferPercentDiscounts, order.cartOfferAmountDiscounts]),
    appliedCouponsAmount: sumDiscounts([order.cartCouponPercentDiscounts, order.cartCouponAmountDiscounts]),
  };
}

/**
 * What the payment step asks for: a typed total replaces the computed one,
 * and shipping is added to it since the typed total leaves shipping out.
 */
export function amountDue(order: Pick<OrderData, 'hasCustomTotal' | 'customTotal' | 'shippingPrice' | 'total'>): number {
  if (order.hasCustomTotal) return positive(parseMoney(order.customTotal)) + positive(parseMoney(order.shippingPrice));
  return positive(parseMoney(order.total));
}
