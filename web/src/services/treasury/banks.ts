// The banks of the master data (the same for every business), for the
// cheques a sale or a collection receives.

import { queryKeys } from '@/lib/query-keys';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type Bank = { id: string; name: string };

export function useBanks({ enabled = true }: { enabled?: boolean } = {}) {
  return useGraphqlList<Bank>({
    queryKey: queryKeys.banks,
    queryName: 'getBanks',
    tableName: 'masterdata_banks',
    fields: ['id', 'name'],
    operators: [{ operator: 'order_by', fieldName: 'name', value: 'asc' }],
    hasBusiness: false,
    hasPagination: false,
    enabled,
  });
}
