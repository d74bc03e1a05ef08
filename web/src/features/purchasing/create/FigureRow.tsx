// A "label: value" line of the create screen's lists and totals.

import type { ReactNode } from 'react';
import { cn } from '@/ui/cn';

export function FigureRow({ label, note, value, strong = false }: { label: string; note?: string; value: ReactNode; strong?: boolean }) {
  return (
    <div className={cn('flex items-baseline justify-between gap-3 text-sm', strong && 'text-base font-semibold')}>
      <span className="text-slate-600 dark:text-slate-400">
        {label} {note && <span className="text-xs text-slate-500">{note}</span>}
      </span>
      <span className={cn('tabular-nums', strong ? 'font-semibold' : 'font-medium')}>{value}</span>
    </div>
  );
}
