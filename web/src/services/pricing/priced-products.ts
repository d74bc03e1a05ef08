// The products of the price screens: the whole record (`useProducts`' "all"
// set), its variants' prices with every figure of the cost model, under the
// product filters and the typed search.

import { productFilterKey, productListOperators, type ProductFilters } from '../catalog/product-filters';
import { useProductRecords } from '../catalog/catalog-lists';
import type { Operator } from '../graphql/query-params';

export type { ProductRecord, ProductVariantRecord } from '../catalog/product-record';

export function usePricedProducts({ filters, search, operators = [], hasPagination = true, enabled }: { filters: ProductFilters; search: string; operators?: Operator[]; hasPagination?: boolean; enabled?: boolean }) {
  const typed = search.trim();
  return useProductRecords({
    operators: [...productListOperators(filters), ...operators],
    extraKey: ['precios', ...productFilterKey(filters, ''), ...operators.map((operator) => JSON.stringify(operator))],
    search: typed || undefined,
    hasPagination,
    enabled,
  });
}
