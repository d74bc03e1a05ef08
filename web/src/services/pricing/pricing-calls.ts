// The core service's writes of pricing rules. A 2xx answer that says
// isFailure is a failure like any other; the screens name its code through
// `errorCodeOf` (errorCode, else code, else "UNKNOWN_ERROR").

import type { PlanType } from '@/domain/sales/order-lines';
import { coreApiClient, unlessFailure } from '../core-api-client';

const id = (value: string) => encodeURIComponent(value);

export const pricingPaths = {
  list: (listId?: string) => (listId ? `/pricing/price-list/${id(listId)}` : '/pricing/price-list'),
  plan: (planId?: string) => (planId ? `/pricing/price-plan/${id(planId)}` : '/pricing/price-plan'),
  planBuyers: (planId: string) => `/pricing/price-plan/${id(planId)}/buyers`,
  planProducts: (planId: string) => `/pricing/price-plan/${id(planId)}/products`,
  planBuyer: (planId: string, buyerId: string) => `/pricing/price-plan/${id(planId)}/buyers/${id(buyerId)}`,
  planProduct: (planId: string, productId: string) => `/pricing/price-plan/${id(planId)}/products/${id(productId)}`,
  wholesalePlan: (planId?: string) => (planId ? `/pricing/price-wholesaler-plan/${id(planId)}` : '/pricing/price-wholesaler-plan'),
  checkoutFee: (feeId?: string) => (feeId ? `/pricing/checkout-fees/${id(feeId)}` : '/pricing/checkout-fees'),
};

export type RateRuleBody = { name: string; isActive: boolean; type: PlanType; rate: number };
export type RetailListBody = RateRuleBody & { buyers: string[] };
export type RetailPlanBody = RateRuleBody & { buyers: string[]; products: string[] };
export type WholesaleVariantEntry = { variantId: string; supplierId: string; rate: number };
export type WholesalePlanBody = { name: string; isActive: boolean; rate: number; buyerIds: string[]; brandIds: string[]; variants: WholesaleVariantEntry[] };
export type CheckoutFeeBody = { name: string; rate: number; icon: string; isElectronic: boolean; checkoutFeeMdId: string };

async function send(method: 'post' | 'put', path: string, body: unknown): Promise<unknown> {
  const answer = await coreApiClient[method](path, body);
  return unlessFailure(answer.data);
}

async function remove(path: string): Promise<unknown> {
  const answer = await coreApiClient.delete(path);
  return unlessFailure(answer.data);
}

export const createRetailList = (body: RetailListBody) => send('post', pricingPaths.list(), body);
export const updateRetailList = (listId: string, body: RetailListBody) => send('put', pricingPaths.list(listId), body);
/** The enable/disable switch: the rule as stored, with the other state. */
export const toggleRetailList = (list: { id: string } & RateRuleBody) =>
  send('put', pricingPaths.list(list.id), { id: list.id, name: list.name, isActive: !list.isActive, type: list.type, rate: list.rate });

export const createRetailPlan = (body: RetailPlanBody) => send('post', pricingPaths.plan(), body);
export const updateRetailPlan = (planId: string, body: RateRuleBody) => send('put', pricingPaths.plan(planId), body);
export const toggleRetailPlan = (plan: { id: string } & RateRuleBody) =>
  send('put', pricingPaths.plan(plan.id), { id: plan.id, name: plan.name, isActive: !plan.isActive, type: plan.type, rate: plan.rate });
/** Only the newly chosen ids: the plan keeps the ones it has. */
export const addPlanBuyers = (planId: string, buyers: string[]) => send('put', pricingPaths.planBuyers(planId), { buyers });
export const addPlanProducts = (planId: string, products: string[]) => send('put', pricingPaths.planProducts(planId), { products });
export const removePlanBuyer = (planId: string, buyerId: string) => remove(pricingPaths.planBuyer(planId, buyerId));
export const removePlanProduct = (planId: string, productId: string) => remove(pricingPaths.planProduct(planId, productId));

export const createWholesalePlan = (body: WholesalePlanBody) => send('post', pricingPaths.wholesalePlan(), body);
export const updateWholesalePlan = (planId: string, body: WholesalePlanBody) => send('put', pricingPaths.wholesalePlan(planId), body);
/** The wholesale switch sends only name and state. */
export const toggleWholesalePlan = (plan: { id: string; name: string; isActive: boolean }) =>
  send('put', pricingPaths.wholesalePlan(plan.id), { name: plan.name, isActive: !plan.isActive });

export const createCheckoutFee = (body: CheckoutFeeBody) => send('post', pricingPaths.checkoutFee(), body);
/** The payment type stays; `isElectronic` follows it and is not sent again. */
export const updateCheckoutFee = (feeId: string, body: Omit<CheckoutFeeBody, 'isElectronic'>) => send('put', pricingPaths.checkoutFee(feeId), body);
export const deleteCheckoutFee = (feeId: string) => remove(pricingPaths.checkoutFee(feeId));
