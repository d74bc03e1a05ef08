// A new counted line, whichever way it was priced (retail, wholesale, scan).

import type { OrderItem } from './order-lines';

export type LineIdentity = Pick<OrderItem, 'newId' | 'warehouseId' | 'productId' | 'variantId' | 'combinationString' | 'inventoryId' | 'supplierId'>;

export type LinePricing = Pick<OrderItem, 'baseCost' | 'basePrice' | 'hasCustomPrice' | 'planId' | 'planRate' | 'planType' | 'planNetValue' | 'priceWithPlan'>;

export const withoutPlan = { planId: null, planRate: null, planType: null, planNetValue: null } as const;

/** No individual discount yet; a gift line is worth 0. */
export function newCountedLine(identity: LineIdentity, pricing: LinePricing, quantity: number, isGift: boolean, modified: boolean): OrderItem {
  return {
    ...identity,
    ...pricing,
    quantity,
    isGift,
    hasCustomFinalPrice: false,
    discountRate: null,
    discountValue: null,
    priceWithDiscount: pricing.priceWithPlan,
    finalPrice: isGift ? 0 : pricing.priceWithPlan * quantity,
    effectiveQuantity: null,
    appliedOffers: [],
    appliedCoupons: [],
    modified,
  };
}
