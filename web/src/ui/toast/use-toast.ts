// Placeholder with the shared toast hook's signature, so this branch type-checks
// on its own; the UI kit's real hook replaces this file.

export type ToastOptions = {
  title: string;
  description?: string;
  variant?: 'default' | 'destructive' | 'success' | 'error' | 'warning' | 'info';
  duration?: number;
};

export function useToast(): { toast(opts: ToastOptions): void } {
  return { toast: (opts) => console.info('[toast]', opts.title, opts.description ?? '') };
}
