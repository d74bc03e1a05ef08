// The clients or products a rule holds, each with a remove icon where the
// caller allows removing (a plan keeps at least one of each).

import { X } from 'lucide-react';
import { imageSource } from '@/lib/files/image-source';
import { initials } from '../logic/rule-members';
import type { RuleMember } from '../logic/rate-rule-form';

export function RuleMembers({ members, onRemove, busyId, label }: { members: RuleMember[]; onRemove?: (member: RuleMember) => void; busyId?: string | null; label: string }) {
  return (
    <ul className="flex flex-wrap gap-2" aria-label={label}>
      {members.map((member) => (
        <li key={member.id} data-testid="rule-member" className="flex items-center gap-2 rounded-full border border-slate-200 bg-slate-50 py-1 pl-1 pr-3 text-sm dark:border-slate-700 dark:bg-slate-900">
          {member.image ? (
            <img src={imageSource(member.image)} alt="" className="h-7 w-7 rounded-full object-cover" />
          ) : (
            <span aria-hidden className="grid h-7 w-7 place-items-center rounded-full bg-sky-100 text-xs font-semibold text-sky-800 dark:bg-sky-900 dark:text-sky-100">
              {initials(member.name)}
            </span>
          )}
          {member.name}
          {onRemove && (
            <button type="button" aria-label={`Quitar ${member.name}`} disabled={busyId === member.id} onClick={() => onRemove(member)} className="rounded-full p-0.5 text-slate-500 hover:bg-slate-200 hover:text-red-600 disabled:opacity-40 dark:hover:bg-slate-700">
              <X className="h-3.5 w-3.5" aria-hidden />
            </button>
          )}
        </li>
      ))}
    </ul>
  );
}
