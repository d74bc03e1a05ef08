import { useEffect, useState } from 'react';
import { dismissToast, getToasts, showToast, subscribeToasts, type ToastRecord } from '@/lib/toast/toast-queue';

/** The page-wide toasts: every caller sees and changes the same queue. */
export function useToast(): {
  toasts: ToastRecord[];
  toast: typeof showToast;
  dismiss: (id?: string) => void;
} {
  const [toasts, setToasts] = useState(getToasts);
  useEffect(() => {
    setToasts(getToasts());
    return subscribeToasts(setToasts);
  }, []);
  return { toasts, toast: showToast, dismiss: dismissToast };
}
