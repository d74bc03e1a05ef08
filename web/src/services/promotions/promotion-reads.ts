// Coupons and offers as the promotion and sale screens read them: the paged
// lists with their filters, the offers in force and the look-up of a coupon
// by the exact code a cashier types. Typed texts travel as variables.

import { useNavigate } from 'react-router';
import { offersInForce } from '@/domain/promotions/in-force';
import type { Coupon, Offer } from '@/domain/promotions/promotion';
import { queryKeys } from '@/lib/query-keys';
import { useBusinessId } from '../session/auth-store';
import { graphqlStringList, whereBoth, type Operator } from '../graphql/query-params';
import { timestampRangeOperators, type TimestampRange } from '../graphql/range-conditions';
import type { RecordShape } from '@/lib/answers/record-shape';
import { fetchGraphql, graphqlCallArgs, rowsOf, useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection } from '../graphql/read-selection';

/** Coupons and offers are known by their names: one without it is no row of theirs. */
const named: RecordShape = { required: ['id', 'name'] };

export type PromotionKindName = 'coupon' | 'offer';

const coveredVariants = (field: string) => `${field} { variantId variant { id combination product { id title } } }`;

export const offerFields = [
  'id', 'businessId', 'name', 'discountType', 'configuration', 'isActive', 'deleted', 'deadline', 'limitQuantity', 'remainingQuantity',
  'isAllVariants', 'createdAt', 'updatedAt', coveredVariants('offers_variants'),
];

export const couponFields = [
  ...offerFields.filter((field) => !field.startsWith('offers_variants')),
  'code', 'isAllBuyer', 'applyingBuyersIds', 'usedBuyersIds', coveredVariants('coupons_variants'),
  'coupons_buyers_applyings { buyerId rel_buyer { id name lastName } }',
];

const tables = { coupon: 'coupon_coupons', offer: 'coupon_offers' } as const;

export type PromotionFilters = {
  name?: string;
  code?: string;
  id?: string;
  kinds?: readonly string[];
  buyerIds?: readonly string[];
  deadline?: TimestampRange;
  createdAt?: TimestampRange;
};

const contains = (field: string, text: string | undefined): Operator[] => {
  const typed = text?.trim();
  return typed ? whereBoth(field, '_ilike', `$${field}Contains`, `%${typed}%`, 'String') : [];
};

/** The list's conditions, on its rows and its count alike; deleted ones never show. */
export function promotionFilterOperators(kind: PromotionKindName, filters: PromotionFilters = {}): Operator[] {
  const operators: Operator[] = [
    ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
    ...contains('name', filters.name),
    ...contains('id', filters.id),
    ...timestampRangeOperators('deadline', filters.deadline ?? {}),
    ...timestampRangeOperators('createdAt', filters.createdAt ?? {}),
  ];
  if (kind === 'coupon') operators.push(...contains('code', filters.code));
  if (filters.kinds?.length) operators.push(...whereBoth('discountType', '_in', '$discountTypes', [...filters.kinds], '[String!]'));
  if (kind === 'coupon' && filters.buyerIds?.length) {
    const condition = `buyerId: {_in: ${graphqlStringList(filters.buyerIds)}}`;
    operators.push(
      { operator: 'customWhere', fieldName: 'coupons_buyers_applyings', variableValue: condition },
      { operator: 'customWhereAggregate', fieldName: 'coupons_buyers_applyings', variableValue: condition },
    );
  }
  return operators;
}

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

// The variants a promotion covers and the buyers a coupon is for, each a list of records with its own records.
const covered = { records: { variant: { records: { product: {} } } } };
const couponsSelection = shapedSelection('getCoupons', couponFields, {
  ...named,
  lists: { coupons_variants: covered, coupons_buyers_applyings: { records: { rel_buyer: {} } } },
});
const offersSelection = shapedSelection('getOffers', offerFields, { ...named, lists: { offers_variants: covered } });

export function useCoupons(filters: PromotionFilters = {}, { enabled }: { enabled?: boolean } = {}) {
  return useGraphqlList<Coupon>({
    queryKey: queryKeys.coupons, queryName: 'getCoupons', tableName: tables.coupon, fields: couponsSelection,
    operators: [...promotionFilterOperators('coupon', filters), newestFirst], hasBusiness: true, hasPagination: true,
    extraKey: [filters], enabled,
  });
}

export function useOffers(filters: PromotionFilters = {}, { enabled }: { enabled?: boolean } = {}) {
  return useGraphqlList<Offer>({
    queryKey: queryKeys.offers, queryName: 'getOffers', tableName: tables.offer, fields: offersSelection,
    operators: [...promotionFilterOperators('offer', filters), newestFirst], hasBusiness: true, hasPagination: true,
    extraKey: [filters], enabled,
  });
}

/** The offers a new order starts with: active, not deleted, not past their day. */
export function useOffersInForce({ enabled }: { enabled?: boolean } = {}) {
  const list = useGraphqlList<Offer>({
    queryKey: queryKeys.offers, queryName: 'getOffers', tableName: tables.offer, fields: offersSelection,
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean')],
    hasBusiness: true, hasPagination: false, extraKey: ['inForce'], enabled,
  });
  return { ...list, offers: offersInForce(list.items, new Date()) };
}

/** The coupon the typed code names exactly (not deleted), or undefined. */
export function useCouponByCode() {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return async (code: string): Promise<Coupon | undefined> => {
    const typed = code.trim();
    if (!typed) return undefined;
    const read = {
      queryName: 'getCouponByCode', tableName: tables.coupon, fields: couponsSelection, hasBusiness: true, hasPagination: false,
      operators: [...whereBoth('code', '_eq', '$code', typed, 'String'), ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean')],
    };
    const data = await fetchGraphql(graphqlCallArgs(read, businessId, 1, 0), navigate);
    return rowsOf<Coupon>(data, tables.coupon)[0];
  };
}
