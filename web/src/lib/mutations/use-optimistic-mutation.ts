// A write that shows its result in the cache at once and puts the cache back
// exactly as it was when the back office refuses it.

import { useMutation, useQueryClient, type QueryKey } from '@tanstack/react-query';
import { failureToast } from '@/lib/errors/failure-sentence';
import { toast } from '@/lib/toast/toast-queue';
import { beginOptimisticWrite, refreshQueries, rollBack, type Snapshot } from './optimistic-steps';

type ToastText = { title: string; description?: string };

export type OptimisticMutationOptions<TData, TVariables> = {
  mutationFn: (variables: TVariables) => Promise<TData>;
  queryKeysToInvalidate: QueryKey[];
  snapshotPreviousData?: () => [QueryKey, unknown][];
  applyOptimisticUpdate?: (variables: TVariables) => void;
  toasts?: { success?: ToastText; error?: ToastText };
};

export function useOptimisticMutation<TData, TVariables>(options: OptimisticMutationOptions<TData, TVariables>) {
  const { mutationFn, queryKeysToInvalidate, toasts } = options;
  const queryClient = useQueryClient();
  return useMutation<TData, Error, TVariables, { snapshot: Snapshot }>({
    mutationFn,
    onMutate: (variables) => beginOptimisticWrite(queryClient, options, variables),
    onSuccess: async () => {
      await refreshQueries(queryClient, queryKeysToInvalidate);
      if (toasts?.success) toast({ ...toasts.success, variant: 'success', duration: 3500 });
    },
    onError: (error, _variables, context) => {
      rollBack(queryClient, context?.snapshot);
      const failed = toasts?.error;
      if (failed) toast({ ...failureToast(failed, error), variant: 'destructive', duration: 5000 });
    },
  });
}
