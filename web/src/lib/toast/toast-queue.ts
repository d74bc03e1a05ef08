// The page-wide toast queue: at most four toasts, newest first. A dismissed
// toast stays (closed) until its removal, long after, so closing animations
// never fight with a new toast taking its place.

import type { ReactNode } from 'react';
import { tidyPunctuation } from '@/lib/format/text';

export type ToastVariant = 'default' | 'destructive' | 'success' | 'error' | 'warning' | 'info';

export type ToastOptions = {
  title: string;
  description?: string;
  variant?: ToastVariant;
  duration?: number;
  action?: ReactNode;
};

export type ToastRecord = ToastOptions & {
  id: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
};

export const toastLimit = 4;
export const toastRemoveDelay = 1_000_000;
export const defaultToastDuration = 5_000;

type Action =
  | { type: 'add'; toast: ToastRecord }
  | { type: 'update'; toast: Partial<ToastRecord> & { id: string } }
  | { type: 'dismiss'; id?: string }
  | { type: 'remove'; id?: string };

/** A toast's description reads without doubled stops where its pieces meet. */
const tidied = (toast: ToastRecord): ToastRecord => (toast.description ? { ...toast, description: tidyPunctuation(toast.description) } : toast);

export function reduceToasts(toasts: ToastRecord[], action: Action): ToastRecord[] {
  switch (action.type) {
    case 'add':
      return [tidied(action.toast), ...toasts].slice(0, toastLimit);
    case 'update':
      return toasts.map((toast) => (toast.id === action.toast.id ? { ...toast, ...action.toast } : toast));
    case 'dismiss':
      return toasts.map((toast) => (action.id === undefined || toast.id === action.id ? { ...toast, open: false } : toast));
    case 'remove':
      return action.id === undefined ? [] : toasts.filter((toast) => toast.id !== action.id);
  }
}

let counter = 0;

function nextId(): string {
  counter = (counter + 1) % Number.MAX_SAFE_INTEGER;
  return String(counter);
}

let state: ToastRecord[] = [];
const subscribers = new Set<(toasts: ToastRecord[]) => void>();
const removals = new Map<string, ReturnType<typeof setTimeout>>();

function dispatch(action: Action): void {
  if (action.type === 'dismiss') {
    for (const toast of state) if (action.id === undefined || toast.id === action.id) scheduleRemoval(toast.id);
  }
  state = reduceToasts(state, action);
  for (const subscriber of subscribers) subscriber(state);
}

function scheduleRemoval(id: string): void {
  if (removals.has(id)) return;
  removals.set(
    id,
    setTimeout(() => {
      removals.delete(id);
      dispatch({ type: 'remove', id });
    }, toastRemoveDelay),
  );
}

export function getToasts(): ToastRecord[] {
  return state;
}

export function subscribeToasts(subscriber: (toasts: ToastRecord[]) => void): () => void {
  subscribers.add(subscriber);
  return () => subscribers.delete(subscriber);
}

export function showToast(options: ToastOptions) {
  const id = nextId();
  const dismiss = () => dispatch({ type: 'dismiss', id });
  const update = (fields: Partial<ToastOptions>) => dispatch({ type: 'update', toast: { ...fields, id } });
  dispatch({
    type: 'add',
    toast: {
      ...options,
      id,
      open: true,
      onOpenChange: (open) => {
        if (!open) dismiss();
      },
    },
  });
  return { id, dismiss, update };
}

/** For code outside components (mutation helpers, services); components may use `useToast`. */
export const toast = showToast;

export function dismissToast(id?: string): void {
  dispatch({ type: 'dismiss', id });
}

/** For tests: an empty queue and a fresh counter. */
export function resetToastsForTests(): void {
  for (const timer of removals.values()) clearTimeout(timer);
  removals.clear();
  state = [];
  counter = 0;
  for (const subscriber of subscribers) subscriber(state);
}
