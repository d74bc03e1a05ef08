import type { ReactNode } from 'react';

/** One titled block of a create or edit form, with its explanation beside it. */
export function FormSection({ title, info, children }: { title: string; info: string; children: ReactNode }) {
  return (
    <section className="grid gap-4 rounded-lg border border-slate-200 bg-white p-5 edge-raised md:grid-cols-[260px_1fr] dark:border-slate-800 dark:bg-slate-950">
      <div>
        <h2 className="font-semibold text-slate-900 dark:text-slate-100">{title}</h2>
        <p className="mt-1 text-sm text-slate-500 dark:text-slate-400">{info}</p>
      </div>
      <div className="grid content-start gap-4">{children}</div>
    </section>
  );
}
