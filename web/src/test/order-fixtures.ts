// Small order lines and promotions for the sales and promotion tests: only
// what a case changes needs saying.

import type { Coupon, Offer, PromotionConfiguration } from '@/domain/promotions/promotion';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { initialOrderState, type OrderData } from '@/domain/sales/order-state';

/** A counted line at `price` a unit, no plan, no discount, flagged for the line promotions. */
export function countedLine(price: number, quantity: number, fields: Partial<OrderItem> = {}): OrderItem {
  return {
    newId: `line-${Math.random()}`,
    warehouseId: 'w1',
    productId: 'p1',
    variantId: 'v1',
    combinationString: '',
    inventoryId: 'i1',
    supplierId: 's1',
    quantity,
    isGift: false,
    hasCustomPrice: false,
    hasCustomFinalPrice: false,
    baseCost: 0,
    basePrice: price,
    planId: null,
    planRate: null,
    planType: null,
    planNetValue: null,
    priceWithPlan: price,
    discountRate: null,
    discountValue: null,
    priceWithDiscount: price,
    finalPrice: price * quantity,
    effectiveQuantity: null,
    appliedOffers: [],
    appliedCoupons: [],
    modified: true,
    ...fields,
  };
}

export function looseLine(finalPrice: number, fields: Partial<LooseOrderItem> = {}): LooseOrderItem {
  return {
    newId: `loose-${Math.random()}`,
    warehouseId: 'w1',
    looseProductId: 'l1',
    productId: 'p2',
    supplierId: 's1',
    variantId: 'v2',
    combinationString: '',
    unitType: 'g',
    stockType: 'kg',
    isGift: false,
    quantity: 100,
    baseUnitPrice: 0,
    baseUnitValue: 100,
    unitPrice: finalPrice,
    basePrice: 0,
    price: finalPrice,
    isOverrided: false,
    discountRate: null,
    discountValue: null,
    finalPrice,
    marginRate: 0,
    marginValue: 0,
    ...fields,
  };
}

export function offer(discountType: string, configuration: PromotionConfiguration, fields: Partial<Offer> = {}): Offer {
  return {
    id: `offer-${discountType}`,
    name: `Oferta ${discountType}`,
    discountType,
    configuration,
    isActive: true,
    deleted: false,
    deadline: null,
    limitQuantity: 0,
    remainingQuantity: 0,
    isAllVariants: true,
    ...fields,
  };
}

export function coupon(discountType: string, configuration: PromotionConfiguration, fields: Partial<Coupon> = {}): Coupon {
  return {
    ...offer(discountType, configuration),
    id: `coupon-${discountType}`,
    name: `Cupón ${discountType}`,
    code: 'VERANO',
    isAllBuyer: true,
    applyingBuyersIds: [],
    ...fields,
  };
}

/** An empty order with the given fields. */
export function order(fields: Partial<OrderData> = {}): OrderData {
  return { ...initialOrderState(new Date('2026-03-01T12:00:00')), ...fields };
}
