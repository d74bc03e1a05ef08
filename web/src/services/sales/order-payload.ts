// The body of the order creation, keys in the order the back office reads
// them. Amounts travel as `formatAmount` texts ("1.234,50"), rates and
// quantities as numbers, and an empty list of lines as null.

import type { AppliedLinePromotion, CartPromotionEntry } from '@/domain/promotions/promotion';
import { hasAddress } from '@/domain/sales/invoice-types';
import { noList } from '@/domain/sales/order-list';
import type { LooseOrderItem, OrderItem, ReservationOrderItem } from '@/domain/sales/order-lines';
import type { OrderData, PaymentMethodEntry } from '@/domain/sales/order-state';
import { orderPercent } from '@/domain/sales/order-totals';
import { isChequeLine } from '@/domain/sales/payment-lines';
import { formatAmount, toCents } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';

export type OrderPayloadKind = 'wizard' | 'quick-sale';

export type OrderPayloadContext = {
  businessId: string;
  user: { id: string; name: string };
  now: Date;
  kind: OrderPayloadKind;
};

/** The quick sale sends the invoice address with these keys only. */
export const quickSaleAddressKeys = ['city', 'country', 'postalCode', 'state', 'street', 'streetNumber'] as const;

const fa = (value: unknown) => formatAmount(value ?? 0);
const rate = (value: unknown) => parsePercent(value ?? 0);
const listOrNull = <T, R>(items: readonly T[], each: (item: T) => R): R[] | null => (items.length ? items.map(each) : null);

function paymentLine(line: PaymentMethodEntry, order: OrderData) {
  return {
    checkoutFeeName: line.checkoutFeeName,
    checkoutFeeId: line.checkoutFeeId,
    checkoutFeePercentage: rate(line.checkoutFeePercentage),
    amount: fa(line.amount),
    checkoutFee: fa(line.checkoutFee),
    taxes: line.taxes ?? [],
    taxesOverCheckoutFee: fa(line.taxesOverCheckoutFee),
    totalAmount: fa(line.totalAmount),
    checkoutFeeMdId: line.checkoutFeeMdId ?? null,
    checkInfo: isChequeLine(line) ? order.checkInfo : [],
  };
}

const linePromotion = (promotion: AppliedLinePromotion, variantId: string) => ({
  id: promotion.id,
  discountType: promotion.discountType,
  configuration: promotion.configuration,
  originType: 'item',
  variantId,
  name: promotion.name,
});

const lineOffer = (promotion: AppliedLinePromotion, variantId: string) => ({
  id: promotion.id,
  originType: 'item',
  discountType: promotion.discountType,
  configuration: promotion.configuration,
  variantId,
  name: promotion.name,
});

function countedLine(line: OrderItem) {
  return {
    warehouseId: line.warehouseId,
    productId: line.productId,
    supplierId: line.supplierId,
    combinationString: line.combinationString,
    quantity: Number(line.quantity),
    isGift: line.isGift,
    baseCost: fa(line.baseCost),
    basePrice: fa(line.basePrice),
    planId: line.planId,
    planRate: rate(line.planRate),
    planNetValue: fa(line.planNetValue),
    priceWithPlan: fa(line.priceWithPlan),
    planType: line.planType,
    hasCustomPrice: line.hasCustomPrice ?? false,
    discountRate: rate(line.discountRate),
    discountValue: fa(line.discountValue),
    priceWithDiscount: fa(line.priceWithDiscount),
    finalPrice: fa(line.finalPrice),
    inventoryId: line.inventoryId,
    variantId: line.variantId,
    appliedCoupons: (line.appliedCoupons ?? []).map((coupon) => linePromotion(coupon, line.variantId)),
    appliedOffers: (line.appliedOffers ?? []).map((offer) => lineOffer(offer, line.variantId)),
    hasCustomFinalPrice: line.hasCustomFinalPrice ?? false,
  };
}

function looseLine(line: LooseOrderItem) {
  const hasDiscount = line.discountRate !== null && line.discountRate !== undefined;
  return {
    warehouseId: line.warehouseId,
    looseProductId: line.looseProductId,
    productId: line.productId,
    supplierId: line.supplierId,
    combinationString: line.combinationString,
    unitType: line.unitType,
    stockType: line.stockType,
    isGift: line.isGift,
    quantity: Number(line.quantity),
    baseUnitValue: Number(line.baseUnitValue),
    baseUnitPrice: fa(line.baseUnitPrice),
    basePrice: fa(line.basePrice),
    unitPrice: fa(line.unitPrice),
    price: fa(line.price),
    discountRate: hasDiscount ? rate(line.discountRate) : null,
    discountValue: hasDiscount ? fa(line.discountValue) : null,
    finalPrice: fa(line.finalPrice),
    marginRate: rate(line.marginRate),
    marginValue: fa(line.marginValue),
    isOverrided: true,
    variantId: line.variantId,
  };
}

function reservationLine(line: ReservationOrderItem, order: OrderData) {
  return {
    warehouseId: line.warehouseId ?? order.warehouseId,
    reservationId: line.id,
    isGift: Boolean(line.isGift),
    initialPayment: fa(line.initialPayment),
    baseCost: fa(0),
    price: fa(line.price),
    remainingAmount: fa(line.remainingAmount),
    discountRate: rate(line.discountRate),
    discountValue: fa(line.discountValue),
    finalPrice: fa(line.finalPrice),
    marginRate: null,
    marginValue: null,
  };
}

const cartPromotion = (entry: CartPromotionEntry) => ({ id: entry.id, discountType: entry.discountType, configuration: entry.configuration, name: entry.name });

function invoiceAddress(address: unknown, kind: OrderPayloadKind): unknown {
  if (!hasAddress(address)) return null;
  if (kind !== 'quick-sale' || typeof address !== 'object') return address;
  const fields = address as Record<string, unknown>;
  return Object.fromEntries(quickSaleAddressKeys.map((key) => [key, fields[key] ?? '']));
}

function buyerTaxInfo(order: OrderData, kind: OrderPayloadKind) {
  if (!order.generateInvoice) return null;
  const info = order.buyerTaxInfo;
  return {
    address: invoiceAddress(info.address, kind),
    fullName: info.fullName ?? '',
    identificationNumber: info.identificationNumber,
    identificationType: info.identificationType,
    invoiceType: Number(info.invoiceType),
    taxCondition: info.taxCondition,
  };
}

export function buildOrderPayload(order: OrderData, { businessId, user, now, kind }: OrderPayloadContext): Record<string, unknown> {
  const hasList = Boolean(order.listId) && order.listId !== noList;
  const listAppliedCents = toCents(order.listAppliedValue);
  const message = order.observation?.message ?? '';
  return {
    businessId,
    buyerId: order.buyerId,
    buyerType: order.buyerType,
    warehouseId: order.warehouseId,
    channel: order.channel,
    shippingStatus: order.shippingStatus,
    ...(hasAddress(order.shippingAddress) ? { shippingAddress: order.shippingAddress } : {}),
    shippingMethod: order.shippingMethod,
    shippingMethodId: order.shippingMethodId,
    shippingPrice: fa(order.shippingPrice),
    totalItemsAmount: fa(order.totalItemsAmount),
    listId: hasList ? order.listId : null,
    listRate: hasList ? rate(order.listRate) : 0,
    listAppliedValue: hasList && listAppliedCents !== 0 ? fa(order.listAppliedValue) : null,
    listType: hasList ? order.listType : null,
    amountWithDiscount: fa(order.amountWithDiscount),
    amountWithListDiscount: fa(order.amountWithListDiscount),
    amountWithoutTaxes: fa(order.amountWithoutTaxes),
    paymentMethods: listOrNull(order.paymentMethods, (line) => paymentLine(line, order)),
    paymentStatus: order.paymentStatus || 'pending',
    discountPercentage: orderPercent(order.discountPercentage),
    discount: fa(order.discount),
    subtotal: fa(order.subtotal),
    taxes: order.taxes.map(({ id, type, percentage }) => ({ id, type, percentage })),
    taxesOverAmount: fa(order.taxesOverAmount),
    totalFees: fa(order.totalFees),
    totalTaxOverFees: fa(order.totalTaxOverFees),
    total: fa(order.total),
    initialPayment: fa(order.initialPayment),
    currentRemainingAmount: fa(order.currentRemainingAmount),
    orderItems: listOrNull(order.orderItems, countedLine),
    looseOrderItems: listOrNull(order.looseOrderItems, looseLine),
    reservationOrderItems: listOrNull(order.reservationOrderItems, (line) => reservationLine(line, order)),
    ...(message.trim() ? { observation: { message, createdAt: now.toISOString(), createdByName: user.name, createdBy: user.id } } : {}),
    buyerTaxInfo: buyerTaxInfo(order, kind),
    appliedCoupons: [...order.cartCouponAmountDiscounts, ...order.cartCouponPercentDiscounts].map(cartPromotion),
    appliedOffers: [...order.cartOfferAmountDiscounts, ...order.cartOfferPercentDiscounts].map(cartPromotion),
    appliedOffersAmount: fa(order.appliedOffersAmount),
    appliedCouponsAmount: fa(order.appliedCouponsAmount),
    hasCustomTotal: order.hasCustomTotal ?? false,
    customTotal: order.customTotal,
  };
}
