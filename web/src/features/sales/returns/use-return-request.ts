// The return request: one POST however often it is confirmed; on success the
// orders, the cash desks and the notifications are read now and again 6 s
// later, as the back office applies a return a moment after answering.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys, stockReadKeys } from '@/lib/query-keys';
import { returnOrder } from '@/services/sales/order-calls';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

export const returnRefreshDelayMs = 6000;
const refreshedKeys = [queryKeys.orders, queryKeys.cashDesk, queryKeys.notifications, ...stockReadKeys];

export function useReturnRequest() {
  const queryClient = useQueryClient();
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  useEffect(() => () => timers.current.forEach(clearTimeout), []);
  const refresh = () => {
    for (const key of refreshedKeys) void queryClient.invalidateQueries({ queryKey: [key] });
  };
  const mutation = useMutation({
    mutationFn: ({ orderId, body }: { orderId: string; body: unknown }) => returnOrder(orderId, body),
    onSuccess: () => {
      toast({ title: 'Devolución en proceso', description: 'La devolución se está procesando. Los cambios se verán reflejados en unos segundos.', variant: 'success', duration: 5000 });
      refresh();
      timers.current.push(setTimeout(refresh, returnRefreshDelayMs));
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al procesar la devolución', error), variant: 'destructive', duration: 5000 }),
  });
  /** True once the back office took the return; a taken return holds the confirmation while the page leaves for the list. */
  const send = useSingleFlight((orderId: string, body: unknown) => mutation.mutateAsync({ orderId, body }), { holdAfterSuccess: true });
  return { send, isPending: mutation.isPending };
}
