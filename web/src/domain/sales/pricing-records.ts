// The business's rules that change what a client pays: retail lists and
// plans, wholesale plans and payment methods with a surcharge, as read from
// the back office ("pricing_price_lists", "pricing_price_plans",
// "pricing_price_wholesaler_plans", "pricing_price_checkout_fees").

import type { PlanType } from './order-lines';

type Stamped = { createdAt?: string; updatedAt?: string };

export type BuyerLink = Stamped & { id?: string; buyerId: string; rel_buyer?: unknown };

/** A percentage up or down for chosen retail clients. */
type RetailRate = Stamped & {
  id: string;
  businessId?: string;
  name: string;
  type: PlanType;
  /** Percentage. */
  rate: number | string;
  isActive: boolean;
  createdBy?: string;
};

/** On every product. */
export type RetailList = RetailRate & {
  price_list_buyers?: (BuyerLink & { listId?: string })[] | null;
};

/** On chosen products. */
export type RetailPlan = RetailRate & {
  price_plans_buyers?: (BuyerLink & { planId?: string })[] | null;
  price_plans_products?: { id?: string; planId?: string; productId: string; createdAt?: string; rel_product?: { id: string; image?: string; title?: string } }[] | null;
};

export type WholesalePlanVariant = {
  id?: string;
  planId?: string;
  variantId: string;
  supplierId: string;
  rate: number | string;
  businessId?: string;
  createdAt?: string;
  rel_supplier?: { id: string; name: string };
  rel_variant?: unknown;
};

/** Always raises the final cost. */
export type WholesalePlan = Stamped & {
  id: string;
  businessId?: string;
  name: string;
  rate: number | string;
  isActive: boolean;
  applyToAll?: boolean;
  createdBy?: string;
  updatedBy?: string;
  price_wholesaler_plan_buyers?: (BuyerLink & { planId?: string; businessId?: string })[] | null;
  price_wholesaler_plan_variants?: WholesalePlanVariant[] | null;
  price_wholesaler_plan_brands?: { id?: string; planId?: string; brandId: string; businessId?: string; createdAt?: string; rel_brand?: unknown }[] | null;
};

/** A payment method of the business and its surcharge. */
export type CheckoutFee = Stamped & {
  id: string;
  businessId?: string;
  /** The master payment-method type. */
  checkoutFeeMdId: string | null;
  name: string;
  /** Surcharge percentage. */
  rate: number | string;
  icon?: string;
  isElectronic?: boolean;
};

/**
 * The fields of a supplier's price record the order lines read (the record
 * itself is the price cost model's; these are its computed results).
 */
export type LinePriceRecord = {
  id?: string;
  supplierId: string;
  isActive?: boolean;
  baseCost: number | string;
  finalCost: number | string;
  basePrice: number | string;
  wholesalerFinalPrice: number | string;
};
