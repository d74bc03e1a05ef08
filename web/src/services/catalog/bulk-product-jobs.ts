// The bulk product creation's jobs: the brands, categories and suppliers the
// import makes first, the job started, and the job as the back office reports
// it: one job's status (followed while it runs, read once for its result) and
// the recent ones.

import { useQuery } from '@tanstack/react-query';
import { BffClient } from '../bff-client';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useBusinessId } from '../session/auth-store';

/** The recent imports' key, refreshed when the import creates products. */
export const bulkHistoryKey = 'bulk-upload-history';

export const bulkCreatePath = '/api/v1/catalog/products/bulk-create';
export const bulkStatusPath = (bulkId: string) => `${bulkCreatePath}/${encodeURIComponent(bulkId)}/status`;

/** One record the import makes before its products; answers the whole HTTP answer, whose id the import reads. */
export async function createImportRecord(path: string, body: unknown): Promise<unknown> {
  const response = await coreApiClient.post(path, body);
  unlessFailure(response.data);
  return response;
}

export function startBulkCreation(body: { products: unknown[] }): Promise<unknown> {
  return BffClient.post({ url: bulkCreatePath, body });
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
    queryKey: [bulkHistoryKey, businessId],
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

/** The finished job's outcome, read once: it no longer changes. */
export function useBulkJobResult(bulkId: string | null) {
  return useQuery({ queryKey: ['bulk-upload-result', bulkId], queryFn: () => fetchJobStatus(bulkId ?? ''), enabled: Boolean(bulkId), retry: false, staleTime: Infinity });
}
