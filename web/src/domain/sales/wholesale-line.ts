// A counted line for a wholesale client: wholesale plans raise the final
// cost, by variant and supplier or by brand.

import { parseApiAmount, parseMoney, toCents } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import type { Option } from '@/lib/enums';
import { newCountedLine } from './counted-line';
import type { OrderItem } from './order-lines';
import type { WholesalePlan } from './pricing-records';
import { rateLabel } from './rate-label';
import type { VariantForSale } from './retail-line';
import { lineIdentity, noPlan, supplierPrice } from './retail-line';

export type WholesaleChoice = { variantId: string; supplierId: string | null; brandId?: string | null };

export type WholesalePlansFor = { byVariant: WholesalePlan[]; byBrand: WholesalePlan[] };

const variantEntry = (plan: WholesalePlan, { variantId, supplierId }: WholesaleChoice) =>
  (plan.price_wholesaler_plan_variants ?? []).find((entry) => entry.variantId === variantId && entry.supplierId === supplierId);

/** The client's active plans that name this variant and supplier, and those that name the product's brand. */
export function wholesalePlansFor(plans: readonly WholesalePlan[], buyerId: string | undefined, choice: WholesaleChoice): WholesalePlansFor {
  const mine = plans.filter((plan) => plan.isActive && (plan.price_wholesaler_plan_buyers ?? []).some((link) => link.buyerId === buyerId));
  const byVariant = mine.filter((plan) => variantEntry(plan, choice));
  const byBrand = mine.filter(
    (plan) => !byVariant.includes(plan) && !!choice.brandId && (plan.price_wholesaler_plan_brands ?? []).some((link) => link.brandId === choice.brandId),
  );
  return { byVariant, byBrand };
}

/** The variant entry's own rate for this supplier, else the plan's. */
export function wholesaleRate(plan: WholesalePlan, choice: WholesaleChoice): number {
  return parsePercent(variantEntry(plan, choice)?.rate ?? plan.rate);
}

export function wholesalePlanOptions(plans: WholesalePlansFor, choice: WholesaleChoice): Option[] {
  return [
    { value: noPlan, label: 'Sin plan de precios' },
    ...plans.byBrand.map((plan) => ({ value: plan.id, label: rateLabel(`${plan.name} (por marca)`, 'increment', wholesaleRate(plan, choice)) })),
    ...plans.byVariant.map((plan) => ({ value: plan.id, label: rateLabel(plan.name, 'increment', wholesaleRate(plan, choice)) })),
  ];
}

/** None when both kinds qualify; else the single variant plan; else the single brand plan. */
export function preselectedWholesalePlan({ byVariant, byBrand }: WholesalePlansFor): WholesalePlan | undefined {
  if (byVariant.length && byBrand.length) return undefined;
  if (byVariant.length === 1) return byVariant[0];
  if (!byVariant.length && byBrand.length === 1) return byBrand[0];
  return undefined;
}

export type WholesaleLineInput = {
  newId: string;
  variant: VariantForSale;
  supplierId: string | null;
  plan?: WholesalePlan | null;
  quantity: number;
  isGift: boolean;
  customPrice?: unknown;
};

export function buildWholesaleLine(input: WholesaleLineInput): OrderItem {
  const { variant, plan } = input;
  const record = supplierPrice(variant.prices, input.supplierId);
  const finalCost = parseApiAmount(record?.finalCost);
  const typed = input.customPrice !== undefined && input.customPrice !== null;
  const wholesalePrice = parseApiAmount(record?.wholesalerFinalPrice);
  // Without a wholesale price the retail price stands in, and the line says so.
  const fromRetail = !typed && toCents(wholesalePrice) === 0;
  const withoutPlan = typed ? Math.max(0, parseMoney(input.customPrice)) : fromRetail ? parseApiAmount(record?.basePrice) : wholesalePrice;
  const choice = { variantId: variant.variantId, supplierId: input.supplierId, brandId: variant.brandId };
  const rate = plan ? wholesaleRate(plan, choice) : null;
  const unitPrice = rate === null ? withoutPlan : finalCost * (1 + rate / 100);
  return newCountedLine(
    lineIdentity(input.newId, variant, input.supplierId),
    {
      baseCost: finalCost,
      basePrice: withoutPlan,
      hasCustomPrice: typed || fromRetail,
      planId: plan?.id ?? null,
      planRate: rate,
      planType: plan ? 'increment' : null,
      planNetValue: rate === null ? null : (finalCost * rate) / 100,
      priceWithPlan: unitPrice,
    },
    input.quantity,
    input.isGift,
    true,
  );
}
