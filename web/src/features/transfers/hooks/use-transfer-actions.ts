// The dialog's transitions of one transfer. One runs at a time (a second
// click sends nothing); each ends in its toast, and a success reads the
// transfers again: the lists, then the dialog's own.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { queryKeys, stockQueryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { refreshQueries } from '@/lib/mutations/optimistic-steps';
import { putTransferStep, type TransferStep } from '@/services/inventory/transfer-calls';
import { useUser } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';
import { approvalBody, type Selection } from '../logic/approval-selection';
import { actorOf, rejectionBody } from '../logic/transfer-bodies';

const again = 'Por favor, intente nuevamente.';
export const stepToasts: Record<TransferStep, { done: [string, string]; failed: string }> = {
  approve: { done: ['Transferencia aprobada!', 'La transferencia ha sido aprobada correctamente!'], failed: `Ocurrió un error al aprobar la transfer. ${again}` },
  reject: { done: ['Transferencia rechazada', 'La transferencia ha sido rechazada correctamente!'], failed: `Ocurrió un error al rechazar la transferencia. ${again}` },
  cancel: { done: ['Transferencia cancelada', 'La transferencia ha sido cancelada correctamente!'], failed: `Ocurrió un error al cancelar la transferencia. ${again}` },
  dispatch: { done: ['Transferencia en camino!', 'La transferencia ha sido marcada en camino correctamente!'], failed: `Ocurrió un error al marcar la transferencia en camino. ${again}` },
  complete: { done: ['Transferencia finalizada!', 'La transferencia ha sido finalizada correctamente!'], failed: `Ocurrió un error al finalizar la transfer. ${again}` },
};

export function useTransferActions(transferId: string) {
  const queryClient = useQueryClient();
  const user = useUser();
  const [running, setRunning] = useState<TransferStep | null>(null);

  const send = useSingleFlight(async (step: TransferStep, body: unknown) => {
    setRunning(step);
    try {
      await putTransferStep(transferId, step, body);
      const [title, description] = stepToasts[step].done;
      toast({ title, description, variant: 'success', duration: 5000 });
      await refreshQueries(queryClient, [[queryKeys.transferencias], [queryKeys.transferencia], ...stockQueryKeys]);
    } catch (error) {
      toast({ title: 'Error!', description: failureSentence(stepToasts[step].failed, error), variant: 'destructive', duration: 5000 });
      throw new Error(stepToasts[step].failed);
    } finally {
      setRunning(null);
    }
  });

  const actor = () => actorOf(user ?? { id: '' });
  return {
    running,
    approve: (selection: Selection) => send('approve', approvalBody(actor(), selection)),
    reject: (reason: string) => send('reject', rejectionBody(user ?? { id: '' }, reason)),
    cancel: () => send('cancel', actor()),
    dispatch: () => send('dispatch', actor()),
    complete: () => send('complete', actor()),
  };
}
