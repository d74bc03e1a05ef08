// An order's stored lines as the edit dialogs work on them: the record's
// amounts (numbers or "1234.50" texts) read to cents into the sales
// engine's line shapes, so its recomputations apply unchanged.

import type { LooseOrderItem, OrderItem, PlanType } from '@/domain/sales/order-lines';
import { parseApiAmount } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';

export type StoredLine = Record<string, unknown> & { id: string };

const text = (value: unknown) => (typeof value === 'string' ? value : value == null ? '' : String(value));
const textOrNull = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);
const amountOrNull = (value: unknown) => (value === null || value === undefined || value === '' ? null : parseApiAmount(value));
const rateOrNull = (value: unknown) => readPercent(value) ?? null;
const planTypeOf = (value: unknown): PlanType | null => (value === 'increment' || value === 'discount' ? value : null);
const count = (value: unknown) => {
  const number = typeof value === 'number' ? value : Number(value);
  return Number.isFinite(number) ? number : 0;
};

export function countedDraft(line: StoredLine): OrderItem {
  return {
    newId: line.id,
    warehouseId: textOrNull(line.warehouseId),
    productId: text(line.productId),
    variantId: text(line.variantId),
    combinationString: text(line.combinationString),
    inventoryId: textOrNull(line.inventoryId),
    supplierId: textOrNull(line.supplierId),
    quantity: count(line.quantity),
    isGift: line.isGift === true,
    hasCustomPrice: line.hasCustomPrice === true,
    hasCustomFinalPrice: line.hasCustomFinalPrice === true,
    baseCost: parseApiAmount(line.baseCost),
    basePrice: parseApiAmount(line.basePrice),
    planId: textOrNull(line.planId),
    planRate: rateOrNull(line.planRate),
    planType: planTypeOf(line.planType),
    planNetValue: amountOrNull(line.planNetValue),
    priceWithPlan: parseApiAmount(line.priceWithPlan ?? line.basePrice),
    discountRate: rateOrNull(line.discountRate),
    discountValue: amountOrNull(line.discountValue),
    priceWithDiscount: parseApiAmount(line.priceWithDiscount ?? line.priceWithPlan ?? line.basePrice),
    finalPrice: parseApiAmount(line.finalPrice),
    effectiveQuantity: null,
    appliedOffers: [],
    appliedCoupons: [],
    modified: false,
  };
}

export function looseDraft(line: StoredLine): LooseOrderItem {
  return {
    newId: line.id,
    warehouseId: textOrNull(line.warehouseId),
    looseProductId: text(line.looseProductId),
    productId: text(line.productId),
    supplierId: textOrNull(line.supplierId),
    variantId: text(line.variantId),
    combinationString: text(line.combinationString),
    unitType: text(line.unitType),
    stockType: text(line.stockType),
    isGift: line.isGift === true,
    quantity: count(line.quantity),
    baseUnitPrice: parseApiAmount(line.baseUnitPrice),
    baseUnitValue: count(line.baseUnitValue),
    unitPrice: parseApiAmount(line.unitPrice),
    basePrice: parseApiAmount(line.basePrice),
    price: parseApiAmount(line.price ?? line.finalPrice),
    isOverrided: line.isOverrided === true,
    discountRate: rateOrNull(line.discountRate),
    discountValue: amountOrNull(line.discountValue),
    finalPrice: parseApiAmount(line.finalPrice),
    marginRate: count(line.marginRate),
    marginValue: parseApiAmount(line.marginValue),
  };
}
