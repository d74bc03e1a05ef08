// A form's chosen clients or products, and the button that opens their picker.

import { Button } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import type { RuleMember } from '../logic/rate-rule-form';
import { RuleMembers } from './RuleMembers';

export function MembersSection({ title, hint, noun, members, busyId, error, onRemove, onAdd }: { title: string; hint?: string; noun: [chosen: string, none: string, addFirst: string, addMore: string]; members: RuleMember[]; busyId: string | null; error?: string; onRemove?: (member: RuleMember) => void; onAdd: () => void }) {
  return (
    <FormSection compact title={title} hint={hint}>
      <p className="text-sm font-medium">{noun[0]}:</p>
      {members.length === 0 ? <p className="text-sm text-slate-500">{noun[1]}</p> : <RuleMembers label={noun[0]} members={members} busyId={busyId} onRemove={onRemove} />}
      {error && <p className="text-sm text-red-600">{error}</p>}
      <div>
        <Button type="button" variant="outline" onClick={onAdd}>
          {members.length === 0 ? noun[2] : noun[3]}
        </Button>
      </div>
    </FormSection>
  );
}
