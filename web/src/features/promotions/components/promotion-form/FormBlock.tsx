// One titled block of the promotion form, its help behind the question mark.

import { CircleHelp } from 'lucide-react';
import type { ReactNode } from 'react';
import { Tooltip } from '@/ui/tooltip';

export function FormBlock({ title, help, children }: { title: string; help: string; children: ReactNode }) {
  return (
    <section className="grid gap-3 rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <h2 className="flex items-center gap-2 text-base font-semibold">
        {title}
        <Tooltip content={<span className="block max-w-xs">{help}</span>}>
          <button type="button" aria-label={`Ayuda: ${title}`} className="text-slate-400 hover:text-slate-600">
            <CircleHelp className="h-4 w-4" aria-hidden />
          </button>
        </Tooltip>
      </h2>
      {children}
    </section>
  );
}
