// The one place printing reaches the page's toasts, so that tests replace
// a single small module.
import { toast } from '@/lib/toast/toast-queue';

export type PrintToast = typeof toast;

export function usePrintToast(): PrintToast {
  return toast;
}
