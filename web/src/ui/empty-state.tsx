import type { ReactNode } from 'react';

/** What a list shows when it has nothing: an icon, a title, a line and an optional action. */
export function EmptyState({ icon, title, text, action }: { icon?: ReactNode; title: string; text?: ReactNode; action?: ReactNode }) {
  return (
    <div className="grid justify-items-center gap-2 rounded-lg border border-dashed border-slate-300 p-10 text-center dark:border-slate-700">
      {icon && <span className="text-slate-400">{icon}</span>}
      <p className="font-medium text-slate-800 dark:text-slate-200">{title}</p>
      {text && <p className="text-sm text-slate-500">{text}</p>}
      {action}
    </div>
  );
}
