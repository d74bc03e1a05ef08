// The purchasing writes of the core service. An answer that says
// `isFailure` without `success` is a failure carrying the answer's `error`.

import { coreApiClient, corePaths } from '@/services/core-api-client';
import type { PurchaseBody } from '@/domain/purchasing/purchase-body';
import type { stockOrderBody } from '@/domain/purchasing/stock-order-figures';
import type { PurchaseObservation } from './purchase-records';

type StockOrderBody = ReturnType<typeof stockOrderBody>;

/** The answer, unless it reports a failure; then an error with its `error` text (and the body for its code). */
export function unlessFailedAnswer<T>(data: T): T {
  const answer = data as { isFailure?: unknown; success?: unknown; error?: unknown } | null;
  if (answer && typeof answer === 'object' && answer.isFailure === true && !answer.success) {
    const error = answer.error as { message?: unknown } | string | undefined;
    const message = typeof error === 'string' ? error : typeof error?.message === 'string' ? error.message : 'Error desconocido';
    throw Object.assign(new Error(message), { originalError: data });
  }
  return data;
}

const enc = encodeURIComponent;

export async function createPurchase(body: PurchaseBody) {
  return unlessFailedAnswer((await coreApiClient.post(corePaths.purchases, body)).data);
}

export async function receivePurchase(id: string, observations: PurchaseObservation[] | null) {
  return unlessFailedAnswer((await coreApiClient.put(`${corePaths.purchases}/${enc(id)}/receive`, { observations })).data);
}

export async function createStockOrder(body: StockOrderBody) {
  return unlessFailedAnswer((await coreApiClient.post(corePaths.stockOrder, body)).data);
}

export async function editStockOrder(id: string, body: StockOrderBody) {
  return unlessFailedAnswer((await coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}`, body)).data);
}

export async function sendStockOrder(id: string) {
  return unlessFailedAnswer((await coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}/send`)).data);
}

export async function confirmStockOrder(id: string, deliveryDate: string) {
  return unlessFailedAnswer((await coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}/confirm`, { deliveryDate })).data);
}

/** The cancellation's answer only accepts it: the socket's "big_supplier.b2b_order.status_changed" completes it. */
export async function cancelB2BOrder(id: string, reason: string) {
  const trimmed = reason.trim();
  return unlessFailedAnswer((await coreApiClient.post(`${corePaths.b2bOrders}/${enc(id)}/cancel`, trimmed ? { reason: trimmed } : {})).data);
}

export async function confirmB2BDelivery(id: string) {
  return unlessFailedAnswer((await coreApiClient.post(`${corePaths.b2bOrders}/${enc(id)}/confirm-delivery`)).data);
}
