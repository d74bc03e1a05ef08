// The brand master data a business may take its brands from: those of its
// industries, or every one when the business names no industry.

import { queryKeys } from '@/lib/query-keys';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useUser } from '../session/auth-store';

export type MasterBrand = { id: string; name: string; imgUrl: string | null; industryId: string | null; createdAt?: string; updatedAt?: string };

export function useMasterBrands({ enabled = true }: { enabled?: boolean } = {}) {
  const industryIds = useUser()?.industryIds ?? [];
  return useGraphqlList<MasterBrand>({
    queryKey: queryKeys.masterdataBrands,
    queryName: 'getMasterdataBrands',
    tableName: 'masterdata_brands',
    fields: ['createdAt', 'id', 'imgUrl', 'industryId', 'name', 'updatedAt'],
    operators: [
      ...(industryIds.length ? [{ operator: 'where' as const, fieldName: 'industryId', operation: '_in', variableName: '$industryIds', variableValue: industryIds, type: '[String]' }] : []),
      { operator: 'order_by', fieldName: 'name', value: 'asc' },
    ],
    hasBusiness: false,
    hasPagination: false,
    extraKey: industryIds,
    enabled,
  });
}
