// "Cancelar cheque": works out what the cheque's cancellation undoes, lets the
// user choose the orders or allocation rounds to take it from, and sends the
// cancel through the mutation that refreshes what it touched.

import { useMemo, useState } from 'react';
import { cancelBody, cancelPlan, cancelTarget, mayCancel, type Chosen, type ConfirmPlan, type SelectionPlan } from '@/domain/treasury/cheque-cancel';
import { errorText } from '@/lib/errors/error-text';
import { parseApiAmount, toCents } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import type { TreasuryCheque } from '@/services/treasury/cheque-register';
import { useCancelCheque } from '@/services/treasury/use-cancel-cheque';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { toast } from '@/lib/toast/toast-queue';
import { selectionTitle } from '../logic/cheque-cancel-texts';
import { AnalysingStep } from './cheque-cancel/AnalysingStep';
import { ConfirmStep } from './cheque-cancel/ConfirmStep';
import { OriginChoiceStep } from './cheque-cancel/OriginChoiceStep';
import { SelectionStep } from './cheque-cancel/SelectionStep';

export function ChequeCancelDialog({ cheque, onClose }: { cheque: TreasuryCheque; onClose: () => void }) {
  const plan = useMemo(() => cancelPlan(cheque), [cheque]);
  const [processing, setProcessing] = useState(false);
  const [orders, setOrders] = useState<Chosen>({});
  const [rounds, setRounds] = useState<Chosen>({});
  const [reason, setReason] = useState('');
  const { cancel, pending } = useCancelCheque();
  const chequeCents = toCents(parseApiAmount(cheque.amount));
  const active: ConfirmPlan | SelectionPlan | null = plan.step === 'origin-choice' ? (processing ? plan.processing : null) : plan.step === 'analysing' ? null : plan;

  const send = useSingleFlight(async (chosenPlan: ConfirmPlan | SelectionPlan | null) => {
    const target = chosenPlan && plan.step !== 'origin-choice' ? chosenPlan.target : cancelTarget(cheque, plan);
    if (!target) return;
    try {
      await cancel(target, cheque.id, cancelBody(cheque, chosenPlan, orders, rounds, reason));
      toast({ title: 'Cheque cancelado', description: `El cheque número ${cheque.checkNumber} ha sido cancelado correctamente.`, variant: 'success', duration: 5000 });
    } catch (error) {
      toast({ title: 'Error al cancelar cheque', description: errorText(error) || 'Ocurrió un error inesperado al cancelar el cheque', variant: 'destructive', duration: 5000 });
    }
    onClose();
  });

  const close = () => !pending && onClose();
  const title = plan.step === 'origin-choice' && !processing ? `Cancelar cheque de ${plan.action}` : active?.step === 'selection' ? selectionTitle(active) : 'Cancelar cheque';
  return (
    <Modal open onOpenChange={(open) => !open && close()} title={title}>
      <div className="grid w-[min(40rem,90vw)] gap-4 text-sm" data-testid="cheque-cancel">
        {plan.step === 'analysing' ? (
          <AnalysingStep />
        ) : plan.step === 'origin-choice' && !processing ? (
          <OriginChoiceStep cheque={cheque} plan={plan} pending={pending} onProcess={() => setProcessing(true)} onOnly={() => void send(null)} onCancel={close} />
        ) : active?.step === 'confirm' ? (
          <ConfirmStep cheque={cheque} plan={active} reason={reason} onReason={setReason} />
        ) : active?.step === 'selection' ? (
          <SelectionStep cheque={cheque} plan={active} chequeCents={chequeCents} orders={orders} onOrders={setOrders} rounds={rounds} onRounds={setRounds} reason={reason} onReason={setReason} />
        ) : null}
        {active && (
          <DialogFooter>
            <Button variant="outline" onClick={close} disabled={pending}>
              Cancelar
            </Button>
            <LoadingButton variant="destructive" loading={pending} disabled={!mayCancel(active, chequeCents, orders, rounds)} onClick={() => void send(active)}>
              {pending ? 'Cancelando...' : 'Cancelar cheque'}
            </LoadingButton>
          </DialogFooter>
        )}
      </div>
    </Modal>
  );
}
