// One titled block of a form: its heading, a hint and the fields.

import type { ReactNode } from 'react';
import { cn } from './cn';

type Props = {
  title: string;
  hint?: ReactNode;
  /** The hint in a column beside the fields instead of above them (the client forms). */
  beside?: boolean;
  /** The closer spacing of the money and purchase forms. */
  compact?: boolean;
  children: ReactNode;
};

export function FormSection({ title, hint, beside = false, compact = false, children }: Props) {
  const heading = (
    <div>
      <h2 className={cn('font-semibold text-slate-900 dark:text-slate-100', !beside && 'text-base')}>{title}</h2>
      {hint && <p className={cn('text-sm text-slate-500 dark:text-slate-400', beside && 'mt-1')}>{hint}</p>}
    </div>
  );
  return (
    <section className={cn('grid rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950', compact ? 'gap-3' : 'gap-4', beside && 'md:grid-cols-[260px_1fr]')}>
      {heading}
      {beside ? <div className="grid content-start gap-4">{children}</div> : children}
    </section>
  );
}
