// "Cancelar orden": one request however often it is clicked, then the orders
// read again.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cancelOrder } from '@/services/sales/order-calls';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

export function useCancelOrder() {
  const queryClient = useQueryClient();
  const mutation = useMutation({
    mutationFn: (orderId: string) => cancelOrder(orderId),
    onSuccess: () => toast({ title: 'Orden cancelada', description: 'La orden ha sido cancelada correctamente.', variant: 'success', duration: 5000 }),
    onError: (error) => toast({ title: 'Error!', description: failureSentence('Ha ocurrido un error al cancelar la orden.', error), variant: 'destructive', duration: 5000 }),
    onSettled: () => Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.orders] }), invalidateStockReads(queryClient)]),
  });
  const cancel = useSingleFlight((orderId: string) => mutation.mutateAsync(orderId));
  return { cancel, isPending: mutation.isPending };
}
