// A long-running back-office operation a screen started and whose end it
// learns from the notification socket.

import type { QueryKey } from '@tanstack/react-query';
import type { ToastVariant } from '@/lib/toast/toast-queue';

export type WorkflowToast = { title: string; description?: string; variant?: ToastVariant; duration?: number };

export type WorkflowOutcome = {
  isTerminal: boolean;
  toast?: WorkflowToast;
  queryKeysToInvalidate?: QueryKey[];
};

export type WorkflowInterpreter = (payload: unknown, type: string) => WorkflowOutcome;

export type PendingWorkflow = {
  id: string;
  socketEventType: string | readonly string[];
  correlationIds: readonly string[];
  fifoMatch: boolean;
  queryKeysToInvalidate: readonly QueryKey[];
  entityKeys: readonly string[];
  interpretEvent?: WorkflowInterpreter;
  /** When the back office accepted it, in milliseconds since the epoch; orders FIFO matches. */
  startedAt: number;
  /**
   * The earliest event date that can be this workflow's (ms). Before it an
   * event belongs to an earlier run; defaults to `startedAt`.
   */
  notBefore?: number;
  timeoutId?: ReturnType<typeof setTimeout>;
  acceptedToastId?: string;
};
