// The online stores of the core service ("/ecommerce/", answers under `data`)
// and the BFF's payment set-up of a shop, with their cache keys.

import { useQuery, useQueryClient } from '@tanstack/react-query';
import { BffClient } from '../bff-client';
import { coreApiClient } from '../core-api-client';
import { HttpError } from '../http-client';
import { retryByRule } from '../integrations/bff-failure';
import { recordsWith } from '../list-answer';
import { useBusinessId } from '../session/auth-store';
import type { OnlineStore, PaymentSetup, StoreShop, TemplateId } from './store-types';
import { shapedRecord, shapedRecords, type RecordShape } from '@/lib/answers/record-shape';

export const ecommerceKeys = {
  stores: (businessId: string | undefined) => ['ecommerce-stores', businessId] as const,
  store: (storeId: string | undefined) => ['ecommerce-store', storeId] as const,
  warehouses: (businessId: string | undefined) => ['ecommerce-warehouses', businessId] as const,
  config: (businessId: string | undefined) => ['ecommerce-config', businessId] as const,
  paymentSetup: (warehouseId: string | null | undefined) => ['mp', 'warehouse-setup', warehouseId] as const,
};

export type EcommerceConfig = { slug: string | null };
export type ActivationBody = { name?: string; slug?: string; templateId: TemplateId };
export type CreationBody = { name: string; slug: string; templateId: TemplateId; warehouseId: string };

function listOf<T>(value: unknown, what: string): T[] {
  if (!Array.isArray(value)) throw new Error(`La respuesta de ${what} no es una lista`);
  return value as T[];
}
function recordOf<T>(value: unknown, what: string): T {
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new Error(`La respuesta de ${what} no es válida`);
  return value as T;
}
/** A store's own record: an answer without the store's id (a list sent as an object, a bare record) is the read's failure, never a store without a shop. */
function storeOf(value: unknown): OnlineStore {
  const store = recordOf<OnlineStore>(value, 'la tienda');
  if (typeof store.id !== 'string' || !store.id) throw new Error('La respuesta de la tienda no es válida');
  return shapedRecord<OnlineStore>(store, storeShape) ?? store;
}
/** A store's name and address part are texts, "" where the answer brought none. */
const storeShape: RecordShape = { required: ['id'], texts: ['name', 'slug'] };
const dataOf = (answer: { data?: unknown } | undefined) => answer?.data;
const storePath = (id: string) => `/ecommerce/stores/${encodeURIComponent(id)}`;

export const ecommerceApi = {
  // A store row links by its id: one without it is skipped.
  stores: async () => shapedRecords<OnlineStore>(recordsWith<OnlineStore>(listOf(dataOf((await coreApiClient.get<{ data?: unknown }>('/ecommerce/stores')).data), 'las tiendas'), 'id'), storeShape),
  store: async (id: string) => storeOf(dataOf((await coreApiClient.get<{ data?: unknown }>(storePath(id))).data)),
  warehouses: async () => listOf<StoreShop>(dataOf((await coreApiClient.get<{ data?: unknown }>('/ecommerce/warehouses')).data), 'los locales'),
  config: async () => recordOf<EcommerceConfig>(dataOf((await coreApiClient.get<{ data?: unknown }>('/ecommerce/config')).data), 'la configuración'),
  activate: (body: ActivationBody) => coreApiClient.post('/ecommerce/activate', body),
  create: (body: CreationBody) => coreApiClient.post('/ecommerce/stores', body),
  update: (id: string, body: Partial<OnlineStore>) => coreApiClient.put(storePath(id), body),
  toggle: (id: string, isActive: boolean) => coreApiClient.put(`${storePath(id)}/toggle`, { isActive }),
  paymentSetup: async (warehouseId: string) => {
    const answer = await BffClient.get<{ data?: unknown }>({ url: `/api/v1/integrations/payment/warehouses/${encodeURIComponent(warehouseId)}/setup` });
    const setup = recordOf<PaymentSetup>(dataOf(answer ?? undefined), 'la configuración de pagos');
    // No providers is none set up; providers that are not a list are the read's failure.
    return { providers: setup.providers === undefined || setup.providers === null ? [] : listOf<PaymentSetup['providers'][number]>(setup.providers, 'los medios de pago') };
  },
};

/** The answer's own message when it is a text, else `fallback`. */
export function answerMessage(error: unknown, fallback: string): string {
  if (error instanceof HttpError) {
    const body = error.response?.data as { message?: unknown } | undefined;
    if (typeof body?.message === 'string' && body.message) return body.message;
  }
  return fallback;
}

const thirty = 30_000;

export function useOnlineStores() {
  const businessId = useBusinessId();
  return useQuery({ queryKey: ecommerceKeys.stores(businessId), queryFn: ecommerceApi.stores, staleTime: thirty, retry: false });
}
export function useOnlineStore(storeId: string | undefined) {
  return useQuery({ queryKey: ecommerceKeys.store(storeId), queryFn: () => ecommerceApi.store(storeId!), staleTime: thirty, retry: false, enabled: Boolean(storeId) });
}
export function useStoreShops() {
  const businessId = useBusinessId();
  return useQuery({ queryKey: ecommerceKeys.warehouses(businessId), queryFn: ecommerceApi.warehouses, staleTime: 60_000 });
}
export function useEcommerceConfig() {
  const businessId = useBusinessId();
  return useQuery({ queryKey: ecommerceKeys.config(businessId), queryFn: ecommerceApi.config, retry: false });
}
export function usePaymentSetup(warehouseId: string | null | undefined) {
  return useQuery({
    queryKey: ecommerceKeys.paymentSetup(warehouseId),
    queryFn: () => ecommerceApi.paymentSetup(warehouseId!),
    staleTime: thirty,
    retry: retryByRule,
    retryDelay: 200,
    enabled: Boolean(warehouseId),
  });
}

/** After a store change: the store itself, the list, and the shops (which store uses each). */
export function useAfterStoreChange() {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  return async (storeId?: string) => {
    await Promise.all([
      storeId ? queryClient.invalidateQueries({ queryKey: ecommerceKeys.store(storeId) }) : undefined,
      queryClient.invalidateQueries({ queryKey: ecommerceKeys.stores(businessId) }),
      queryClient.invalidateQueries({ queryKey: ecommerceKeys.warehouses(businessId) }),
    ]);
  };
}
