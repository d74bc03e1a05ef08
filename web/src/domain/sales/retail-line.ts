// A counted line for a retail client from the product picker: supplier,
// price plan, base price and quantity.

import { parseApiAmount, parseMoney, toCents } from '@/lib/format/money';
import type { Option } from '@/lib/enums';
import type { LineIdentity } from './counted-line';
import { newCountedLine } from './counted-line';
import type { OrderItem } from './order-lines';
import { planRate, priceWithPlan } from './plan-price';
import type { LinePriceRecord, RetailPlan } from './pricing-records';
import { rateLabel } from './rate-label';

/** The variant being sold, as the picker read it. */
export type VariantForSale = {
  productId: string;
  variantId: string;
  combinationString: string;
  brandId?: string | null;
  warehouseId: string | null;
  inventoryId: string | null;
  prices: readonly LinePriceRecord[];
};

export const noPlan = '';

export const supplierPrice = (prices: readonly LinePriceRecord[], supplierId: string | null | undefined) =>
  prices.find((price) => price.supplierId === supplierId);

/** "Elegir precio personalizado" is off while the supplier's final cost is 0. */
export function canChooseCustomPrice(price: LinePriceRecord | undefined): boolean {
  return toCents(parseApiAmount(price?.finalCost)) > 0;
}

/** The plans that list this client and this product (disabled plans are not offered). */
export function retailPlansFor(plans: readonly RetailPlan[], buyerId: string | undefined, productId: string): RetailPlan[] {
  return plans.filter(
    (plan) =>
      plan.isActive !== false &&
      (plan.price_plans_buyers ?? []).some((link) => link.buyerId === buyerId) &&
      (plan.price_plans_products ?? []).some((link) => link.productId === productId),
  );
}

export function retailPlanOptions(plans: readonly RetailPlan[]): Option[] {
  return [
    { value: noPlan, label: 'Sin plan de precios' },
    ...plans.map((plan) => ({ value: plan.id, label: rateLabel(plan.name, plan.type, planRate(plan.type, plan.rate)) })),
  ];
}

/** One matching plan is chosen for the seller. */
export const preselectedRetailPlan = (plans: readonly RetailPlan[]) => (plans.length === 1 ? plans[0] : undefined);

export type RetailLineInput = {
  newId: string;
  variant: VariantForSale;
  supplierId: string | null;
  plan?: RetailPlan | null;
  quantity: number;
  isGift: boolean;
  /** The typed price when "Elegir precio personalizado" is on. */
  customPrice?: unknown;
};

/** The typed price (never below 0), else the chosen supplier's price, else the first price, else 0. */
export function retailBasePrice({ variant, supplierId, customPrice }: Pick<RetailLineInput, 'variant' | 'supplierId' | 'customPrice'>): number {
  const record = supplierPrice(variant.prices, supplierId);
  if (customPrice !== undefined && customPrice !== null && canChooseCustomPrice(record)) return Math.max(0, parseMoney(customPrice));
  return parseApiAmount((record ?? variant.prices[0])?.basePrice);
}

export function buildRetailLine(input: RetailLineInput): OrderItem {
  const { variant, plan } = input;
  const basePrice = retailBasePrice(input);
  const rate = plan ? planRate(plan.type, plan.rate) : null;
  const unitPrice = priceWithPlan(basePrice, plan?.type, rate);
  const record = supplierPrice(variant.prices, input.supplierId);
  return newCountedLine(
    lineIdentity(input.newId, variant, input.supplierId),
    {
      baseCost: parseApiAmount(record?.finalCost),
      basePrice,
      hasCustomPrice: input.customPrice !== undefined && input.customPrice !== null && canChooseCustomPrice(record),
      planId: plan?.id ?? null,
      planRate: rate,
      planType: plan?.type ?? null,
      planNetValue: rate === null ? null : (basePrice * rate) / 100,
      priceWithPlan: unitPrice,
    },
    input.quantity,
    input.isGift,
    true,
  );
}

export function lineIdentity(newId: string, variant: VariantForSale, supplierId: string | null): LineIdentity {
  return {
    newId,
    warehouseId: variant.warehouseId,
    productId: variant.productId,
    variantId: variant.variantId,
    combinationString: variant.combinationString,
    inventoryId: variant.inventoryId,
    supplierId,
  };
}
