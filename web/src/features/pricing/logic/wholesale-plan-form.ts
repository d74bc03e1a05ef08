// The wholesale plan form: name, visibility and the plan's rate, its
// wholesale clients, the variants (one entry per supplier price) and the
// brands it covers; what the card lists; what the form posts.

import type { WholesalePlan } from '@/domain/sales/pricing-records';
import { parsePercent, readPercent } from '@/lib/format/percent';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { WholesalePlanBody } from '@/services/pricing/pricing-calls';
import { percentText, requiredText, type RuleMember } from './rate-rule-form';
import { linkedBuyers } from './rule-members';
import { supplierChoices, wholesaleVariantEntries, type VariantPriceRow, type VariantRateChoice, type WholesaleRefusal } from './wholesale-variant';
import { textOf } from '@/lib/format/text';

export type WholesaleBrand = { id: string; name: string };

/** One supplier price of a chosen variant and the rate the plan gives it. */
export type WholesaleSupplierRate = { supplierId: string; supplierName: string; rate: number };

/** A chosen variant with its entries. A stored one stays: the back office keeps it on edit. */
export type WholesaleVariantGroup = {
  variantId: string;
  label: string;
  /** The variant's own rate: the custom one, else the plan's at the time it was added. */
  variantRate: number | null;
  suppliers: WholesaleSupplierRate[];
  stored: boolean;
};

export type WholesalePlanFormValues = {
  name: string;
  isActive: boolean;
  /** As typed: "10", "2,5". */
  rate: string;
  buyers: RuleMember[];
  brands: WholesaleBrand[];
  variants: WholesaleVariantGroup[];
};

export const emptyWholesalePlanForm: WholesalePlanFormValues = { name: '', isActive: true, rate: '', buyers: [], brands: [], variants: [] };

export const rateAboveZeroText = 'El valor debe ser mayor a 0';
export const lastMemberTexts = { buyers: 'No puedes borrar el último cliente del plan.', variants: 'No puedes borrar el último producto del plan.' } as const;

export type WholesalePlanProblems = Partial<Record<'name' | 'rate' | 'buyers' | 'variants', string>>;

/** A name, a rate above 0, at least one client and one product; brands are optional. */
export function wholesalePlanProblems(values: WholesalePlanFormValues): WholesalePlanProblems {
  const problems: WholesalePlanProblems = {};
  if (!values.name.trim()) problems.name = requiredText;
  const rate = readPercent(values.rate);
  if (rate === undefined) problems.rate = requiredText;
  else if (rate <= 0) problems.rate = rateAboveZeroText;
  if (values.buyers.length === 0) problems.buyers = requiredText;
  if (values.variants.length === 0) problems.variants = requiredText;
  return problems;
}

/** Create and edit post the same body; on edit it holds the stored entries and the new ones. */
export function wholesalePlanBody(values: WholesalePlanFormValues): WholesalePlanBody {
  return {
    name: values.name.trim(),
    isActive: values.isActive,
    rate: parsePercent(values.rate, 0),
    buyerIds: values.buyers.map((buyer) => buyer.id),
    brandIds: values.brands.map((brand) => brand.id),
    variants: values.variants.flatMap((group) => group.suppliers.map(({ supplierId, rate }) => ({ variantId: group.variantId, supplierId, rate }))),
  };
}

type LinkedVariant = { id?: string; combination?: string | null; product?: { id?: string; title?: string | null } | null };

/** "Leche entera 1 L - Variante única". */
export function wholesaleVariantTitle(variant: unknown): { title: string; combination: string } {
  const linked = (variant ?? {}) as LinkedVariant;
  return { title: linked.product?.title ?? 'Producto sin nombre', combination: variantLabel(linked.combination) };
}

/** The same rate on every supplier is the variant's rate; mixed rates have none. */
function commonRate(rates: number[]): number | null {
  return rates.length > 0 && rates.every((rate) => rate === rates[0]) ? rates[0]! : null;
}

export function storedVariantGroups(plan: WholesalePlan): WholesaleVariantGroup[] {
  const groups = new Map<string, WholesaleVariantGroup>();
  for (const entry of plan.price_wholesaler_plan_variants ?? []) {
    let group = groups.get(entry.variantId);
    if (!group) {
      const { title, combination } = wholesaleVariantTitle(entry.rel_variant);
      group = { variantId: entry.variantId, label: `${title} - ${combination}`, variantRate: null, suppliers: [], stored: true };
      groups.set(entry.variantId, group);
    }
    group.suppliers.push({ supplierId: entry.supplierId, supplierName: entry.rel_supplier?.name ?? 'Proveedor', rate: parsePercent(entry.rate, 0) });
  }
  return [...groups.values()].map((group) => ({ ...group, variantRate: commonRate(group.suppliers.map((supplier) => supplier.rate)) }));
}

export function planBrands(plan: WholesalePlan): WholesaleBrand[] {
  return (plan.price_wholesaler_plan_brands ?? []).map((link) => ({ id: link.brandId, name: (link.rel_brand as { name?: string } | undefined)?.name ?? 'Marca' }));
}

export function wholesalePlanValues(plan: WholesalePlan): WholesalePlanFormValues {
  return {
    name: textOf(plan.name),
    isActive: plan.isActive,
    rate: percentText(plan.rate),
    buyers: linkedBuyers(plan.price_wholesaler_plan_buyers),
    brands: planBrands(plan),
    variants: storedVariantGroups(plan),
  };
}

/** The card's products: one row per (variant, supplier), by product title and combination. */
export function wholesaleCardProducts(plan: WholesalePlan): { key: string; text: string; rate: number }[] {
  return (plan.price_wholesaler_plan_variants ?? [])
    .map((entry) => ({ entry, ...wholesaleVariantTitle(entry.rel_variant) }))
    .sort((a, b) => textOf(a.title).localeCompare(textOf(b.title), 'es') || textOf(a.combination).localeCompare(textOf(b.combination), 'es'))
    .map(({ entry, title, combination }) => ({
      key: `${entry.variantId}|${entry.supplierId}`,
      text: `${title} - ${combination} - Proveedor: ${entry.rel_supplier?.name ?? 'Proveedor'}`,
      rate: parsePercent(entry.rate, 0),
    }));
}

/**
 * Takes one client or variant out of the form. A plan keeps at least one of
 * each, and a stored variant stays (the back office keeps it on edit).
 */
export function withoutMember(values: WholesalePlanFormValues, what: 'buyers' | 'variants' | 'brands', id: string): { values: WholesalePlanFormValues } | { refusal: string } {
  if (what === 'brands') return { values: { ...values, brands: values.brands.filter((brand) => brand.id !== id) } };
  if (what === 'buyers') {
    if (values.buyers.length <= 1) return { refusal: lastMemberTexts.buyers };
    return { values: { ...values, buyers: values.buyers.filter((buyer) => buyer.id !== id) } };
  }
  if (values.variants.length <= 1) return { refusal: lastMemberTexts.variants };
  return { values: { ...values, variants: values.variants.filter((group) => group.stored || group.variantId !== id) } };
}

/** A variant as the products tab found it. */
export type FoundVariant = { id: string; combination: string; product: { id: string; title: string }; rel_prices?: VariantPriceRow[] | null };

/** "Agregar": the variant joins the plan with one entry per supplier price, or the refusal says why not. */
export function addVariant(values: WholesalePlanFormValues, variant: FoundVariant, prices: readonly VariantPriceRow[], choice: VariantRateChoice): { values: WholesalePlanFormValues } | { refusal: WholesaleRefusal } {
  const result = wholesaleVariantEntries({
    variantId: variant.id,
    heldVariantIds: values.variants.map((group) => group.variantId),
    planRate: values.rate,
    useCustomRate: choice.useCustomRate,
    suppliers: supplierChoices(prices, choice),
  });
  if ('refusal' in result) return result;
  const names = new Map(prices.map((row) => [row.supplierId, row.rel_supplier?.name ?? 'Proveedor']));
  const { title, combination } = wholesaleVariantTitle(variant);
  const group: WholesaleVariantGroup = {
    variantId: variant.id,
    label: `${title} - ${combination}`,
    variantRate: (choice.useCustomRate ? readPercent(choice.customRate) : readPercent(values.rate)) ?? null,
    suppliers: result.entries.map((entry) => ({ supplierId: entry.supplierId, supplierName: names.get(entry.supplierId) ?? 'Proveedor', rate: entry.rate })),
    stored: false,
  };
  return { values: { ...values, variants: [...values.variants, group] } };
}
