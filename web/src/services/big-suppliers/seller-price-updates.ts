// The big supplier's price increases: one tab's statuses a page at a time,
// every status for the tabs' counts, the draft, its publication (a workflow
// the notification socket ends) and its cancellation.

import { queryKeys } from '@/lib/query-keys';
import type { DraftBody } from '@/domain/b2b/price-increase';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useWorkflowMutation } from '../workflows/use-workflow-mutation';
import { useSellerList, useSellerStatuses, type SellerListOptions, type SellerTable } from './seller-lists';
import { shapedSelection } from '../graphql/read-selection';

export type SellerPriceUpdateItem = {
  id: string;
  priceUpdateId: string;
  productId: string;
  variantId: string;
  previousBaseCost: number | null;
  previousWholesalePrice: number | null;
  newBaseCost: number | null;
  newWholesalePrice: number | null;
  newSuggestedRetailPrice: number | null;
  changeType: string | null;
  changeValue: number | null;
  status: string | null;
  appliedAt: string | null;
  errorMessage: string | null;
  createdAt: string | null;
  big_supplier_product_variant: { id: string; combinationString: string | null; sku: string | null } | null;
};

export type SellerPriceUpdate = {
  id: string;
  bigSupplierId: string;
  name: string | null;
  description: string | null;
  status: string;
  scheduledAt: string | null;
  publishedAt: string | null;
  appliedAt: string | null;
  createdBy: string | null;
  publishedBy: string | null;
  workflowId: string | null;
  createdAt: string;
  updatedAt: string | null;
  big_supplier_price_update_items: SellerPriceUpdateItem[] | null;
};

// An update's lines, each with its variant, read as a list of records whatever the answer nested where.
const selection = shapedSelection('getSellerPriceUpdates', [
  'id', 'bigSupplierId', 'name', 'description', 'status', 'scheduledAt', 'publishedAt', 'appliedAt', 'createdBy', 'publishedBy', 'workflowId', 'createdAt', 'updatedAt',
  'big_supplier_price_update_items { id priceUpdateId productId variantId previousBaseCost previousWholesalePrice newBaseCost newWholesalePrice newSuggestedRetailPrice changeType changeValue status appliedAt errorMessage createdAt big_supplier_product_variant { id combinationString sku } }',
], { required: ['id'], lists: { big_supplier_price_update_items: { records: { big_supplier_product_variant: {} } } } });

const table: SellerTable = { queryKey: queryKeys.priceUpdates, queryName: 'getSellerPriceUpdates', tableName: 'big_suppliers_big_supplier_price_updates', fields: selection };

export const useSellerPriceUpdates = (options: SellerListOptions) => useSellerList<SellerPriceUpdate>(table, options);

export const useSellerPriceUpdateStatuses = (bigSupplierId: string | null | undefined) => useSellerStatuses(table, bigSupplierId);

const increasesPath = '/big-supplier/my-price-updates';
const increasePath = (id: string, move: 'publish' | 'cancel') => `${increasesPath}/${encodeURIComponent(id)}/${move}`;

export async function createPriceIncrease(body: DraftBody): Promise<void> {
  unlessFailure((await coreApiClient.post(increasesPath, body)).data);
}

/** A blank reason sends an empty body. */
export async function cancelPriceIncrease(id: string, reason: string): Promise<void> {
  const text = reason.trim();
  unlessFailure((await coreApiClient.post(increasePath(id, 'cancel'), text ? { reason: text } : {})).data);
}

/** The publication's correlation id: the answer's priceUpdateId (under `data` or not), else the id sent. */
export function publicationIds(answer: unknown, sentId: string): { correlationIds: string[] } {
  const outer = (answer && typeof answer === 'object' ? answer : {}) as { data?: unknown; priceUpdateId?: unknown };
  const inner = (outer.data && typeof outer.data === 'object' ? outer.data : outer) as { priceUpdateId?: unknown };
  const id = typeof inner.priceUpdateId === 'string' && inner.priceUpdateId ? inner.priceUpdateId : sentId;
  return { correlationIds: [id] };
}

export function usePublishPriceIncrease() {
  return useWorkflowMutation<{ correlationIds: string[] }, string>({
    mutationFn: async (id) => publicationIds(unlessFailure((await coreApiClient.post(increasePath(id, 'publish'))).data), id),
    queryKeysToInvalidate: [[queryKeys.priceUpdates]],
    socketEventType: 'big_supplier.price_update.published',
    toasts: {
      accepted: { title: 'Publicando aumento de precios', description: 'Los compradores conectados serán notificados cuando termine.' },
      httpError: { title: 'No se pudo publicar el aumento', description: 'Por favor, intentá nuevamente.' },
    },
  });
}
