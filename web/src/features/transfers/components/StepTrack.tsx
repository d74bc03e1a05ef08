// A row of numbered steps: the wizard's "Elegir local" → … and the dialog's
// progress "Solicitado" → … → "Finalizado". Steps up to `lit` are done; the
// `current` one is marked.

import { Check } from 'lucide-react';
import { cn } from '@/ui/cn';

export function StepTrack({ steps, lit, current, label }: { steps: readonly string[]; lit: number; current: number; label: string }) {
  return (
    <ol className="flex flex-wrap items-center gap-2" aria-label={label}>
      {steps.map((title, index) => {
        const done = index <= lit && index !== current;
        const isCurrent = index === current;
        return (
          <li key={title} className="flex items-center gap-2" aria-current={isCurrent ? 'step' : undefined} data-lit={index <= lit ? 'true' : 'false'}>
            <span
              className={cn(
                'flex h-7 w-7 items-center justify-center rounded-full text-xs font-semibold',
                isCurrent ? 'bg-brand text-white ring-2 ring-sky-300 dark:text-slate-900' : done ? 'bg-emerald-600 text-white' : 'bg-slate-200 text-slate-600 dark:bg-slate-800 dark:text-slate-300',
              )}
            >
              {done ? <Check className="h-4 w-4" aria-hidden /> : index + 1}
            </span>
            <span className={cn('text-sm', isCurrent ? 'font-semibold' : index <= lit ? 'text-slate-700 dark:text-slate-200' : 'text-slate-500')}>{title}</span>
            {index < steps.length - 1 && <span aria-hidden className={cn('mx-1 h-px w-6', index < lit ? 'bg-emerald-500' : 'bg-slate-300 dark:bg-slate-700')} />}
          </li>
        );
      })}
    </ol>
  );
}
