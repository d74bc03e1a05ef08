import type { ReactNode } from 'react';

/** One titled block of the order detail. */
export function DetailSection({ title, badge, actions, children, testId }: { title: string; badge?: ReactNode; actions?: ReactNode; children: ReactNode; testId?: string }) {
  return (
    <section data-testid={testId} className="grid gap-2 rounded-md border border-slate-200 p-4 dark:border-slate-800">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h3 className="flex items-center gap-2 text-sm font-semibold uppercase tracking-wide text-slate-600 dark:text-slate-300">
          {title}
          {badge}
        </h3>
        {actions}
      </div>
      {children}
    </section>
  );
}

/** A label and its value on one line. */
export function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-wrap gap-x-2 text-sm">
      <span className="text-slate-500">{label}</span>
      <span className="font-medium">{children}</span>
    </div>
  );
}

/** A summary row: the label on the left, the amount on the right. */
export function SummaryRow({ label, value, strong, extra }: { label: ReactNode; value: ReactNode; strong?: boolean; extra?: ReactNode }) {
  return (
    <div className={`flex items-center justify-between gap-3 text-sm ${strong ? 'border-t border-slate-200 pt-2 text-base font-semibold dark:border-slate-800' : ''}`}>
      <span className="flex items-center gap-1">
        {label}
        {extra}
      </span>
      <span>{value}</span>
    </div>
  );
}
