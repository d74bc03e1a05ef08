// "Cancelar pago" / "Cancelar cobro" and "Cancelar asignaciones": each asks
// first, sends its PUT once however often the confirmation is pressed, and
// refreshes the list with what the back office answers.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useOptimisticMutation } from '@/lib/mutations/use-optimistic-mutation';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cancelCollection, cancelCollectionRound, cancelSupplierPayment, cancelSupplierPaymentRound } from '@/services/treasury/treasury-payments';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { toast } from '@/lib/toast/toast-queue';
import { flowTexts, type FlowKind } from '../logic/payment-flows';

const listKey = (flow: FlowKind) => [flow === 'supplier' ? queryKeys.disbursements : queryKeys.deposits];

export function CancelPaymentButton({ flow, paymentId }: { flow: FlowKind; paymentId: string }) {
  const texts = flowTexts[flow];
  const queryClient = useQueryClient();
  const [open, setOpen] = useState(false);
  const [running, setRunning] = useState(false);
  const cancel = useSingleFlight(async () => {
    setRunning(true);
    try {
      await (flow === 'supplier' ? cancelSupplierPayment : cancelCollection)(paymentId);
      toast({ ...texts.cancelled, variant: 'success', duration: 5000 });
      setOpen(false);
      await queryClient.invalidateQueries({ queryKey: listKey(flow) });
    } catch {
      toast({ title: 'Error!', description: texts.cancelFailure, variant: 'destructive', duration: 5000 });
    } finally {
      setRunning(false);
    }
  });
  return (
    <>
      <Button variant="destructive" size="sm" onClick={() => setOpen(true)}>
        {texts.cancel}
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={(next) => !running && setOpen(next)}
        title={texts.cancelQuestion}
        description={texts.cancelExplanation}
        confirmText={texts.cancel}
        confirmVariant="destructive"
        loading={running}
        onConfirm={() => void cancel()}
      />
    </>
  );
}

export function CancelRoundButton({ flow, roundId }: { flow: FlowKind; roundId: string }) {
  const texts = flowTexts[flow];
  const [open, setOpen] = useState(false);
  const mutation = useOptimisticMutation<unknown, string>({
    mutationFn: (id) => (flow === 'supplier' ? cancelSupplierPaymentRound : cancelCollectionRound)(id),
    queryKeysToInvalidate: [listKey(flow)],
    toasts: {
      success: { title: 'Asignaciones canceladas', description: 'Las asignaciones han sido canceladas correctamente.' },
      error: { title: 'Error', description: 'Ocurrió un error al cancelar las asignaciones. Por favor, intente nuevamente.' },
    },
  });
  const cancel = useSingleFlight(async () => {
    await mutation.mutateAsync(roundId);
    setOpen(false);
  });
  return (
    <>
      <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setOpen(true)}>
        Cancelar asignaciones
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={(next) => !mutation.isPending && setOpen(next)}
        title="¿Estás seguro de que querés cancelar estas asignaciones?"
        description={texts.roundExplanation}
        confirmText="Cancelar asignaciones"
        confirmVariant="destructive"
        loading={mutation.isPending}
        onConfirm={() => void cancel()}
      />
    </>
  );
}
