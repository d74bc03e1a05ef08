// Initials of assignees: up to three, then "+n".

import { initials } from '../logic/task-form';
import type { Assignee } from '../logic/board-types';

export function InitialsAvatar({ name, className = '' }: { name: string; className?: string }) {
  return (
    <span title={name} className={`inline-flex h-6 w-6 items-center justify-center rounded-full border-2 border-white bg-indigo-100 text-[10px] font-semibold text-indigo-700 dark:border-slate-900 dark:bg-indigo-900 dark:text-indigo-200 ${className}`}>
      {initials(name) || '?'}
    </span>
  );
}

export function AssigneeAvatars({ assignees }: { assignees: Assignee[] }) {
  const shown = assignees.slice(0, 3);
  return (
    <div className="flex -space-x-2">
      {shown.map((entry) => (
        <InitialsAvatar key={entry.employeeId} name={entry.name} />
      ))}
      {assignees.length > 3 && <span className="inline-flex h-6 w-6 items-center justify-center rounded-full border-2 border-white bg-slate-200 text-[10px] font-semibold text-slate-600">+{assignees.length - 3}</span>}
    </div>
  );
}
