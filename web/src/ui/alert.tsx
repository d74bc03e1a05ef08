import { AlertCircle, CheckCircle2, Info, TriangleAlert, X } from 'lucide-react';
import { useState, type HTMLAttributes, type ReactNode } from 'react';
import { tidyPunctuation } from '@/lib/format/text';
import { callFailureText, failureSentence } from '@/lib/errors/error-text';
import { withoutTryAgain } from '@/lib/errors/failure-sentence';
import { cn } from './cn';

export type AlertVariant = 'default' | 'destructive' | 'success' | 'info' | 'warning';

const variants: Record<AlertVariant, string> = {
  default: 'border-slate-200 bg-white text-slate-900 dark:border-slate-700 dark:bg-slate-900 dark:text-slate-100',
  destructive: 'border-red-200 bg-red-50 text-red-900',
  success: 'border-emerald-200 bg-emerald-50 text-emerald-900',
  info: 'border-sky-200 bg-sky-50 text-sky-900',
  warning: 'border-amber-200 bg-amber-50 text-amber-900',
};

const icons: Record<AlertVariant, typeof Info> = {
  default: Info,
  destructive: AlertCircle,
  success: CheckCircle2,
  info: Info,
  warning: TriangleAlert,
};

export function Alert({ variant = 'default', className, ...props }: HTMLAttributes<HTMLDivElement> & { variant?: AlertVariant }) {
  return <div role="alert" className={cn('relative flex w-full gap-3 rounded-lg border p-4 text-sm', variants[variant], className)} {...props} />;
}

export function AlertTitle(props: HTMLAttributes<HTMLHeadingElement>) {
  return <h5 className="mb-1 font-medium leading-none" {...props} />;
}

export function AlertDescription(props: HTMLAttributes<HTMLDivElement>) {
  return <div className="text-sm opacity-90" {...props} />;
}

export const defaultLoadFailure = 'No se ha podido cargar la información. Por favor, intente más tarde.';

export function MessageAlert({
  variant = 'destructive',
  title,
  message,
  onClose,
  onRetry,
  retrying = false,
}: {
  variant?: AlertVariant;
  title?: ReactNode;
  message?: ReactNode;
  onClose?: () => void;
  /** A failed read: "Reintentar" asks again, held while the new read runs. */
  onRetry?: () => void;
  retrying?: boolean;
}) {
  const [shown, setShown] = useState(true);
  if (!shown) return null;
  const Icon = icons[variant];
  return (
    <Alert variant={variant}>
      <Icon className="h-4 w-4 shrink-0" aria-hidden />
      <div className="flex-1">
        {title && <AlertTitle>{title}</AlertTitle>}
        <AlertDescription>{typeof message === 'string' ? tidyPunctuation(message) : message || defaultLoadFailure}</AlertDescription>
        {onRetry && (
          <button
            type="button"
            disabled={retrying}
            onClick={onRetry}
            className="mt-2 rounded-md border border-current px-3 py-1 text-xs font-medium hover:bg-white/60 disabled:opacity-50"
          >
            Reintentar
          </button>
        )}
      </div>
      {onClose && (
        <button
          type="button"
          aria-label="Cerrar"
          className="opacity-70 hover:opacity-100"
          onClick={() => {
            setShown(false);
            onClose();
          }}
        >
          <X className="h-4 w-4" />
        </button>
      )}
    </Alert>
  );
}

/** A read that can be asked again: what a query hands its failure face. */
export type RetryableRead = { error: unknown; refetch: () => unknown; isFetching: boolean };

/**
 * A picker's read that failed, in the place of its rows: the picker's own
 * sentence, and below it the time-out or the lost connection when that was
 * why; "Reintentar" asks again.
 */
export function PickerReadFailure({ read, sentence, title }: { read: RetryableRead; sentence: string; title?: string }) {
  const why = callFailureText(read.error, sentence);
  // A picker with a title of its own ("Error al cargar locales") keeps its sentence under it, the fate after it.
  if (title) return <ReadFailure read={read} title={title} message={failureSentence(sentence, read.error)} />;
  // Why says what to do itself: the picker's own "intente nuevamente" is left out above it.
  return why === sentence ? <ReadFailure read={read} message={sentence} /> : <ReadFailure read={read} title={withoutTryAgain(sentence)} message={why} />;
}

/** A read that failed, in the place of what it would show: its text and "Reintentar", held while it reads again. */
export function ReadFailure({ read, title, message }: { read: { refetch: () => unknown; isFetching: boolean }; title?: ReactNode; message: ReactNode }) {
  return <MessageAlert title={title} message={message} onRetry={() => void read.refetch()} retrying={read.isFetching} />;
}
