// The back-office reads and writes of the bulk upload.

import { useQuery, useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { categoryBreadcrumbs, type TemplateCatalog } from '@/services/export/template/catalog';
import { queryKeys } from '@/lib/query-keys';
import { BffClient } from '@/services/bff-client';
import { useBrands, useCategories, useSuppliers } from '@/services/catalog/catalog-lists';
import { coreApiClient, unlessFailure } from '@/services/core-api-client';
import { useBusinessId } from '@/services/session/auth-store';
import type { ImportCalls } from '../logic/import-orchestrator';
import type { ProductDto } from '../logic/product-dto';

export const bulkCreatePath = '/api/v1/catalog/products/bulk-create';
export const bulkStatusPath = (bulkId: string) => `${bulkCreatePath}/${encodeURIComponent(bulkId)}/status`;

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

export type BulkJobStatus = {
  id: string;
  status: 'PENDING' | 'PROCESSING_PRODUCTS' | 'COMPLETED' | 'COMPLETED_WITH_ERRORS' | 'FAILED' | string;
  phases?: { products?: { currentBatch?: number; totalBatches?: number; persisted?: number; failed?: number; skipped?: number; total?: number } };
  errors: { identifier: string; message: string }[];
};

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The answer's status record, wrapped in data or not; a shape that is not one is a failure. */
export function readJobStatus(answer: unknown): BulkJobStatus {
  const record = isObject(answer) && isObject(answer.data) && 'status' in answer.data ? answer.data : answer;
  if (!isObject(record) || typeof record.status !== 'string') throw new Error('Respuesta inesperada del servidor');
  const errors = Array.isArray(record.errors)
    ? record.errors.filter(isObject).map((entry) => ({ identifier: String(entry.identifier ?? ''), message: String(entry.message ?? '') }))
    : [];
  return { ...(record as BulkJobStatus), errors };
}

export async function fetchJobStatus(bulkId: string): Promise<BulkJobStatus> {
  return readJobStatus(await BffClient.get({ url: bulkStatusPath(bulkId) }));
}

export type BulkHistoryEntry = { id: string; status: string; startedAt: string; persistedProducts: number; totalProducts: number; errorsCount: number };

export function useRecentImports() {
  const businessId = useBusinessId();
  return useQuery({
    queryKey: ['bulk-upload-history', businessId],
    staleTime: 30_000,
    queryFn: async () => {
      const answer = await BffClient.get<unknown>({ url: bulkCreatePath, params: { page: 1, limit: 5 } });
      const list = isObject(answer) ? answer.data : answer;
      if (!Array.isArray(list)) throw new Error('Respuesta inesperada del servidor');
      const total = isObject(answer) && typeof answer.total === 'number' ? answer.total : list.length;
      return { entries: list.filter(isObject) as BulkHistoryEntry[], total };
    },
  });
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
        const response = await coreApiClient.post(path, body);
        unlessFailure(response.data);
        const key = readsOfPath[path];
        if (key) void queryClient.invalidateQueries({ queryKey: [key] });
        return response;
      },
      createProducts: async (body: { products: ProductDto[] }) => {
        const answer = await BffClient.post({ url: bulkCreatePath, body });
        void queryClient.invalidateQueries({ queryKey: ['bulk-upload-history'] });
        return answer;
      },
    }),
    [queryClient],
  );
}
