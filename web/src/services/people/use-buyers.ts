// The client list: clients linked to the current business and active there,
// read without the plain business filter (a client may belong to several
// businesses; its link says which).

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { buyerSelection, type Buyer } from './buyer';

export type BuyersArgs = { operators?: readonly Operator[]; extraKey?: readonly unknown[]; hasPagination?: boolean; enabled?: boolean };

/** Active in this business, for the rows; the count asks only for the business link. */
export const buyerListOperators: readonly Operator[] = [
  { operator: 'customWhere', fieldName: 'buyer_businesses', variableValue: 'businessId: {_eq: $businessId}, isActive: {_eq: true}' },
  { operator: 'customWhereAggregate', fieldName: 'buyer_businesses', variableValue: 'businessId: {_eq: $businessId}' },
];

/**
 * Every client but the walk-in one. The debtors page and the home's debts tab
 * read their clients with it under one key (`debtorsKey`), so either screen
 * finds the other's answer in the cache and it is the same list.
 */
export const notWalkIn: readonly Operator[] = whereBoth('isDefault', '_eq', '$isDefault', false, 'Boolean');
export const debtorsKey = ['debtors'] as const;

export function useBuyers({ operators = [], extraKey = [], hasPagination = true, enabled }: BuyersArgs = {}) {
  return useGraphqlList<Buyer>({
    queryKey: queryKeys.buyers,
    queryName: 'getBuyers',
    tableName: 'people_buyers',
    fields: buyerSelection,
    operators: [...buyerListOperators, ...operators],
    hasBusiness: false,
    hasPagination,
    extraKey,
    enabled,
  });
}
