// "Agregar cliente" and "Editar cliente": one form, four faces (form,
// sending, success, failure). The call runs here, not in a cached mutation,
// so the typed password lives only in the form and the request body.

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { FormProvider, useForm, useWatch } from 'react-hook-form';
import { Navigate, useNavigate } from 'react-router';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { buyerTypeOf, type Buyer } from '@/services/people/buyer';
import { createClient, editClient } from '@/services/people/client-calls';
import { canSubmitCreation, canSubmitEdit, clientFormDefaults, createClientSchema, editClientSchema, editValues, type ClientFormValues } from '@/services/people/client-form';
import { useBusinessId } from '@/services/session/auth-store';
import { Button, LoadingButton } from '@/ui/button';
import { ClientFormSections } from '@/ui/client-form/ClientFormSections';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { RequiredFieldsPopover } from '@/ui/form-pieces/RequiredFieldsPopover';
import { failingFields, scrollToFirstFailing } from '@/ui/form-pieces/required-fields';
import { useClientEditStore } from '../hooks/client-edit-store';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

type Outcome = { kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string };

function ClientForm({ buyer }: { buyer?: Buyer }) {
  const mode = buyer ? 'edit' : 'create';
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const originalType = buyer ? buyerTypeOf(buyer) : 'retail';
  const defaults = useMemo(() => (buyer ? editValues(buyer) : clientFormDefaults), [buyer]);
  const form = useForm<ClientFormValues>({ resolver: zodResolver(buyer ? editClientSchema(originalType) : createClientSchema), defaultValues: defaults, mode: 'onTouched' });
  const values = useWatch({ control: form.control }) as ClientFormValues;
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const enabled = buyer ? canSubmitEdit(values, originalType) : canSubmitCreation(values);

  // The busy flag only shows the wait: it reaches the handler a render late,
  // so a second press right after the first would slip past it.
  const send = useSingleFlight(async (valid: ClientFormValues) => {
    setBusy(true);
    try {
      if (buyer) await editClient(buyer.id, valid, buyer.avatar ?? null);
      else await createClient(valid, businessId);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.buyers] });
      setOutcome({ kind: 'success' });
    } catch (error) {
      const sentence = buyer ? 'Hubo un error al editar el cliente' : 'Hubo un error al agregar el cliente';
      setOutcome({ kind: 'failure', message: failureLine(sentence, getErrorMessage(errorCodeOf(error))) });
    } finally {
      setBusy(false);
    }
  });
  const submit = form.handleSubmit((valid) => send(valid), (errors) => scrollToFirstFailing(failingFields(errors)));

  if (outcome.kind === 'success') {
    return buyer ? (
      <SuccessFace message="El cliente se editó correctamente.">
        <Button onClick={() => navigate(destinations.clientes.href())}>Volver a clientes</Button>
      </SuccessFace>
    ) : (
      <SuccessFace message="El cliente se agregó correctamente.">
        <Button variant="outline" onClick={() => navigate(destinations.clientes.href())}>
          Volver a clientes
        </Button>
        <Button
          onClick={() => {
            form.reset(clientFormDefaults);
            setOutcome({ kind: 'form' });
          }}
        >
          Agregar otro cliente
        </Button>
      </SuccessFace>
    );
  }
  if (outcome.kind === 'failure') return <ErrorFace message={outcome.message} onRetry={() => setOutcome({ kind: 'form' })} />;

  return (
    <FormProvider {...form}>
      <form onSubmit={submit} noValidate className="grid gap-5">
        <ClientFormSections mode={mode} />
        <div className="flex items-center justify-end gap-3">
          <RequiredFieldsPopover errors={form.formState.errors} />
          <LoadingButton type="submit" loading={busy} disabled={!enabled}>
            {buyer ? 'Editar cliente' : 'Agregar cliente'}
          </LoadingButton>
        </div>
      </form>
    </FormProvider>
  );
}

export function AddClient() {
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Clientes', path: destinations.clientes.href() }, { name: 'Agregar', path: destinations.clientesAgregar.href() }]} />
      <PageHeader title="Agregar cliente" />
      <ClientForm />
    </div>
  );
}

export function EditClient() {
  const buyer = useClientEditStore.use.entity();
  if (!buyer) return <Navigate to={destinations.clientes.href()} replace />;
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Clientes', path: destinations.clientes.href() }, { name: 'Editar', path: destinations.clientesEditar.href({ id: buyer.id }) }]} />
      <PageHeader title="Editar cliente" />
      <ClientForm buyer={buyer} />
    </div>
  );
}
