// The faces of a create or edit page besides its form: a spinner while the
// request runs, the error box with "Volver a intentar", the success box.

import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { CircleCheck, CircleX } from 'lucide-react';
import { tidyPunctuation } from '@/lib/format/text';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';

export function SavingFace() {
  return (
    <div className="flex min-h-[300px] items-center justify-center">
      <SpinnerBox />
    </div>
  );
}

export function ErrorFace({ message, onRetry }: { message: string; onRetry: () => void }) {
  return (
    <div role="alert" className="mx-auto grid max-w-lg justify-items-center gap-3 rounded-lg border border-red-200 bg-red-50 p-6 text-center dark:border-red-900 dark:bg-red-950">
      <CircleX className="h-10 w-10 text-red-600" aria-hidden />
      <p className="text-sm text-red-800 dark:text-red-200">{tidyPunctuation(message)}</p>
      <Button variant="destructive" onClick={onRetry}>
        Volver a intentar
      </Button>
    </div>
  );
}

export function SuccessFace({ message, links, actions }: { message: string; links: { to: string; label: string }[]; actions?: ReactNode }) {
  return (
    <div role="status" className="mx-auto grid max-w-lg justify-items-center gap-3 rounded-lg border border-emerald-200 bg-emerald-50 p-6 text-center dark:border-emerald-900 dark:bg-emerald-950">
      <CircleCheck className="h-10 w-10 text-emerald-600" aria-hidden />
      <p className="text-sm font-medium text-emerald-800 dark:text-emerald-200">{message}</p>
      <div className="flex flex-wrap justify-center gap-2">
        {links.map((link) => (
          <Button key={link.to} variant="outline" asChild>
            <Link to={link.to}>{link.label}</Link>
          </Button>
        ))}
        {actions}
      </div>
    </div>
  );
}
