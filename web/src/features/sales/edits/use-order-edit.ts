// One edit of an order: the call, an `isFailure` answer counted as a failure,
// its toast, and the order list and open details read again on success.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { runEdit, type EditCall } from '@/services/sales/order-edit-call';
import { toast } from '@/lib/toast/toast-queue';

export type EditOutcomeTexts = {
  success: { title: string; description: string };
  failure: { title: string; description: string };
  /** Toasts stay 3 s unless the edit says otherwise. */
  duration?: number;
};

export function useOrderEdit(texts: EditOutcomeTexts) {
  const queryClient = useQueryClient();
  const mutation = useMutation({
    mutationFn: runEdit,
    // The edit counts as done once the order is read again: until then the
    // page still shows the order as it was, and a second "Agregar producto"
    // of the same product would not see the line the first one added.
    onSuccess: async () => {
      toast({ ...texts.success, variant: 'success', duration: texts.duration ?? 3000 });
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.orders] }), invalidateStockReads(queryClient)]);
    },
    onError: () => toast({ ...texts.failure, variant: 'destructive', duration: texts.duration ?? 3000 }),
  });
  /** Sends once however often it is clicked; resolves whether the edit went through. */
  const send = useSingleFlight((call: EditCall) => mutation.mutateAsync(call));
  return { send, isPending: mutation.isPending };
}
