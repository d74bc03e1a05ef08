// The toast hook lives in the shared UI kit, which lands beside this feature.
// This declaration lets the type check pass until it does; remove it then.
declare module '@/ui/toast/use-toast' {
  export type ToastVariant = 'default' | 'destructive' | 'success' | 'error' | 'warning' | 'info';
  export interface ToastOptions {
    title: string;
    description?: string;
    variant?: ToastVariant;
    duration?: number;
  }
  export function useToast(): { toast(opts: ToastOptions): void };
}
