// A write whose work the back office finishes later: the answer only says it
// was accepted (with correlation ids, or "in order"), and the end arrives on
// the notification socket (see use-workflows-listener). Until then the
// workflow waits in the registry, at most `timeoutMs`.

import { useMutation, useQueryClient, type QueryClient, type QueryKey } from '@tanstack/react-query';
import { dismissToast } from '@/ui/toast/toast-queue';
import { toast } from '@/ui/toast/use-toast';
import { workflowRegistry } from '../workflows/workflow-registry';
import type { WorkflowInterpreter } from '../workflows/workflow-types';

export const defaultWorkflowTimeout = 180_000;

type ToastText = { title: string; description?: string };

export type WorkflowMutationOptions<TData, TVariables> = {
  mutationFn: (variables: TVariables) => Promise<TData>;
  queryKeysToInvalidate: QueryKey[];
  snapshotPreviousData?: () => [QueryKey, unknown][];
  applyOptimisticUpdate?: (variables: TVariables) => void;
  socketEventType: string | string[];
  entityKeys?: string[];
  interpretEvent?: WorkflowInterpreter;
  timeoutMs?: number;
  toasts?: { accepted?: ToastText; httpError?: ToastText };
};

type Acceptance = { correlationIds?: unknown; fifoMatch?: unknown };

/** The correlation ids and the in-order flag of an accepted answer. */
export function acceptanceOf(answer: unknown): { correlationIds: string[]; fifoMatch: boolean } {
  const { correlationIds, fifoMatch } = (answer && typeof answer === 'object' ? answer : {}) as Acceptance;
  const ids = Array.isArray(correlationIds)
    ? correlationIds.filter((id) => id !== null && id !== undefined && id !== '').map(String)
    : [];
  return { correlationIds: ids, fifoMatch: fifoMatch === true };
}

function randomSuffix(): string {
  return Array.from({ length: 6 }, () => Math.floor(Math.random() * 36).toString(36)).join('');
}

function fifoWorkflowId(socketEventType: string | string[], now: number): string {
  return `fifo-${socketEventType}-${now}-${randomSuffix()}`;
}

export async function refreshQueries(queryClient: QueryClient, keys: readonly QueryKey[]): Promise<void> {
  for (const queryKey of keys) await queryClient.invalidateQueries({ queryKey, refetchType: 'all' });
}

export function useWorkflowMutation<TData, TVariables>({
  mutationFn,
  queryKeysToInvalidate,
  snapshotPreviousData,
  applyOptimisticUpdate,
  socketEventType,
  entityKeys = [],
  interpretEvent,
  timeoutMs = defaultWorkflowTimeout,
  toasts,
}: WorkflowMutationOptions<TData, TVariables>) {
  const queryClient = useQueryClient();
  return useMutation<TData, Error, TVariables, { snapshot: [QueryKey, unknown][] }>({
    mutationFn,
    onMutate: async (variables) => {
      for (const queryKey of queryKeysToInvalidate) await queryClient.cancelQueries({ queryKey });
      const snapshot = snapshotPreviousData?.() ?? [];
      applyOptimisticUpdate?.(variables);
      return { snapshot };
    },
    onSuccess: (answer) => {
      const { correlationIds, fifoMatch } = acceptanceOf(answer);
      if (correlationIds.length === 0 && !fifoMatch) {
        console.warn(
          '[useWorkflowMutation] El mutationFn no devolvió correlationIds ni marcó fifoMatch. El workflow no podrá ser matcheado al evento del socket. Revisá el response del backend.',
        );
        return;
      }
      const acceptedToastId = toasts?.accepted ? toast({ ...toasts.accepted, variant: 'info', duration: Infinity }).id : undefined;
      const startedAt = Date.now();
      const id = correlationIds[0] ?? fifoWorkflowId(socketEventType, startedAt);
      const timeoutId = setTimeout(() => {
        if (acceptedToastId) dismissToast(acceptedToastId);
        void refreshQueries(queryClient, queryKeysToInvalidate);
        workflowRegistry.resolve(id);
        toast({
          title: 'La actualización está tardando',
          description: 'No recibimos confirmación del servidor. Refrescamos los datos por si acaso.',
          variant: 'warning',
          duration: 6000,
        });
      }, timeoutMs);
      workflowRegistry.register({
        id,
        socketEventType,
        correlationIds,
        fifoMatch,
        queryKeysToInvalidate,
        entityKeys,
        interpretEvent,
        startedAt,
        timeoutId,
        acceptedToastId,
      });
    },
    onError: (_error, _variables, context) => {
      for (const [queryKey, data] of context?.snapshot ?? []) queryClient.setQueryData(queryKey, data);
      if (toasts?.httpError) toast({ ...toasts.httpError, variant: 'destructive', duration: 6000 });
    },
  });
}
