// The price record of one product variant for one supplier ("pricing_prices")
// and the entries of its cost scheme.

import type { MoneyInput } from '@/lib/format/money';

/** A discount before taxes (`withTaxes` false) or after taxes (`withTaxes` true). */
export type DiscountEntry = {
  id: string;
  type: 'discount';
  name: string;
  percentage: number;
  withTaxes: boolean;
  /** The stage it belongs to; every discount of a group is taken on the same base. */
  group: number;
  isExtra: false;
  extraId: null;
};

/** Every tax carries the tax stage's number and is added on one base. */
export type TaxEntry = {
  id: string;
  type: 'tax';
  name: string;
  percentage: number;
  withTaxes: false;
  group: number;
  isExtra: false;
  extraId: null;
};

/** A tax of an extra discount only: it raises what that discount takes off. */
export type ExtraTax = { id: string; percentage: number; name: string };

/**
 * A discount the supplier grants on a chosen stage. Its `group` only groups
 * extras together; `baseGroup` names the stage it is taken on (0 = the base
 * cost) and `baseCost` holds that stage's amount as text ("900,00").
 */
export type ExtraDiscountEntry = {
  id: string;
  type: 'discount';
  name: string;
  percentage: number;
  withTaxes: false;
  group: number;
  /** Stored records may hold other entries in the list; only `true` ones are extras. */
  isExtra: boolean;
  baseCost: MoneyInput;
  baseGroup: number;
  taxes: ExtraTax[];
};

/** What the cost chain is computed from. */
export type CostScheme = {
  /** A number from the back office or a typed text ("1.000,00"). */
  baseCost: MoneyInput;
  appliedDiscounts: DiscountEntry[];
  appliedTaxes: TaxEntry[];
  appliedExtraDiscounts: ExtraDiscountEntry[];
};

/** The scheme plus the two margins (percentages: 10 means 10 %). */
export type PricedScheme = CostScheme & {
  profitMargin?: number | string | null;
  wholesalerProfitMargin?: number | string | null;
};

/** The three lists a scheme edit works on, whatever record holds them. */
export type SchemeLists = Pick<CostScheme, 'appliedDiscounts' | 'appliedTaxes' | 'appliedExtraDiscounts'>;

export type Price = PricedScheme & {
  id: string;
  businessId: string;
  productId: string;
  variantId: string;
  supplierId: string;
  brandId?: string | null;
  categoryId?: string | null;
  categoryParentId?: string | null;
  categoryRootId?: string | null;
  combinationString?: string | null;
  isActive: boolean;
  currencyType?: string | null;
  createdAt?: string;
  updatedAt?: string;
  updatedBy?: string | null;
  costWithDiscountsWithoutTaxes?: number;
  costWithTaxes?: number;
  costWithDiscountsWithTaxes?: number;
  extraDiscountsValue?: number;
  finalCost?: number;
  basePrice?: number;
  netProfit?: number;
  wholesalerNetProfit?: number;
  wholesalerFinalPrice?: number;
  rel_supplier?: { id: string; name: string } | null;
};

/** A scheme with nothing in it, on a base cost. */
export function emptyScheme(baseCost: MoneyInput = 0): CostScheme {
  return { baseCost, appliedDiscounts: [], appliedTaxes: [], appliedExtraDiscounts: [] };
}
