// Declarations of page modules that are written alongside this feature. Once
// those files exist this file must be deleted: the real modules then give the
// types.

declare module '@/platform/invoke-command' {
  export function invokeCommand<T>(
    cmd: string,
    args?: Record<string, unknown>,
    navigate?: (path: string) => void,
  ): Promise<T>;
}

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

declare module '@/lib/errors/error-messages' {
  export function getErrorMessage(code?: string): string;
}

declare module '@/platform/dialog' {
  export function save(options?: {
    title?: string;
    defaultPath?: string;
    filters?: { name: string; extensions: string[] }[];
  }): Promise<string | null>;
}

declare module '@/platform/fs' {
  export function writeFile(path: string, data: Uint8Array): Promise<void>;
}

declare module '@/platform/shell' {
  export function open(url: string): Promise<void>;
}

declare module '@/lib/config' {
  export const coreApiRoot: string;
}
