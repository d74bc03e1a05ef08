// The bulk upload's catalogue reads and the import's calls; the job's own
// reads are in services/catalog/bulk-product-jobs.ts.

import { useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { categoryBreadcrumbs, type TemplateCatalog } from '@/services/export/template/catalog';
import { queryKeys } from '@/lib/query-keys';
import { bulkHistoryKey, createImportRecord, startBulkCreation } from '@/services/catalog/bulk-product-jobs';
import { useBrands, useCategories, useSuppliers } from '@/services/catalog/catalog-lists';
import type { ImportCalls } from '../logic/import-orchestrator';
import type { ProductDto } from '../logic/product-dto';

/** Every brand, supplier and category of the business, as the template and the checks know them. */
export function useBulkTemplateData(): { catalog: TemplateCatalog | undefined; isLoading: boolean; isError: boolean; retry: () => void } {
  const brands = useBrands({ hasPagination: false });
  const suppliers = useSuppliers({ hasPagination: false });
  const categories = useCategories({ hasPagination: false });
  const queries = [brands.query, suppliers.query, categories.query];
  const isLoading = queries.some((query) => query.isLoading);
  const isError = queries.some((query) => query.isError);
  const ready = queries.every((query) => query.isSuccess);
  const catalog = useMemo<TemplateCatalog | undefined>(
    () =>
      ready
        ? {
            brands: brands.items.map((brand) => ({ id: brand.id, name: brand.name })),
            suppliers: suppliers.items.map((supplier) => ({ id: supplier.id, email: supplier.email ?? null, name: supplier.name })),
            categories: categoryBreadcrumbs(categories.items),
          }
        : undefined,
    [ready, brands.items, suppliers.items, categories.items],
  );
  const retry = () => {
    for (const query of queries) if (query.isError) void query.refetch();
  };
  return { catalog, isLoading, isError, retry };
}

const readsOfPath: Record<string, string> = {
  '/supplier/brands': queryKeys.brands,
  '/catalog/categories': queryKeys.categories,
  '/supplier/suppliers': queryKeys.suppliers,
};

/** The import's calls; each creation invalidates its list, so the next file is computed on fresh data. */
export function useImportCalls(): ImportCalls {
  const queryClient = useQueryClient();
  return useMemo(
    () => ({
      postCore: async (path, body) => {
        const response = await createImportRecord(path, body);
        const key = readsOfPath[path];
        if (key) void queryClient.invalidateQueries({ queryKey: [key] });
        return response;
      },
      createProducts: async (body: { products: ProductDto[] }) => {
        const answer = await startBulkCreation(body);
        void queryClient.invalidateQueries({ queryKey: [bulkHistoryKey] });
        return answer;
      },
    }),
    [queryClient],
  );
}
