// The marketplace's directory of large suppliers, searched by name and in
// name order. It belongs to no business, so the read carries none.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

type DirectoryRead = {
  fields: string[];
  /** The typed name, trimmed; blank finds every supplier. */
  text: string;
  /** Only the suppliers that are active now. */
  activeOnly?: boolean;
  hasPagination: boolean;
  extraKey: readonly unknown[];
  enabled?: boolean;
  staleTime?: number;
};

export function useBigSupplierDirectory<T>({ fields, text, activeOnly = false, hasPagination, extraKey, enabled, staleTime }: DirectoryRead) {
  return useGraphqlList<T>({
    queryKey: queryKeys.bigSuppliers,
    queryName: 'getBigSuppliers',
    tableName: 'big_suppliers_big_suppliers',
    fields,
    operators: [
      ...(activeOnly ? whereBoth('isActive', '_eq', '$isActive', true, 'Boolean') : []),
      ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []),
      { operator: 'order_by', fieldName: 'name', value: 'asc' },
    ],
    hasBusiness: false,
    hasPagination,
    extraKey,
    enabled,
    staleTime,
  });
}
