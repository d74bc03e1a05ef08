// Variant changes run as back-end workflows of their product, one at a time:
// while one is pending the next ones wait in arrival order. The store lives
// as long as the page (not a screen), so a queue runs on after the product's
// page is left; the socket's end event reaches it through
// `onProductWorkflowEnded` while an entry is pending.

import { createStore } from 'zustand/vanilla';
import { onProductWorkflowEnded } from '@/services/catalog/product-workflow-events';
import { onSessionEnd } from '@/lib/stores/session-scoped';

export type PendingWorkflow = {
  productId: string;
  operationLabel: string;
  startedAt: number;
  toastId: string | null;
  timeoutId: ReturnType<typeof setTimeout> | null;
  /** Run once when the entry ends, however it ends (the lists are read again). */
  onEnded?: () => void;
};

type State = {
  pending: Record<string, PendingWorkflow>;
  queued: Record<string, (() => void)[]>;
  confirmed: Record<string, boolean>;
};

export const productWorkflowStore = createStore<State>()(() => ({ pending: {}, queued: {}, confirmed: {} }));

const unsubscribers = new Map<string, () => void>();

export function isProductWorkflowPending(productId: string): boolean {
  return Boolean(productWorkflowStore.getState().pending[productId]);
}

export function startProductWorkflow(entry: PendingWorkflow): void {
  productWorkflowStore.setState((state) => ({ pending: { ...state.pending, [entry.productId]: entry } }));
  unsubscribers.get(entry.productId)?.();
  unsubscribers.set(entry.productId, onProductWorkflowEnded(entry.productId, () => endProductWorkflow(entry.productId)));
}

export function queueProductWorkflow(productId: string, run: () => void): void {
  productWorkflowStore.setState((state) => ({ queued: { ...state.queued, [productId]: [...(state.queued[productId] ?? []), run] } }));
}

export function setWorkflowConfirmed(productId: string, confirmed: boolean): void {
  productWorkflowStore.setState((state) => ({ confirmed: { ...state.confirmed, [productId]: confirmed } }));
}

export const isWorkflowConfirmed = (productId: string) => Boolean(productWorkflowStore.getState().confirmed[productId]);

/** Ends the pending entry and starts the next queued call on the next micro-task. */
export function endProductWorkflow(productId: string): void {
  const { pending, queued } = productWorkflowStore.getState();
  const entry = pending[productId];
  if (entry?.timeoutId) clearTimeout(entry.timeoutId);
  unsubscribers.get(productId)?.();
  unsubscribers.delete(productId);
  const [next, ...rest] = queued[productId] ?? [];
  const { [productId]: _ended, ...others } = pending;
  const { [productId]: _queue, ...otherQueues } = queued;
  productWorkflowStore.setState({ pending: others, queued: rest.length ? { ...otherQueues, [productId]: rest } : otherQueues });
  entry?.onEnded?.();
  if (next) queueMicrotask(next);
}

/** Forgets every entry, its timer and its subscription (the end of a session). */
export function forgetProductWorkflows(): void {
  for (const entry of Object.values(productWorkflowStore.getState().pending)) if (entry.timeoutId) clearTimeout(entry.timeoutId);
  for (const stop of unsubscribers.values()) stop();
  unsubscribers.clear();
  productWorkflowStore.setState({ pending: {}, queued: {}, confirmed: {} });
}

onSessionEnd('product workflows', forgetProductWorkflows, productWorkflowStore);
