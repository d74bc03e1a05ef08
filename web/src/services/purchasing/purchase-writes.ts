// The purchasing writes of the core service. An answer that says it failed
// (services/answer-failure.ts: `isFailure` without `success`) is a failure
// carrying the answer's `error`.

import { coreApiClient, corePaths } from '@/services/core-api-client';
import { HttpError, type HttpResponse } from '@/services/http-client';
import { answerFailure } from '@/services/answer-failure';
import type { PurchaseBody } from '@/domain/purchasing/purchase-body';
import type { stockOrderBody } from '@/domain/purchasing/stock-order-figures';
import type { PurchaseObservation } from '@/domain/purchasing/purchase-records';

type StockOrderBody = ReturnType<typeof stockOrderBody>;

/** The answer, unless it reports a failure; then an error with its `error` text (and the body for its code). */
export function unlessFailedAnswer<T>(data: T): T {
  const failure = answerFailure(data);
  if (failure) throw Object.assign(new Error(failure.error ?? 'Error desconocido'), { originalError: data });
  return data;
}

/**
 * The answer of a core call read by the rule above. The core client rejects a
 * 2xx answer that says isFailure; its body is taken back here, so the failure
 * carries the answer's `error` text (and `success` still lets it pass).
 */
async function answerOf(call: Promise<HttpResponse>): Promise<unknown> {
  try {
    return unlessFailedAnswer((await call).data);
  } catch (error) {
    const answer = error instanceof HttpError ? error.response : undefined;
    if (answer && answer.status >= 200 && answer.status <= 299) return unlessFailedAnswer(answer.data);
    throw error;
  }
}

const enc = encodeURIComponent;

export async function createPurchase(body: PurchaseBody) {
  return answerOf(coreApiClient.post(corePaths.purchases, body));
}

export async function receivePurchase(id: string, observations: PurchaseObservation[] | null) {
  return answerOf(coreApiClient.put(`${corePaths.purchases}/${enc(id)}/receive`, { observations }));
}

export async function createStockOrder(body: StockOrderBody) {
  return answerOf(coreApiClient.post(corePaths.stockOrder, body));
}

export async function editStockOrder(id: string, body: StockOrderBody) {
  return answerOf(coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}`, body));
}

export async function sendStockOrder(id: string) {
  return answerOf(coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}/send`));
}

export async function confirmStockOrder(id: string, deliveryDate: string) {
  return answerOf(coreApiClient.put(`${corePaths.stockOrder}/${enc(id)}/confirm`, { deliveryDate }));
}

/** The cancellation's answer only accepts it: the socket's "big_supplier.b2b_order.status_changed" completes it. */
export async function cancelB2BOrder(id: string, reason: string) {
  const trimmed = reason.trim();
  return answerOf(coreApiClient.post(`${corePaths.b2bOrders}/${enc(id)}/cancel`, trimmed ? { reason: trimmed } : {}));
}

export async function confirmB2BDelivery(id: string) {
  return answerOf(coreApiClient.post(`${corePaths.b2bOrders}/${enc(id)}/confirm-delivery`));
}
