// Creating the sales order, shared by the wizard and the quick sale. The
// store's isLoading is the guard: a second press while the first request
// runs sends nothing, so a double click makes one sale.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback } from 'react';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { invoiceDataMissing } from '@/domain/sales/invoice-types';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { useAuthStore } from '../session/auth-store';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { confirmReservations } from './line-reservations';
import { buildOrderPayload, type OrderPayloadContext, type OrderPayloadKind } from './order-payload';

export const createOrderPath = '/order/orders/v2';

/** The new order's id; throws on a failed request or an answer that reports a failure. */
export async function postSalesOrder(payload: Record<string, unknown>): Promise<string> {
  const answer = unlessFailure((await coreApiClient.post(createOrderPath, payload)).data) as { id?: unknown } | null;
  return typeof answer?.id === 'string' ? answer.id : '';
}

/** True when the order was created. */
export async function submitOrder(store: OrderStoreApi, context: OrderPayloadContext): Promise<boolean> {
  const order = store.getState();
  if (order.isLoading || order.success) return false;
  if (order.generateInvoice && invoiceDataMissing(order.buyerTaxInfo)) return false;
  order.setLoading(true);
  try {
    await postSalesOrder(buildOrderPayload(order, context));
  } catch {
    store.getState().setError();
    return false;
  } finally {
    store.getState().setLoading(false);
  }
  confirmReservations(store);
  store.getState().setSuccess(true);
  return true;
}

export function useSubmitOrder(store: OrderStoreApi, kind: OrderPayloadKind): { submit: () => Promise<boolean>; isSending: boolean } {
  const user = useAuthStore((state) => state.user);
  const queryClient = useQueryClient();
  const isSending = store((state) => state.isLoading);
  const submit = useCallback(async () => {
    if (!user) return false;
    const name = [user.name, user.lastName].filter(Boolean).join(' ');
    const created = await submitOrder(store, { businessId: user.businessId, user: { id: user.id, name }, now: new Date(), kind });
    // A sale takes its units out of the shop's stock.
    if (created) void invalidateStockReads(queryClient);
    return created;
  }, [store, user, kind, queryClient]);
  return { submit, isSending };
}
