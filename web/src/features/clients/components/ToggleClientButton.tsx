// "Deshabilitar" / "Habilitar" with its confirmation; the client queries are
// refetched afterwards.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { fullName, type Buyer } from '@/services/people/buyer';
import { toggleClient } from '@/services/people/client-calls';
import { useBusinessId } from '@/services/session/auth-store';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

export function ToggleClientButton({ buyer, active }: { buyer: Buyer; active: boolean }) {
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const businessId = useBusinessId() ?? '';
  const queryClient = useQueryClient();
  const name = fullName(buyer);
  const verb = active ? 'deshabilitar' : 'habilitar';
  const run = async () => {
    if (busy) return;
    setBusy(true);
    try {
      await toggleClient(buyer.id, businessId);
      toast({ title: active ? 'Cliente deshabilitado' : 'Cliente habilitado', description: `El cliente ${name} ha sido ${active ? 'deshabilitado' : 'habilitado'} correctamente!`, variant: 'success' });
      setOpen(false);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.buyers] });
    } catch (error) {
      toast({ title: 'Error!', description: failureSentence(`Ocurrió un error al ${verb} al cliente. Por favor, intente nuevamente.`, error), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <Button variant={active ? 'destructive' : 'success'} onClick={() => setOpen(true)}>
        {active ? 'Deshabilitar' : 'Habilitar'}
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={active ? 'Deshabilitar cliente' : 'Habilitar cliente'}
        description={`¿Estás seguro de que quieres ${verb} al cliente ${name}?`}
        confirmText={active ? 'Deshabilitar' : 'Habilitar'}
        confirmVariant={active ? 'destructive' : 'success'}
        loading={busy}
        onConfirm={run}
      />
    </>
  );
}
