// The two listeners the page root mounts once: one completes the pending
// workflows from the socket's messages, the other ends the products' attribute
// workflows. Each remembers the messages it has handled for the page's life.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { refreshQueries } from '@/lib/mutations/optimistic-steps';
import { useAuthStore, type NotificationMessage } from '@/services/session/auth-store';
import { dismissToast, toast } from '@/lib/toast/toast-queue';
import { defaultWorkflowInterpreter } from '@/services/workflows/default-interpreter';
import { endProductWorkflow } from '@/services/catalog/product-workflow-events';
import { matchWorkflow, workflowsWaitingFor } from '@/services/workflows/workflow-matching';
import { useWorkflowRegistry, workflowRegistry } from '@/services/workflows/workflow-registry';

export const catalogWorkflowType = 'catalog.attribute_workflow.completed';

const defaultToastDuration = 4000;

function eventDate(message: NotificationMessage): string | undefined {
  return message.notification?.createdAt ?? message.createdAt;
}

export function useWorkflowsListener(): void {
  const queryClient = useQueryClient();
  const messages = useAuthStore((state) => state.messages);
  const workflows = useWorkflowRegistry((state) => state.workflows);

  useEffect(() => {
    for (const message of messages) {
      const type = message.notification?.type;
      const payload = message.notification?.payload;
      if (!type || payload === undefined || handledByWorkflows.has(message.notificationId)) continue;
      const waiting = workflowsWaitingFor(type, workflowRegistry.pending());
      if (waiting.length === 0) continue;
      const workflow = matchWorkflow({ type, payload, createdAt: eventDate(message) }, waiting);
      if (!workflow) {
        console.log('[workflows-listener] no match for', type, payload);
        continue;
      }
      handledByWorkflows.add(message.notificationId);
      console.log('[workflows-listener] MATCH', workflow.id, type);
      const outcome = (workflow.interpretEvent ?? defaultWorkflowInterpreter)(payload, type);
      void refreshQueries(queryClient, outcome.queryKeysToInvalidate ?? workflow.queryKeysToInvalidate);
      if (outcome.toast) toast({ ...outcome.toast, duration: outcome.toast.duration ?? defaultToastDuration });
      if (outcome.isTerminal) {
        if (workflow.acceptedToastId) dismissToast(workflow.acceptedToastId);
        workflowRegistry.resolve(workflow.id);
      }
    }
  }, [messages, workflows, queryClient]);
}

export function useCatalogWorkflowListener(): void {
  const messages = useAuthStore((state) => state.messages);

  useEffect(() => {
    for (const message of messages) {
      if (message.notification?.type !== catalogWorkflowType || handledByCatalog.has(message.notificationId)) continue;
      const payload = (message.notification.payload ?? {}) as { productId?: unknown; status?: unknown; workflowType?: unknown };
      if (typeof payload.productId !== 'string') {
        console.log('[catalog-workflow-listener] event without productId payload', message.notification.payload);
        continue;
      }
      handledByCatalog.add(message.notificationId);
      console.log('[catalog-workflow-listener] workflow ended for product', payload.productId, payload.status, payload.workflowType);
      endProductWorkflow({ productId: payload.productId, status: payload.status, workflowType: payload.workflowType, payload });
    }
  }, [messages]);
}

// The page's life, not a component's: a remount must not handle a message twice.
const handledByWorkflows = new Set<string>();
const handledByCatalog = new Set<string>();

export function forgetHandledMessagesForTests(): void {
  handledByWorkflows.clear();
  handledByCatalog.clear();
}
