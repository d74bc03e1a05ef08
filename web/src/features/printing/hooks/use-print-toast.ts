// The one place printing reaches the shared toast hook, so that tests replace
// a single small module.
import { useToast } from '@/ui/toast/use-toast';

export type PrintToast = ReturnType<typeof useToast>['toast'];

export function usePrintToast(): PrintToast {
  return useToast().toast;
}
