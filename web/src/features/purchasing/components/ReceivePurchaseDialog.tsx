// "Marcar como recibida": the goods of a pending purchase arrived, with an
// optional observation. The button holds while the call runs.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { failureDescription } from '@/lib/errors/error-text';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { useUser } from '@/services/session/auth-store';
import { receivePurchase } from '@/services/purchasing/purchase-writes';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { toast } from '@/lib/toast/toast-queue';

export function ReceivePurchaseDialog({ purchaseId, open, onOpenChange }: { purchaseId: string; open: boolean; onOpenChange: (open: boolean) => void }) {
  const user = useUser();
  const queryClient = useQueryClient();
  const [message, setMessage] = useState('');
  const [running, setRunning] = useState(false);
  const receive = useSingleFlight(async () => {
    setRunning(true);
    try {
      const text = message.trim();
      const observations = text
        ? [{ message: text, createdAt: new Date().toISOString(), createdByName: [user?.name, user?.lastName].filter(Boolean).join(' '), createdBy: user?.id ?? '' }]
        : null;
      await receivePurchase(purchaseId, observations);
      toast({ title: 'Operación correcta', description: 'La compra fue marcada como recibida correctamente.' });
      setMessage('');
      onOpenChange(false);
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.purchases] }), invalidateStockReads(queryClient)]);
    } catch (error) {
      toast({ variant: 'destructive', title: 'Error', description: failureDescription('Ocurrió un error al marcar la compra como recibida. Por favor, intenta nuevamente. ', error) });
      throw error;
    } finally {
      setRunning(false);
    }
  });
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Marcar como recibida">
      <div className="grid w-[min(440px,90vw)] gap-3">
        <label className="grid gap-1 text-sm">
          <span className="font-medium">Observaciones</span>
          <Textarea placeholder="Agregar algún comentario..." value={message} onChange={(event) => setMessage(event.target.value)} />
        </label>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton loading={running} onClick={() => void receive()}>
            Marcar como recibida
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
