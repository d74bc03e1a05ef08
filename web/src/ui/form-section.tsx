import type { ReactNode } from 'react';

/** One titled block of a form page: a heading, its explanation and the fields. */
export function FormSection({ title, description, children }: { title: string; description?: ReactNode; children: ReactNode }) {
  return (
    <section className="grid gap-4 rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <div>
        <h2 className="text-base font-semibold text-slate-900 dark:text-slate-100">{title}</h2>
        {description && <p className="text-sm text-slate-500 dark:text-slate-400">{description}</p>}
      </div>
      {children}
    </section>
  );
}
