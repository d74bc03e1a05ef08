// A "label: value" line of the create screen's totals: the label's note under
// it, the amount kept whole on the right.

import type { ReactNode } from 'react';
import { cn } from '@/ui/cn';

export function FigureRow({ label, note, value, strong = false }: { label: string; note?: string; value: ReactNode; strong?: boolean }) {
  return (
    <div className={cn('flex items-start justify-between gap-3 text-sm', strong && 'border-t border-slate-200 pt-2 text-base dark:border-slate-800')}>
      <span className={cn('text-slate-600 dark:text-slate-400', strong && 'font-semibold text-slate-900 dark:text-slate-100')}>
        {label} {note && <span className="block text-xs font-normal text-slate-500">{note}</span>}
      </span>
      <span className={cn('whitespace-nowrap tabular-nums', strong ? 'font-semibold' : 'font-medium')}>{value}</span>
    </div>
  );
}
