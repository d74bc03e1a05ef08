// A "label: value" line of the create screen's totals; in a narrow column the
// amount goes under its label, kept whole and to the right.

import type { ReactNode } from 'react';
import { cn } from '@/ui/cn';

export function FigureRow({ label, note, value, strong = false }: { label: string; note?: string; value: ReactNode; strong?: boolean }) {
  return (
    <div className={cn('flex flex-wrap items-baseline gap-x-3 text-sm', strong && 'border-t border-slate-200 pt-2 text-base dark:border-slate-800')}>
      <span className={cn('text-slate-600 dark:text-slate-400', strong && 'font-semibold text-slate-900 dark:text-slate-100')}>
        {label} {note && <span className="text-xs font-normal text-slate-500">{note}</span>}
      </span>
      <span className={cn('ml-auto whitespace-nowrap tabular-nums', strong ? 'font-semibold' : 'font-medium')}>{value}</span>
    </div>
  );
}
