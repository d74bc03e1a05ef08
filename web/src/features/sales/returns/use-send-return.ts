// Sends the return: its toasts, and the orders, the cash desks and the
// notifications read again at once and 6 s later, when the back office has
// worked the return through.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '@/services/core-api-client';
import { toast } from '@/ui/toast/use-toast';

export const returnPath = (orderId: string) => `/order/orders/${encodeURIComponent(orderId)}/return`;
const refreshedKeys = [queryKeys.orders, queryKeys.cashDesk, queryKeys.notifications];
const laterRefreshMs = 6000;

export function useSendReturn() {
  const queryClient = useQueryClient();
  const refresh = () => refreshedKeys.forEach((key) => void queryClient.invalidateQueries({ queryKey: [key] }));
  const mutation = useMutation({
    mutationFn: async ({ orderId, body }: { orderId: string; body: Record<string, unknown> }) => unlessFailure((await coreApiClient.post(returnPath(orderId), body)).data),
    onSuccess: () => {
      toast({ title: 'Devolución en proceso', description: 'La devolución se está procesando. Los cambios se verán reflejados en unos segundos.', variant: 'success', duration: 5000 });
      refresh();
      setTimeout(refresh, laterRefreshMs);
    },
    onError: () => toast({ title: 'Error', description: 'Ocurrió un error al procesar la devolución', variant: 'destructive', duration: 5000 }),
  });
  const send = async (orderId: string, body: Record<string, unknown>) => {
    try {
      await mutation.mutateAsync({ orderId, body });
      return true;
    } catch {
      return false;
    }
  };
  return { send, isPending: mutation.isPending };
}
