// Changes shown at once in every cached product list (the card's barcodes,
// a variant change), and the way back when the write is refused.

import type { QueryClient } from '@tanstack/react-query';
import { queryKeys } from '@/lib/query-keys';
import type { Snapshot } from '@/lib/mutations/optimistic-steps';
import type { ProductRecord } from '@/services/catalog/product-record';

const table = 'catalog_products';

export const productListsKey = (businessId: string | undefined) => [queryKeys.products, businessId];

export function snapshotProductLists(queryClient: QueryClient, businessId: string | undefined): Snapshot {
  return queryClient.getQueriesData({ queryKey: productListsKey(businessId) });
}

/** Applies `change` to the product wherever a cached list holds it. */
export function updateCachedProduct(queryClient: QueryClient, businessId: string | undefined, productId: string, change: (product: ProductRecord) => ProductRecord): void {
  queryClient.setQueriesData<Record<string, unknown>>({ queryKey: productListsKey(businessId) }, (data) => {
    const rows = data?.[table];
    if (!Array.isArray(rows)) return data;
    return { ...data, [table]: (rows as ProductRecord[]).map((row) => (row.id === productId ? change(row) : row)) };
  });
}

/** The product as the cached lists hold it now. */
export function cachedProduct(queryClient: QueryClient, businessId: string | undefined, productId: string): ProductRecord | undefined {
  for (const [, data] of queryClient.getQueriesData<Record<string, unknown>>({ queryKey: productListsKey(businessId) })) {
    const found = (data?.[table] as ProductRecord[] | undefined)?.find?.((row) => row.id === productId);
    if (found) return found;
  }
  return undefined;
}
