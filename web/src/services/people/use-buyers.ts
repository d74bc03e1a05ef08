// The client list: clients linked to the current business and active there,
// read without the plain business filter (a client may belong to several
// businesses; its link says which).

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { buyerOwes, buyerSelection, hasDebtFigures, type Buyer } from './buyer';

export type BuyersArgs = { operators?: readonly Operator[]; extraKey?: readonly unknown[]; hasPagination?: boolean; enabled?: boolean; keepRow?: (buyer: Buyer) => boolean };

/** Active in this business, for the rows; the count asks only for the business link. */
export const buyerListOperators: readonly Operator[] = [
  { operator: 'customWhere', fieldName: 'buyer_businesses', variableValue: 'businessId: {_eq: $businessId}, isActive: {_eq: true}' },
  { operator: 'customWhereAggregate', fieldName: 'buyer_businesses', variableValue: 'businessId: {_eq: $businessId}' },
];

const notWalkIn: readonly Operator[] = whereBoth('isDefault', '_eq', '$isDefault', false, 'Boolean');

/**
 * What a debtors' list needs of a client's read: those who owe, and those
 * whose debt sums did not come (counted as left out). The rest, most of a
 * shop's clients, are never kept.
 */
export const owesOrUnknown = (buyer: Buyer): boolean => !hasDebtFigures(buyer) || buyerOwes(buyer);

/**
 * Every client but the walk-in one, kept only when it owes (or its debt is
 * unknown). The debtors page and the home's debts tab read with it under one
 * key, so either screen finds the other's answer in the cache and it is the
 * same list.
 */
export function useDebtorBuyers({ operators = [], extraKey = [] }: Pick<BuyersArgs, 'operators' | 'extraKey'> = {}) {
  return useBuyers({ operators: [...notWalkIn, ...operators], extraKey: ['debtors', ...extraKey], hasPagination: false, keepRow: owesOrUnknown });
}

export function useBuyers({ operators = [], extraKey = [], hasPagination = true, enabled, keepRow }: BuyersArgs = {}) {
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
    keepRow,
  });
}
