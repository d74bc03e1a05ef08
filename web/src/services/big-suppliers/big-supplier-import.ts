// The buyer's import of a big supplier's products: the same-name check first,
// then the import, a workflow the notification socket ends.

import { queryKeys } from '@/lib/query-keys';
import type { ImportConflict } from '@/domain/b2b/import-conflicts';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useWorkflowMutation } from '../workflows/use-workflow-mutation';

const supplierPath = (supplierId: string) => `/big-supplier/${encodeURIComponent(supplierId)}`;

/** The conflicts of the chosen products; an answer without a list is a failed check. */
export async function checkImportConflicts(supplierId: string, productIds: string[]): Promise<ImportConflict[]> {
  const answer = unlessFailure((await coreApiClient.post<{ conflicts?: unknown }>(`${supplierPath(supplierId)}/check-import-conflicts`, { productIds })).data);
  if (!Array.isArray(answer?.conflicts)) throw new Error('La verificación de duplicados no devolvió una lista');
  return answer.conflicts as ImportConflict[];
}

/** The import's ids under `data` (or the answer itself), the absent ones left out. */
export function importIds(answer: unknown): { correlationIds: string[] } {
  const outer = (answer && typeof answer === 'object' ? answer : {}) as { data?: unknown };
  const inner = (outer.data && typeof outer.data === 'object' ? outer.data : outer) as { importId?: unknown; workflowId?: unknown };
  return { correlationIds: [inner.importId, inner.workflowId].filter((id): id is string => typeof id === 'string' && id !== '') };
}

export type ImportVariables = { supplierId: string; productIds: string[]; mergeMap: Record<string, string> };

export function useImportBigSupplierProducts() {
  return useWorkflowMutation<{ correlationIds: string[] }, ImportVariables>({
    mutationFn: async ({ supplierId, productIds, mergeMap }) => {
      const body = Object.keys(mergeMap).length > 0 ? { productIds, mergeMap } : { productIds };
      return importIds(unlessFailure((await coreApiClient.post(`${supplierPath(supplierId)}/import-products`, body)).data));
    },
    queryKeysToInvalidate: [[queryKeys.products], [queryKeys.suppliers], [queryKeys.bigSupplierProducts]],
    socketEventType: 'big_supplier.product_import.completed',
    toasts: {
      accepted: { title: 'Importando productos', description: 'Estamos importando los productos. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo iniciar la importación', description: 'Por favor, intentá nuevamente.' },
    },
  });
}
