// A write that shows its result in the cache at once and puts the cache back
// exactly as it was when the back office refuses it.

import { useMutation, useQueryClient, type QueryKey } from '@tanstack/react-query';
import { toast } from '@/ui/toast/use-toast';

type ToastText = { title: string; description?: string };

export type OptimisticMutationOptions<TData, TVariables> = {
  mutationFn: (variables: TVariables) => Promise<TData>;
  queryKeysToInvalidate: QueryKey[];
  snapshotPreviousData?: () => [QueryKey, unknown][];
  applyOptimisticUpdate?: (variables: TVariables) => void;
  toasts?: { success?: ToastText; error?: ToastText };
};

export function useOptimisticMutation<TData, TVariables>({
  mutationFn,
  queryKeysToInvalidate,
  snapshotPreviousData,
  applyOptimisticUpdate,
  toasts,
}: OptimisticMutationOptions<TData, TVariables>) {
  const queryClient = useQueryClient();
  return useMutation<TData, Error, TVariables, { snapshot: [QueryKey, unknown][] }>({
    mutationFn,
    onMutate: async (variables) => {
      for (const queryKey of queryKeysToInvalidate) await queryClient.cancelQueries({ queryKey });
      const snapshot = snapshotPreviousData?.() ?? [];
      applyOptimisticUpdate?.(variables);
      return { snapshot };
    },
    onSuccess: async () => {
      for (const queryKey of queryKeysToInvalidate) {
        await queryClient.invalidateQueries({ queryKey, refetchType: 'all' });
      }
      if (toasts?.success) toast({ ...toasts.success, variant: 'success', duration: 3500 });
    },
    onError: (_error, _variables, context) => {
      for (const [queryKey, data] of context?.snapshot ?? []) queryClient.setQueryData(queryKey, data);
      if (toasts?.error) toast({ ...toasts.error, variant: 'destructive', duration: 5000 });
    },
  });
}
