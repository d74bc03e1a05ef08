// A variant change of a product as a back-end workflow: shown at once
// (optimistic), one at a time per product (later ones queued), confirmed by
// polling the product's read, ended by the socket's event or a time-out.
// A queued call keeps its configuration, so it runs even after its page is
// left.

import { useQueryClient, type QueryClient, type QueryKey } from '@tanstack/react-query';
import { useCallback, useRef } from 'react';
import { useStore } from 'zustand';
import { rollBack, type Snapshot } from '@/lib/mutations/optimistic-steps';
import { dismissToast, toast } from '@/lib/toast/toast-queue';
import {
  endProductWorkflow,
  isProductWorkflowPending,
  isWorkflowConfirmed,
  productWorkflowStore,
  queueProductWorkflow,
  setWorkflowConfirmed,
  startProductWorkflow,
} from '../logic/product-workflow-store';
import { isWorkflowAlreadyStarted } from '../logic/workflow-already-started';
import { failureToast } from '@/lib/errors/failure-sentence';

export type ToastText = { title: string; description: string };

export type ProductWorkflowConfig<V> = {
  mutationFn: (variables: V) => Promise<unknown>;
  getProductId: (variables: V) => string;
  operationLabel: string;
  timeoutMs?: number;
  applyOptimisticUpdate?: (variables: V) => void;
  snapshotPreviousData?: () => Snapshot;
  pollPropagation: { queryKey: QueryKey; check: (cached: unknown[], variables: V) => boolean; delaysMs?: number[] };
  queryKeysToInvalidate: QueryKey[];
  toasts?: { success?: ToastText | ((variables: V) => ToastText); httpError?: Partial<ToastText> };
};

export const defaultPollDelays = [400, 800, 1500, 2500, 4000];
export const defaultWorkflowTimeout = 30_000;

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function pollUntilConfirmed<V>(queryClient: QueryClient, config: ProductWorkflowConfig<V>, variables: V, productId: string, infoToastId: string) {
  const { queryKey, check, delaysMs = defaultPollDelays } = config.pollPropagation;
  for (const delay of delaysMs) {
    await sleep(delay);
    await queryClient.refetchQueries({ queryKey }).catch(() => undefined);
    const cached = queryClient.getQueriesData({ queryKey }).map(([, data]) => data);
    if (check(cached, variables)) {
      setWorkflowConfirmed(productId, true);
      dismissToast(infoToastId);
      const success = typeof config.toasts?.success === 'function' ? config.toasts.success(variables) : config.toasts?.success;
      if (success) toast({ ...success, variant: 'success', duration: 3500 });
      return;
    }
    config.applyOptimisticUpdate?.(variables);
  }
}

async function runWorkflow<V>(queryClient: QueryClient, config: ProductWorkflowConfig<V>, variables: V): Promise<void> {
  const productId = config.getProductId(variables);
  setWorkflowConfirmed(productId, false);
  // Not awaited: the entry must be pending before this call returns, or a second change would not queue.
  for (const queryKey of [...config.queryKeysToInvalidate, config.pollPropagation.queryKey]) void queryClient.cancelQueries({ queryKey });
  const snapshot = config.snapshotPreviousData?.() ?? [];
  config.applyOptimisticUpdate?.(variables);
  const info = toast({ title: config.operationLabel, description: 'Te avisamos cuando termine.', variant: 'info', duration: Number.POSITIVE_INFINITY });
  const startedAt = Date.now();
  const timeoutId = setTimeout(() => {
    const entry = productWorkflowStore.getState().pending[productId];
    if (!entry || entry.startedAt !== startedAt) return;
    dismissToast(info.id);
    if (!isWorkflowConfirmed(productId)) {
      toast({ title: 'La operación está tardando más de lo esperado', description: 'Refrescá la página si no ves los cambios. Si el problema persiste, intentá de nuevo.', variant: 'warning', duration: 6000 });
    }
    endProductWorkflow(productId);
  }, config.timeoutMs ?? defaultWorkflowTimeout);
  // However the entry ends, its "Te avisamos cuando termine." goes with it (it has no time limit).
  const refresh = () => {
    dismissToast(info.id);
    for (const queryKey of [...config.queryKeysToInvalidate, config.pollPropagation.queryKey]) void queryClient.invalidateQueries({ queryKey });
  };
  startProductWorkflow({ productId, operationLabel: config.operationLabel, startedAt, toastId: info.id, timeoutId, onEnded: refresh });

  try {
    await config.mutationFn(variables);
  } catch (error) {
    if (!isWorkflowAlreadyStarted(error)) {
      rollBack(queryClient, snapshot);
      dismissToast(info.id);
      endProductWorkflow(productId);
      setWorkflowConfirmed(productId, false);
      const failed = { title: config.toasts?.httpError?.title ?? 'Error', description: config.toasts?.httpError?.description ?? 'Ocurrió un error al aplicar el cambio. Por favor, intentá nuevamente.' };
      toast({ ...failureToast(failed, error), variant: 'destructive', duration: 5000 });
      // Ending the entry reads the lists again: the snapshot may hold an earlier queued change's optimistic record.
      return;
    }
  }
  void pollUntilConfirmed(queryClient, config, variables, productId, info.id);
}

export function useProductWorkflowMutation<V>(config: ProductWorkflowConfig<V>) {
  const queryClient = useQueryClient();
  const latest = useRef(config);
  latest.current = config;
  const mutate = useCallback(
    (variables: V) => {
      // The call keeps the configuration it was made with.
      const current = latest.current;
      const productId = current.getProductId(variables);
      if (isProductWorkflowPending(productId)) {
        current.applyOptimisticUpdate?.(variables);
        queueProductWorkflow(productId, () => void runWorkflow(queryClient, current, variables));
        toast({ title: current.operationLabel, description: 'Empezamos cuando termine el cambio anterior.', variant: 'info', duration: 5000 });
        return;
      }
      void runWorkflow(queryClient, current, variables);
    },
    [queryClient],
  );
  return { mutate };
}

/** Whether a workflow of the product is pending, for the "Sincronizando…" status. */
export function useProductWorkflowPending(productId: string): boolean {
  return useStore(productWorkflowStore, (state) => Boolean(state.pending[productId]));
}
