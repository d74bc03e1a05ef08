// The building blocks of the scheme editor: a section, a group card, an
// entry row and the small add buttons.

import { Plus, Trash2 } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatMoney } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { percentText } from './percent-text';

export function SchemeSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="grid content-start gap-3 rounded-lg border border-slate-200 bg-white p-4 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <h3 className="text-base font-semibold text-slate-900 dark:text-slate-100">{title}</h3>
      {children}
    </section>
  );
}

export function GroupCard({ title, base, info, children }: { title?: string; base?: number; info?: ReactNode; children: ReactNode }) {
  return (
    <div role={title ? 'group' : undefined} aria-label={title} className="grid gap-2 rounded-md border border-slate-200 bg-slate-50 p-3 dark:border-slate-800 dark:bg-slate-900">
      <div className="flex flex-wrap items-baseline justify-between gap-x-4 gap-y-1">
        {title && <h4 className="text-sm font-semibold text-slate-800 dark:text-slate-200">{title}</h4>}
        {base !== undefined && <BaseLine amount={base} />}
      </div>
      {info && <p className="text-xs text-slate-500 dark:text-slate-400">{info}</p>}
      {children}
    </div>
  );
}

export function BaseLine({ amount }: { amount: number }) {
  return <p className="text-sm text-slate-600 dark:text-slate-400">Costo Base: {formatMoney(amount)}</p>;
}

export function SubtotalLine({ label, amount }: { label: string; amount: number }) {
  return (
    <p className="flex justify-between border-t border-slate-200 pt-2 text-sm font-semibold text-slate-900 dark:border-slate-800 dark:text-slate-100">
      <span>{label}:</span>
      <span>{formatMoney(amount)}</span>
    </p>
  );
}

export function EntryRows({ children }: { children: ReactNode }) {
  return <ul className="grid gap-1">{children}</ul>;
}

/** One discount or tax: its name, percentage, what it takes off ("-") or adds ("+"). */
export function EntryRow({ name, percentage, amount, sign, onRemove, children }: { name: string; percentage: number; amount: number; sign: '-' | '+'; onRemove: () => void; children?: ReactNode }) {
  const shownName = name || 'Sin nombre';
  return (
    <li className="rounded-md bg-white px-2 py-1 text-sm dark:bg-slate-950">
      <div className="grid grid-cols-[1fr_auto_auto_auto] items-center gap-3">
        <span className={name ? 'truncate text-slate-800 dark:text-slate-200' : 'italic text-slate-400'}>{shownName}</span>
        <span className="tabular-nums text-slate-600 dark:text-slate-400">{percentText(percentage)}%</span>
        <span className={`tabular-nums ${sign === '-' ? 'text-emerald-700 dark:text-emerald-400' : 'text-amber-700 dark:text-amber-400'}`}>
          ({sign} {formatMoney(amount)})
        </span>
        <Button variant="ghost" size="icon" className="h-7 w-7 text-slate-500 hover:text-red-600" aria-label={`Eliminar ${shownName}`} title="Eliminar" onClick={onRemove}>
          <Trash2 className="h-4 w-4" />
        </Button>
      </div>
      {children}
    </li>
  );
}

export function AddButton({ children, onClick }: { children: string; onClick: () => void }) {
  return (
    <Button variant="outline" size="sm" className="h-auto min-h-8 justify-start whitespace-normal py-1 text-left" onClick={onClick}>
      <Plus className="h-3.5 w-3.5 shrink-0" aria-hidden />
      {children}
    </Button>
  );
}

export function Actions({ children }: { children: ReactNode }) {
  return <div className="flex flex-wrap gap-2">{children}</div>;
}

export function EmptyText({ children }: { children: string }) {
  return <p className="text-sm text-slate-500 dark:text-slate-400">{children}</p>;
}
