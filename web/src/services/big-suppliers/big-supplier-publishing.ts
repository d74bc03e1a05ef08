// The seller's writes on its B2B catalogue: publishing products of its own
// catalogue (a workflow the notification socket ends), unpublishing and
// republishing one, and saving its B2B prices.

import { queryKeys } from '@/lib/query-keys';
import type { PricingVariantBody } from '@/domain/b2b/wholesale-pricing';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useWorkflowMutation } from '../workflows/use-workflow-mutation';

const productPath = (id: string) => `/big-supplier/products/${encodeURIComponent(id)}`;

export type PublishVariables = { productIds: string[]; extraMarginPercent?: number };

/** The body of a publish: the margin only when one was typed. */
export function publishBody({ productIds, extraMarginPercent }: PublishVariables): PublishVariables {
  return extraMarginPercent === undefined ? { productIds } : { productIds, extraMarginPercent };
}

/** The publish's id under `data` (or the answer itself), as the workflow's correlation id. */
export function publishIds(answer: unknown): { correlationIds: string[] } {
  const outer = (answer && typeof answer === 'object' ? answer : {}) as { data?: unknown };
  const inner = (outer.data && typeof outer.data === 'object' ? outer.data : outer) as { publishId?: unknown };
  return { correlationIds: typeof inner.publishId === 'string' && inner.publishId !== '' ? [inner.publishId] : [] };
}

export function usePublishBigSupplierProducts() {
  return useWorkflowMutation<{ correlationIds: string[] }, PublishVariables>({
    mutationFn: async (variables) => publishIds(unlessFailure((await coreApiClient.post('/big-supplier/products/publish-batch', publishBody(variables))).data)),
    queryKeysToInvalidate: [[queryKeys.bigSupplierProducts]],
    socketEventType: 'big_supplier.product_publish.completed',
    toasts: {
      accepted: { title: 'Publicando productos', description: 'Los productos se están publicando en el catálogo B2B. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo iniciar la publicación', description: 'Por favor, intentá nuevamente.' },
    },
  });
}

export async function moveProduct(id: string, move: 'unpublish' | 'republish'): Promise<void> {
  unlessFailure((await coreApiClient.post(`${productPath(id)}/${move}`)).data);
}

export async function saveB2BPrices(id: string, body: { variants: PricingVariantBody[] }): Promise<void> {
  unlessFailure((await coreApiClient.patch(`${productPath(id)}/pricing`, body)).data);
}
