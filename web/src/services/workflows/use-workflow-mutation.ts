// A write whose work the back office finishes later: the answer only says it
// was accepted (with correlation ids, or "in order"), and the end arrives on
// the notification socket (see use-workflows-listener). Until then the
// workflow waits in the registry, at most `timeoutMs`.

import { useMutation, useQueryClient, type QueryKey } from '@tanstack/react-query';
import { beginOptimisticWrite, refreshQueries, rollBack, type Snapshot } from '@/lib/mutations/optimistic-steps';
import { failureToast } from '@/lib/errors/failure-sentence';
import { dismissToast, toast } from '@/lib/toast/toast-queue';
import { workflowRegistry } from './workflow-registry';
import type { WorkflowInterpreter } from './workflow-types';

export const defaultWorkflowTimeout = 180_000;

// A quick job can end (and its event be dated) before the accepted answer
// reaches the page, and the back office's clock may run a little behind ours:
// events are taken from shortly before the request was sent. Older ones are
// an earlier run's.
export const eventClockAllowance = 10_000;

type ToastText = { title: string; description?: string };

export type WorkflowMutationOptions<TData, TVariables> = {
  mutationFn: (variables: TVariables) => Promise<TData>;
  queryKeysToInvalidate: QueryKey[];
  snapshotPreviousData?: () => [QueryKey, unknown][];
  applyOptimisticUpdate?: (variables: TVariables) => void;
  socketEventType: string | string[];
  /** The rows shown as pending until the end; from the variables when they name them. */
  entityKeys?: string[] | ((variables: TVariables) => string[]);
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

export function useWorkflowMutation<TData, TVariables>(options: WorkflowMutationOptions<TData, TVariables>) {
  const { mutationFn, queryKeysToInvalidate, socketEventType, entityKeys = [], interpretEvent, timeoutMs = defaultWorkflowTimeout, toasts } = options;
  const queryClient = useQueryClient();
  return useMutation<TData, Error, TVariables, { snapshot: Snapshot; requestedAt: number }>({
    mutationFn,
    onMutate: async (variables) => {
      const requestedAt = Date.now();
      return { ...(await beginOptimisticWrite(queryClient, options, variables)), requestedAt };
    },
    onSuccess: (answer, variables, context) => {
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
        entityKeys: typeof entityKeys === 'function' ? entityKeys(variables) : entityKeys,
        interpretEvent,
        startedAt,
        notBefore: (context?.requestedAt ?? startedAt) - eventClockAllowance,
        timeoutId,
        acceptedToastId,
      });
    },
    onError: (error, _variables, context) => {
      rollBack(queryClient, context?.snapshot);
      const failed = toasts?.httpError;
      if (failed) toast({ ...failureToast(failed, error), variant: 'destructive', duration: 6000 });
    },
  });
}
