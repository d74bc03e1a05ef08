import { queryKeys } from '@/lib/query-keys';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { useUser } from '@/services/session/auth-store';
import type { MasterBrand } from '../logic/brand-rules';

/** The brand master data of the business's industries (all brands when it names none). */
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
