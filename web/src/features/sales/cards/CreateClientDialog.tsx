// "Crear cliente nuevo" of the sale screens: the client form's sections in a
// dialog; the caller takes the new client as the sale's client.

import { zodResolver } from '@hookform/resolvers/zod';
import { FormProvider, useForm, useWatch } from 'react-hook-form';
import type { Buyer } from '@/services/people/buyer';
import { clientFormDefaults, createClientSchema, type ClientFormValues } from '@/services/people/client-form';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { ClientFormSections } from '@/ui/client-form/ClientFormSections';
import { Modal } from '@/ui/dialogs';
import { useClientCreation } from '@/services/people/use-client-creation';

function CreateClientForm({ onClose, onCreated }: { onClose: () => void; onCreated: (buyer: Buyer) => void }) {
  const form = useForm<ClientFormValues>({ resolver: zodResolver(createClientSchema), defaultValues: clientFormDefaults, mode: 'onTouched' });
  const [name, lastName] = useWatch({ control: form.control, name: ['name', 'lastName'] });
  const creation = useClientCreation((buyer) => {
    onCreated(buyer);
    onClose();
  });
  const submit = form.handleSubmit((values) => creation.create(values));
  return (
    <FormProvider {...form}>
      <form onSubmit={submit} noValidate className="grid w-[min(760px,90vw)] gap-4">
        <ClientFormSections mode="create" />
        {creation.failure && <MessageAlert message={creation.failure} onClose={creation.clearFailure} />}
        <div className="flex justify-end gap-2">
          <Button type="button" variant="outline" onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton type="submit" loading={creation.sending} disabled={creation.sending || !name?.trim() || !lastName?.trim()}>
            Crear cliente
          </LoadingButton>
        </div>
      </form>
    </FormProvider>
  );
}

export function CreateClientDialog({ open, onOpenChange, onCreated }: { open: boolean; onOpenChange: (open: boolean) => void; onCreated: (buyer: Buyer) => void }) {
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Crear cliente nuevo" subtitle="Complete los datos del nuevo cliente. Luego de crearlo, se seleccionará automáticamente.">
      {open && <CreateClientForm onClose={() => onOpenChange(false)} onCreated={onCreated} />}
    </Modal>
  );
}
