// A cheque that can go at once: the question, what cancelling it undoes and the reason.

import type { ConfirmNotice, ConfirmPlan } from '@/domain/treasury/cheque-cancel';
import type { TreasuryCheque } from '@/services/treasury/cheque-register';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { BulletList } from '@/ui/BulletList';
import { completeNotice, confirmQuestion, money, plainNotices, type CompleteNoticeTexts } from '../../logic/cheque-cancel-texts';
import { ReasonField } from './ReasonField';

export function ConfirmStep({ cheque, plan, reason, onReason }: { cheque: TreasuryCheque; plan: ConfirmPlan; reason: string; onReason: (reason: string) => void }) {
  return (
    <>
      <p>{confirmQuestion(cheque)}</p>
      <Notices notices={plan.notices} plan={plan} />
      <ReasonField value={reason} onChange={onReason} />
    </>
  );
}

function Notices({ notices, plan }: { notices: ConfirmNotice[]; plan: ConfirmPlan }) {
  const assigned = (side: 'collection' | 'payment') => {
    const need = plan[side];
    return money(need?.kind === 'complete' ? need.assignedCents : 0);
  };
  return (
    <>
      {notices.map((notice) =>
        notice === 'collection-complete' ? (
          <CompleteNotice key={notice} {...completeNotice('collection', assigned('collection'))} />
        ) : notice === 'payment-complete' ? (
          <CompleteNotice key={notice} {...completeNotice('payment', assigned('payment'))} />
        ) : (
          <Alert key={notice} variant="info">
            <AlertDescription>{plainNotices[notice]}</AlertDescription>
          </Alert>
        ),
      )}
    </>
  );
}

function CompleteNotice({ title, lines, consequences }: CompleteNoticeTexts) {
  return (
    <Alert variant="warning" data-testid="complete-notice">
      <AlertTitle>{title}</AlertTitle>
      <AlertDescription>
        {lines.map((line) => (
          <p key={line}>{line}</p>
        ))}
        <p className="mt-2 font-medium">Consecuencias:</p>
        <BulletList lines={consequences} />
      </AlertDescription>
    </Alert>
  );
}
