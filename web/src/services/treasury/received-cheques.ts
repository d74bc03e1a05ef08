// Received cheques still in the business's possession, which a supplier
// payment may hand over (those given to another payment are no longer in
// possession). 10 a page, soonest due first.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type ReceivedCheque = {
  id: string;
  checkNumber: string;
  checkType: 'paper-check' | 'e-check';
  amount: unknown;
  bankMdId: string;
  dueDate: string;
  rel_bank?: { id: string; name: string } | null;
};

export function useReceivedCheques({ enabled = true }: { enabled?: boolean } = {}) {
  return useGraphqlList<ReceivedCheque>({
    queryKey: queryKeys.checks,
    extraKey: ['in-possession'],
    queryName: 'getReceivedCheques',
    tableName: 'treasury_treasury_checks',
    fields: ['id', 'checkNumber', 'checkType', 'amount', 'bankMdId', 'dueDate', 'rel_bank { id name }'],
    operators: [
      ...whereBoth('origin', '_eq', '$origin', 'third-party', 'String'),
      ...whereBoth('posession', '_eq', '$posession', 'in-possession', 'String'),
      { operator: 'order_by', fieldName: 'dueDate', value: 'asc' },
    ],
    hasBusiness: true,
    hasPagination: true,
    enabled,
  });
}
