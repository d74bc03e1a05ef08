// The faces a create or edit page shows besides its form.

import { CheckCircle2, CircleX } from 'lucide-react';
import type { ReactNode } from 'react';
import { tidyPunctuation } from '@/lib/format/text';
import { Button } from './button';

export function SuccessFace({ message, children }: { message: string; children: ReactNode }) {
  return (
    <div className="mx-auto grid max-w-lg justify-items-center gap-4 rounded-lg border border-emerald-200 bg-white p-8 text-center shadow-sm dark:bg-slate-950">
      <CheckCircle2 className="h-12 w-12 text-emerald-600" aria-hidden />
      <p className="text-lg font-medium">{message}</p>
      <div className="flex flex-wrap justify-center gap-2">{children}</div>
    </div>
  );
}

export function ErrorFace({ message, onRetry }: { message: string; onRetry: () => void }) {
  return (
    <div role="alert" className="mx-auto grid max-w-lg justify-items-center gap-4 rounded-lg border border-red-200 bg-white p-8 text-center shadow-sm dark:bg-slate-950">
      <CircleX className="h-12 w-12 text-red-600" aria-hidden />
      <p className="text-base">{tidyPunctuation(message)}</p>
      <Button onClick={onRetry}>Volver a intentar</Button>
    </div>
  );
}

export function EmptyFace({ title, text, action }: { title: string; text: string; action?: ReactNode }) {
  return (
    <div className="grid justify-items-center gap-2 rounded-lg border border-dashed border-slate-300 p-10 text-center dark:border-slate-700">
      <p className="text-lg font-semibold">{title}</p>
      <p className="text-sm text-slate-500">{text}</p>
      {action}
    </div>
  );
}
