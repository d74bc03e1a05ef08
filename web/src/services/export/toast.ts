// The shape of the toast function the export actions report through.
export type ExportToastVariant = 'default' | 'destructive' | 'success' | 'error' | 'warning' | 'info';

export interface ExportToast {
  title: string;
  description?: string;
  variant?: ExportToastVariant;
  duration?: number;
}

export type ToastFn = (toast: ExportToast) => void;

/** Every toast of the export actions stays 5 seconds. */
export const EXPORT_TOAST_MS = 5000;
