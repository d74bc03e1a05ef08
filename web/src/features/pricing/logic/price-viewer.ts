// What a chosen client pays for a variant on "/precios/listas-de-precios":
// the price of the product's priority-1 supplier, changed by the client's
// retail plan or list, or for a wholesale client by a wholesale plan, and
// the same with a payment method's surcharge. New amounts in whole cents,
// rounded once, half up.

import type { Price } from '@/domain/pricing/price';
import type { PlanType } from '@/domain/sales/order-lines';
import type { RetailList, RetailPlan, WholesalePlan } from '@/domain/sales/pricing-records';
import { wholesalePlansFor, wholesaleRate } from '@/domain/sales/wholesale-line';
import { parseApiAmount, toCents } from '@/lib/format/money';
import { formatFixed, formatNumber, NO_FIGURE } from '@/lib/format/numbers';
import { clampPercent, parsePercent } from '@/lib/format/percent';
import { raiseByPercent } from './money-steps';

export type ViewerSupplierLink = { supplierId: string; priority?: number | null };
export type ViewerInventory = { availableStock?: unknown };
export type ViewerVariant = { id: string; combination?: string | null; rel_prices?: Price[] | null; rel_inventories?: ViewerInventory[] | null };
export type ViewerProduct = { id: string; brandId?: string | null; products_suppliers?: ViewerSupplierLink[] | null };

export type ViewerFigures = { hasPrices: boolean; price: number; finalCost: number; wholesalerPrice: number; stock: number; supplierId: string | null };

/** The supplier of priority 1, else none. */
export function prioritySupplierId(product: ViewerProduct): string | null {
  return (product.products_suppliers ?? []).find((link) => Number(link.priority) === 1)?.supplierId ?? null;
}

/** The row's figures: the priority-1 supplier's price; none of it (0) without that price. */
export function viewerFigures(product: ViewerProduct, variant: ViewerVariant): ViewerFigures {
  const prices = variant.rel_prices ?? [];
  const supplierId = prioritySupplierId(product);
  const own = supplierId ? prices.find((price) => price.supplierId === supplierId) : undefined;
  const stock = (variant.rel_inventories ?? []).reduce((sum, inventory) => sum + (Number(inventory.availableStock) || 0), 0);
  return {
    hasPrices: prices.length > 0,
    price: parseApiAmount(own?.basePrice),
    finalCost: parseApiAmount(own?.finalCost),
    wholesalerPrice: parseApiAmount(own?.wholesalerFinalPrice),
    stock,
    supplierId,
  };
}

/** An amount moved by a rule's percentage: down for a discount (at most the whole), up for an increment. */
export function withRule(amount: number, type: PlanType, rate: unknown): number {
  const value = type === 'discount' ? -clampPercent(parsePercent(rate)) : parsePercent(rate);
  return raiseByPercent(toCents(amount), value) / 100;
}

/** A payment method's surcharge on a final price. */
export function withSurcharge(amount: number, rate: unknown): number {
  return raiseByPercent(toCents(amount), parsePercent(rate)) / 100;
}

/** The first active retail plan read that lists both the client and the product. */
export function retailPlanFor(plans: readonly RetailPlan[], buyerId: string, productId: string): RetailPlan | undefined {
  return plans.find(
    (plan) =>
      plan.isActive &&
      (plan.price_plans_buyers ?? []).some((link) => link.buyerId === buyerId) &&
      (plan.price_plans_products ?? []).some((link) => link.productId === productId),
  );
}

export type RetailViewerInput = { price: number; productId: string; buyerId?: string; plans: readonly RetailPlan[]; list?: RetailList; usePlans: boolean };

/** What applies to a retail price: the plan with the switch on (the list is then ignored), else the chosen list. */
export function retailRule({ productId, buyerId, plans, list, usePlans }: Omit<RetailViewerInput, 'price'>): { kind: 'plan'; rule: RetailPlan } | { kind: 'list'; rule: RetailList } | undefined {
  const plan = usePlans && buyerId ? retailPlanFor(plans, buyerId, productId) : undefined;
  if (plan) return { kind: 'plan', rule: plan };
  return list ? { kind: 'list', rule: list } : undefined;
}

export function retailViewerPrice(input: RetailViewerInput): number {
  const applied = retailRule(input);
  return applied ? withRule(input.price, applied.rule.type, applied.rule.rate) : input.price;
}

export type WholesaleViewerInput = {
  figures: Pick<ViewerFigures, 'finalCost' | 'wholesalerPrice'>;
  variantId: string;
  /** The product's priority-1 supplier, else its first one. */
  supplierId: string | null;
  brandId?: string | null;
  buyerId: string;
  plans: readonly WholesalePlan[];
  list?: RetailList;
  usePlans: boolean;
  /** A plan chosen in the price dialog wins. */
  chosenPlan?: WholesalePlan;
};

/** The wholesale plan a row takes: the chosen one, else the first naming the variant and supplier, else the first naming the brand. */
export function wholesalePlanForRow(input: Omit<WholesaleViewerInput, 'figures' | 'list' | 'usePlans'>): WholesalePlan | undefined {
  if (input.chosenPlan) return input.chosenPlan;
  const found = wholesalePlansFor(input.plans, input.buyerId, { variantId: input.variantId, supplierId: input.supplierId, brandId: input.brandId });
  return found.byVariant[0] ?? found.byBrand[0];
}

/** Without plans: the wholesale price with the chosen list; with plans: the final cost raised by the plan's rate. */
export function wholesaleViewerPrice(input: WholesaleViewerInput): number {
  if (!input.usePlans) return input.list ? withRule(input.figures.wholesalerPrice, input.list.type, input.list.rate) : input.figures.wholesalerPrice;
  const plan = wholesalePlanForRow(input);
  if (!plan) return input.figures.finalCost;
  const rate = wholesaleRate(plan, { variantId: input.variantId, supplierId: input.supplierId, brandId: input.brandId });
  return withRule(input.figures.finalCost, 'increment', rate);
}

export type AppliedRule = { type: PlanType; rate: number };

export type PriceDialogRow = {
  priceId: string;
  supplierName: string;
  price: number;
  plan?: AppliedRule;
  priceWithPlan: number;
  list?: AppliedRule;
  finalPrice: number;
};

/** "-10%", "+5%", "---" without one; wholesale rates with two decimals. */
export function ruleText(rule: AppliedRule | undefined, decimals = false): string {
  if (!rule) return '---';
  const rate = decimals ? formatFixed(rule.rate, 2) : formatNumber(rule.rate, 2);
  return rate === NO_FIGURE ? NO_FIGURE : `${rule.type === 'discount' ? '-' : '+'}${rate}%`;
}

const ruleOf = (rule: { type: PlanType; rate: unknown }): AppliedRule => ({ type: rule.type, rate: parsePercent(rule.rate) });

export type DialogInput = {
  prices: readonly Price[];
  productId: string;
  variantId: string;
  brandId?: string | null;
  buyerId?: string;
  wholesale: boolean;
  usePlans: boolean;
  retailPlans: readonly RetailPlan[];
  list?: RetailList;
  /** The wholesale plan chosen in the dialog. */
  wholesalePlan?: WholesalePlan;
};

/** "Información del precio": one row per price of the variant, each from its own figures. */
export function priceDialogRows(input: DialogInput): PriceDialogRow[] {
  return input.prices.map((price) => {
    const supplierName = price.rel_supplier?.name ?? '';
    if (input.wholesale && input.usePlans) {
      const base = parseApiAmount(price.finalCost);
      const plan = input.wholesalePlan;
      const entries = plan?.price_wholesaler_plan_variants ?? [];
      const entry = entries.find((row) => row.variantId === input.variantId && row.supplierId === price.supplierId);
      // A plan that lists variants applies only where it lists this one; one that lists none applies its own rate.
      const rate = !plan ? undefined : entries.length === 0 ? parsePercent(plan.rate) : entry ? parsePercent(entry.rate) : undefined;
      const applied = rate === undefined ? undefined : { type: 'increment' as const, rate };
      const withPlan = applied ? withRule(base, 'increment', applied.rate) : base;
      return { priceId: price.id, supplierName, price: base, plan: applied, priceWithPlan: withPlan, finalPrice: withPlan };
    }
    const base = parseApiAmount(input.wholesale ? price.wholesalerFinalPrice : price.basePrice);
    const plan = !input.wholesale && input.usePlans && input.buyerId ? retailPlanFor(input.retailPlans, input.buyerId, input.productId) : undefined;
    const planRule = plan ? ruleOf(plan) : undefined;
    const withPlan = planRule ? withRule(base, planRule.type, planRule.rate) : base;
    const listRule = !planRule && input.list ? ruleOf(input.list) : undefined;
    const finalPrice = listRule ? withRule(withPlan, listRule.type, listRule.rate) : withPlan;
    return { priceId: price.id, supplierName, price: base, plan: planRule, priceWithPlan: withPlan, list: listRule, finalPrice };
  });
}

/** The wholesale plans the dialog offers: those with an entry for the variant and supplier, else those naming the brand. */
export function qualifyingWholesalePlans(plans: readonly WholesalePlan[], buyerId: string, variantId: string, supplierId: string | null, brandId?: string | null): WholesalePlan[] {
  const found = wholesalePlansFor(plans, buyerId, { variantId, supplierId, brandId });
  return found.byVariant.length ? found.byVariant : found.byBrand;
}
