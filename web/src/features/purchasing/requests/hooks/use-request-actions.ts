// The status moves of a purchase request and of a B2B order. Each runs once at
// a time (a second click while it runs sends nothing) and holds its button
// through `busy`.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cancelB2BOrder, confirmB2BDelivery, confirmStockOrder, sendStockOrder } from '@/services/purchasing/purchase-writes';
import { useWorkflowMutation } from '@/services/workflows/use-workflow-mutation';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

/** `write` once at a time, with the flag that holds its button. Answers whether it went through. */
export function useHeldWrite<A extends unknown[]>(write: (...args: A) => Promise<unknown>) {
  const [busy, setBusy] = useState(false);
  const run = useSingleFlight(async (...args: A) => {
    setBusy(true);
    try {
      await write(...args);
    } finally {
      setBusy(false);
    }
  });
  return { busy, run };
}

export function useSendStockOrder() {
  const queryClient = useQueryClient();
  return useHeldWrite(async (id: string) => {
    try {
      await sendStockOrder(id);
    } catch (error) {
      toast({ variant: 'destructive', title: 'Error', description: failureSentence('Ocurrió un error al marcar como enviada la solicitud', error) });
      throw error;
    }
    toast({ title: 'Solicitud enviada', description: 'La solicitud fue marcada como enviada al proveedor' });
    // A big supplier's request has just become a B2B order.
    await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.stockOrders] }), queryClient.invalidateQueries({ queryKey: [queryKeys.b2bOrders] })]);
  });
}

export function useConfirmStockOrder() {
  const queryClient = useQueryClient();
  return useHeldWrite(async (id: string, deliveryDate: string) => {
    try {
      await confirmStockOrder(id, deliveryDate);
      // The confirmation's toast keeps the title the back office's users know.
      toast({ title: 'Solicitud enviada', description: 'La solicitud fue marcada como confirmada por el proveedor' });
    } catch (error) {
      toast({ variant: 'destructive', title: 'Error', description: failureSentence('Ocurrió un error al marcar como confirmada la solicitud', error) });
      throw error;
    } finally {
      await queryClient.refetchQueries({ queryKey: [queryKeys.stockOrders] });
    }
  });
}

export const b2bStatusEvent = 'big_supplier.b2b_order.status_changed';

/** The answer's correlation ids; without them the order's own id, which the status event names. */
export function cancellationIds(answer: unknown, orderId: string): { correlationIds: string[] } {
  const ids = (answer as { correlationIds?: unknown } | null)?.correlationIds;
  const listed = Array.isArray(ids) ? ids.filter((id): id is string => typeof id === 'string' && id !== '') : [];
  return { correlationIds: listed.length > 0 ? listed : [orderId] };
}

/** The cancellation is accepted by the answer and finished by the socket's status event. */
export function useCancelB2BOrder() {
  const mutation = useWorkflowMutation<{ correlationIds: string[] }, { id: string; reason: string }>({
    mutationFn: async ({ id, reason }) => cancellationIds(await cancelB2BOrder(id, reason), id),
    queryKeysToInvalidate: [[queryKeys.b2bOrders], [queryKeys.stockOrders]],
    socketEventType: b2bStatusEvent,
    entityKeys: ({ id }) => [`b2b-order:${id}`],
    toasts: {
      accepted: { title: 'Cancelando pedido', description: 'Te avisaremos cuando se confirme la cancelación.' },
      httpError: { title: 'No se pudo cancelar el pedido', description: 'Por favor, intentá nuevamente.' },
    },
  });
  return useHeldWrite((id: string, reason: string) => mutation.mutateAsync({ id, reason }));
}

export function useConfirmB2BDelivery() {
  const queryClient = useQueryClient();
  return useHeldWrite(async (id: string) => {
    try {
      await confirmB2BDelivery(id);
    } catch (error) {
      toast({ variant: 'destructive', title: 'Error', description: failureSentence('Ocurrió un error al confirmar la entrega', error) });
      throw error;
    }
    toast({ title: 'Entrega confirmada', description: 'Entrega confirmada correctamente' });
    await queryClient.invalidateQueries({ queryKey: [queryKeys.b2bOrders] });
  });
}
