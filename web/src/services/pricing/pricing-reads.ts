// The business's pricing rules as the sale and pricing screens read them:
// retail lists and plans, wholesale plans, payment methods and the master
// payment types. Fresh for a minute: they change rarely, and every sale
// screen reads them.

import type { CheckoutFee, RetailList, RetailPlan, WholesalePlan } from '@/domain/sales/pricing-records';
import { queryKeys } from '@/lib/query-keys';
import type { ListArgs } from '../catalog/catalog-lists';
import type { RecordShape } from '@/lib/answers/record-shape';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection } from '../graphql/read-selection';

/** Lists, plans and payment methods are known by their names: one without it is no row of theirs. */
const named: RecordShape = { required: ['id', 'name'] };

export const pricingStaleTime = 60_000;

/** A client as the rules list it: name, type and where it lives. */
const buyerOfRule = 'rel_buyer { id name lastName avatar identificationNumber buyers_addresses { id street streetNumber city state postalCode } }';

export const retailListFields = [
  'id', 'businessId', 'name', 'type', 'rate', 'isActive', 'createdAt', 'createdBy', 'updatedAt',
  `price_list_buyers { id listId buyerId createdAt updatedAt ${buyerOfRule} }`,
];

export const retailPlanFields = [
  'id', 'businessId', 'name', 'type', 'rate', 'isActive', 'createdAt', 'createdBy',
  `price_plans_buyers { id planId buyerId createdAt ${buyerOfRule} }`,
  'price_plans_products { id planId productId createdAt rel_product { id image title } }',
];

export const wholesalePlanFields = [
  'id', 'businessId', 'name', 'rate', 'isActive', 'applyToAll', 'createdAt', 'createdBy', 'updatedAt', 'updatedBy',
  `price_wholesaler_plan_buyers { id planId buyerId businessId createdAt ${buyerOfRule} }`,
  'price_wholesaler_plan_variants { id planId variantId supplierId rate businessId createdAt rel_supplier { id name } rel_variant { id combination product { id title } } }',
  'price_wholesaler_plan_brands { id planId brandId businessId createdAt rel_brand { id name imgUrl } }',
];

/** A variant's prices as a wholesale plan takes them: final cost per supplier, and whether both are active. */
export const variantPriceFields = ['rel_prices { id supplierId isActive finalCost rel_supplier { id name isActive deleted } }'];

export const checkoutFeeFields = ['id', 'businessId', 'checkoutFeeMdId', 'name', 'rate', 'icon', 'isElectronic', 'createdAt', 'updatedAt'];

export type MasterCheckoutFee = { id: string; name: string; icon: string | null; createdAt?: string };

const byName = { operator: 'order_by', fieldName: 'name', value: 'asc' } as const;
const newestFirst = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' } as const;

// A rule's buyers, products, variants and brands, each read as a list of records with its own records.
const buyerLinks = { records: { rel_buyer: { lists: { buyers_addresses: null } } } };
const retailListsSelection = shapedSelection('getLists', retailListFields, { ...named, lists: { price_list_buyers: buyerLinks } });
const retailPlansSelection = shapedSelection('getPlans', retailPlanFields, {
  ...named,
  lists: { price_plans_buyers: buyerLinks, price_plans_products: { records: { rel_product: {} } } },
});
const wholesalePlansSelection = shapedSelection('getWholesalerPlans', wholesalePlanFields, {
  ...named,
  lists: {
    price_wholesaler_plan_buyers: buyerLinks,
    price_wholesaler_plan_variants: { records: { rel_supplier: {}, rel_variant: { records: { product: {} } } } },
    price_wholesaler_plan_brands: { records: { rel_brand: {} } },
  },
});
const checkoutFeesSelection = shapedSelection('getCheckoutFees', checkoutFeeFields, named);
const masterCheckoutFeesSelection = shapedSelection('getMasterCheckoutFees', ['id', 'name', 'icon', 'createdAt'], named);

/** Retail lists, by name. */
export function useRetailLists({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<RetailList>({
    queryKey: queryKeys.listas, queryName: 'getLists', tableName: 'pricing_price_lists', fields: retailListsSelection,
    operators: [...operators, byName], hasBusiness: true, hasPagination, enabled, extraKey, staleTime: pricingStaleTime,
  });
}

/** Retail plans, newest first, read whole. */
export function useRetailPlans({ operators = [], enabled, extraKey }: Omit<ListArgs, 'hasPagination'> = {}) {
  return useGraphqlList<RetailPlan>({
    queryKey: queryKeys.planes, queryName: 'getPlans', tableName: 'pricing_price_plans', fields: retailPlansSelection,
    operators: [...operators, newestFirst], hasBusiness: true, hasPagination: false, enabled, extraKey, staleTime: pricingStaleTime,
  });
}

/** Wholesale plans, newest first. */
export function useWholesalePlans({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<WholesalePlan>({
    queryKey: queryKeys.planesMayoristas, queryName: 'getWholesalerPlans', tableName: 'pricing_price_wholesaler_plans', fields: wholesalePlansSelection,
    operators: [...operators, newestFirst], hasBusiness: true, hasPagination, enabled, extraKey, staleTime: pricingStaleTime,
  });
}

/** The business's payment methods and their surcharges. */
export function useCheckoutFees({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<CheckoutFee>({
    queryKey: queryKeys.checkoutFees, queryName: 'getCheckoutFees', tableName: 'pricing_price_checkout_fees', fields: checkoutFeesSelection,
    operators: [...operators, byName], hasBusiness: true, hasPagination, enabled, extraKey, staleTime: pricingStaleTime,
  });
}

/** The master payment-method types, the same for every business. */
export function useMasterCheckoutFees({ enabled }: Pick<ListArgs, 'enabled'> = {}) {
  return useGraphqlList<MasterCheckoutFee>({
    queryKey: queryKeys.masterDataCheckoutFees, queryName: 'getMasterCheckoutFees', tableName: 'masterdata_checkout_fees',
    fields: masterCheckoutFeesSelection, operators: [byName], hasBusiness: false, hasPagination: false, enabled, staleTime: pricingStaleTime,
  });
}
