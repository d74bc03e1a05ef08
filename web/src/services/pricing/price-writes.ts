// The three price writes the back office finishes later, as workflow
// mutations: one variant's prices (PUT modify-prices), a mass change (POST
// price-bulk) and a price CSV (POST upload-csv). Each answer names the job by
// `workflowId` and `bulkId`; "pricing.csv.processed" ends it.

import type { QueryKey } from '@tanstack/react-query';
import type { ExtraDiscountEntry, PricedScheme } from '@/domain/pricing/price';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useWorkflowMutation, type WorkflowMutationOptions } from '../workflows/use-workflow-mutation';

export const priceEventType = 'pricing.csv.processed';
export const onboardingChecklistKey = 'variants-with-cost-onboarding-checklist';

/** One price as the back office takes it back. */
export type PriceRow = {
  id: string;
  businessId: string;
  updatedBy: string;
  /** "1.234,50". */
  baseCost: string;
  appliedDiscounts: PricedScheme['appliedDiscounts'];
  appliedTaxes: PricedScheme['appliedTaxes'];
  profitMargin: number;
  wholesalerProfitMargin: number;
  appliedExtraDiscounts: ExtraDiscountEntry[];
};

export type BulkType = 'baseCost' | 'discountsAndTaxes' | 'profitMargin';
export type BulkOperation = 'add' | 'reduce' | 'replace';

/** The answer's job ids (under `data`, else the answer itself), the empty ones left out. */
export function priceJobIds(answer: unknown): { correlationIds: string[] } {
  const outer = (answer && typeof answer === 'object' ? answer : {}) as { data?: unknown };
  const inner = (outer.data && typeof outer.data === 'object' ? outer.data : outer) as { workflowId?: unknown; bulkId?: unknown };
  const correlationIds = [inner.workflowId, inner.bulkId].filter((id): id is string | number => (typeof id === 'string' && id !== '') || typeof id === 'number').map(String);
  return { correlationIds };
}

const withSync = <T extends object>(body: T, syncToB2B: boolean | undefined) => (syncToB2B === undefined ? body : { ...body, syncToB2B });

export async function modifyPrices(prices: PriceRow[], syncToB2B?: boolean) {
  return priceJobIds(unlessFailure((await coreApiClient.put('/pricing/modify-prices', withSync({ prices }, syncToB2B))).data));
}

export async function sendPriceBulk(body: { type: BulkType; subType: BulkOperation; prices: PriceRow[] }, syncToB2B?: boolean) {
  return priceJobIds(unlessFailure((await coreApiClient.post('/pricing/price-bulk', withSync(body, syncToB2B))).data));
}

export async function uploadPriceCsv(file: File) {
  const form = new FormData();
  form.append('file', file);
  return priceJobIds(unlessFailure((await coreApiClient.post('/pricing/upload-csv', form)).data));
}

/** The entity keys of a sent price: its product, supplier and itself. */
export function priceEntityKeys(prices: readonly { id: string; productId?: string; supplierId?: string }[]): string[] {
  const keys = prices.flatMap((price) => [price.productId && `product:${price.productId}`, price.supplierId && `supplier:${price.supplierId}`, `price:${price.id}`]);
  return [...new Set(keys.filter((key): key is string => Boolean(key)))];
}

export const priceEntityKey = (priceId: string) => `price:${priceId}`;

type PriceWorkflow<V> = Pick<WorkflowMutationOptions<{ correlationIds: string[] }, V>, 'mutationFn' | 'snapshotPreviousData' | 'applyOptimisticUpdate' | 'toasts' | 'entityKeys'> & {
  invalidate?: QueryKey[];
};

function usePriceWorkflow<V>({ invalidate = [[queryKeys.products], [onboardingChecklistKey]], ...options }: PriceWorkflow<V>) {
  return useWorkflowMutation<{ correlationIds: string[] }, V>({ ...options, queryKeysToInvalidate: invalidate, socketEventType: priceEventType });
}

export type ModifyPricesVariables = { rows: PriceRow[]; sent: { id: string; productId?: string; supplierId?: string }[]; syncToB2B?: boolean };

/** One variant's prices, pending by product, supplier and price; the optimistic update is the caller's. */
export function useModifyPrices(options: Pick<PriceWorkflow<ModifyPricesVariables>, 'snapshotPreviousData' | 'applyOptimisticUpdate'> = {}) {
  return usePriceWorkflow<ModifyPricesVariables>({
    mutationFn: ({ rows, syncToB2B }) => modifyPrices(rows, syncToB2B),
    entityKeys: ({ sent }) => priceEntityKeys(sent),
    toasts: {
      accepted: { title: 'Actualización en curso', description: 'Los precios se están aplicando. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo enviar la actualización', description: 'Por favor, intentá nuevamente.' },
    },
    ...options,
  });
}

export type PriceBulkVariables = { type: BulkType; subType: BulkOperation; prices: PriceRow[]; syncToB2B?: boolean };

export function usePriceBulk() {
  return usePriceWorkflow<PriceBulkVariables>({
    mutationFn: ({ syncToB2B, ...body }) => sendPriceBulk(body, syncToB2B),
    entityKeys: ({ prices }) => prices.map((row) => priceEntityKey(row.id)),
    invalidate: [[queryKeys.products], [queryKeys.precios], [onboardingChecklistKey]],
    toasts: {
      accepted: { title: 'Aplicando cambios masivos', description: 'Los precios se están modificando. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo aplicar el cambio', description: 'Por favor, intentá nuevamente.' },
    },
  });
}

export function useUploadPriceCsv() {
  return usePriceWorkflow<File>({
    mutationFn: uploadPriceCsv,
    invalidate: [[queryKeys.products]],
    toasts: {
      accepted: { title: 'Procesando CSV de precios', description: 'El archivo está siendo procesado. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo subir el archivo', description: 'Por favor, intentá nuevamente.' },
    },
  });
}
