// How a sale card prices a counted line for its client: the retail plans that
// list the client and the product, the wholesale plans of a wholesale client,
// or no plan at all (the counter, the returns); a typed base price; a gift;
// and, when an order is edited, an individual discount and a typed final
// price. The line is built by the retail or wholesale builder, so what the
// card shows is what the order will hold.

import type { Option } from '@/lib/enums';
import { setCustomFinalPrice, setIndividualDiscount } from './line-edits';
import type { OrderItem } from './order-lines';
import type { RetailPlan, WholesalePlan } from './pricing-records';
import { buildRetailLine, noPlan, preselectedRetailPlan, retailPlanOptions, retailPlansFor, type VariantForSale } from './retail-line';
import { buildWholesaleLine, preselectedWholesalePlan, wholesalePlanOptions, wholesalePlansFor } from './wholesale-line';

export type CardPlans =
  /** The plans that list this client and this product (`retailPlansFor`). */
  | { kind: 'retail'; plans: readonly RetailPlan[] }
  /** Every wholesale plan; those of this client, variant, supplier or brand are picked here. */
  | { kind: 'wholesale'; plans: readonly WholesalePlan[]; buyerId: string | undefined };

/** A wholesale client gets every wholesale plan (the card picks its own); any other client the retail plans that list it and the product. */
export function cardPlansFor(client: { buyerId?: string; buyerType?: string }, productId: string, retail: readonly RetailPlan[], wholesale: readonly WholesalePlan[]): CardPlans {
  if (client.buyerType === 'wholesaler') return { kind: 'wholesale', plans: wholesale, buyerId: client.buyerId };
  return { kind: 'retail', plans: retailPlansFor(retail, client.buyerId, productId) };
}

export type CardPriceChoice = {
  supplierId: string | null;
  quantity: number;
  isGift: boolean;
  /** The seller's plan; undefined while the card keeps the preselection. */
  planId?: string;
  /** The typed base price while "Elegir precio personalizado" is on. */
  customPrice?: string;
  /** "Descuento individual" in percent (order edits). */
  discount?: string;
  /** The typed final price while "Precio personalizado" is on (order edits). */
  customFinalPrice?: string;
};

export type CardPlanChoices = { options: Option[]; preselected: string };

/** The plan options for the chosen supplier and the one preselected ("" = none). */
export function cardPlanChoices(plans: CardPlans | undefined, variant: VariantForSale, supplierId: string | null): CardPlanChoices {
  if (!plans) return { options: [], preselected: noPlan };
  if (plans.kind === 'retail') return { options: retailPlanOptions(plans.plans), preselected: preselectedRetailPlan(plans.plans)?.id ?? noPlan };
  const choice = { variantId: variant.variantId, supplierId, brandId: variant.brandId };
  const offered = wholesalePlansFor(plans.plans, plans.buyerId, choice);
  return { options: wholesalePlanOptions(offered, choice), preselected: preselectedWholesalePlan(offered)?.id ?? noPlan };
}

/** The seller's plan while it is still offered (a supplier change can take it away), else the preselection. */
export function chosenPlanId(plans: CardPlans | undefined, variant: VariantForSale, choice: CardPriceChoice): string {
  const { options, preselected } = cardPlanChoices(plans, variant, choice.supplierId);
  if (choice.planId !== undefined && options.some((option) => option.value === choice.planId)) return choice.planId;
  return preselected;
}

export function cardLine(newId: string, variant: VariantForSale, choice: CardPriceChoice, plans?: CardPlans): OrderItem {
  const planId = chosenPlanId(plans, variant, choice);
  const common = { newId, variant, supplierId: choice.supplierId, quantity: choice.quantity, isGift: choice.isGift, customPrice: choice.customPrice };
  const line =
    plans?.kind === 'wholesale'
      ? buildWholesaleLine({ ...common, plan: plans.plans.find((plan) => plan.id === planId) ?? null })
      : buildRetailLine({ ...common, plan: plans?.plans.find((plan) => plan.id === planId) ?? null });
  const discounted = choice.discount !== undefined && choice.discount.trim() !== '' ? setIndividualDiscount(line, choice.discount) : line;
  return choice.customFinalPrice !== undefined ? setCustomFinalPrice(discounted, choice.customFinalPrice) : discounted;
}
