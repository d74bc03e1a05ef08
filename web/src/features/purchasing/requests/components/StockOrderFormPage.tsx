// "/compras/solicitud-compra/crear" and ".../editar/:id". A new request opens
// with what the minimum-stock screen chose (or empty); an edit reads its
// request by id and goes back to the list when it is missing or no longer
// pending. A failed save keeps what was typed for "Volver a intentar".

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState, type ReactNode } from 'react';
import { useNavigate, useParams } from 'react-router';
import { errorText } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { newStockOrderStore } from '@/services/purchasing/new-stock-order';
import { whereBoth } from '@/services/graphql/query-params';
import { useStockOrders } from '@/services/purchasing/purchase-reads';
import { createStockOrder, editStockOrder } from '@/services/purchasing/purchase-writes';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { FormPageFaces } from '@/ui/form-page-faces';
import { useHeldWrite } from '../hooks/use-request-actions';
import { formFromNewStockOrder, formFromStockOrder, requestBody, type RequestForm } from '../logic/request-form';
import { StockOrderForm } from './StockOrderForm';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

const listPath = destinations.comprasSolicitudCompra.href();
const noError = { show: false, message: '' };

type Mode = { kind: 'create' } | { kind: 'edit'; id: string };

function RequestFormFaces({ mode, initial }: { mode: Mode; initial: RequestForm }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  // What the form shows when it opens again: the start, or what the last failed save sent.
  const [draft, setDraft] = useState({ form: initial, round: 0 });
  const [error, setError] = useState(noError);
  const [success, setSuccess] = useState(false);
  const save = useHeldWrite(async (form: RequestForm) => {
    setDraft((current) => ({ ...current, form }));
    try {
      const body = requestBody(form);
      await (mode.kind === 'create' ? createStockOrder(body) : editStockOrder(mode.id, body));
      setSuccess(true);
      void queryClient.invalidateQueries({ queryKey: [queryKeys.stockOrders] });
    } catch (failure) {
      setError({ show: true, message: errorText(failure) });
    }
  });
  const verb = mode.kind === 'create' ? 'crear' : 'editar';
  const startAgain = () => {
    setDraft((current) => ({ form: formFromNewStockOrder(newStockOrderStore.getState(), new Date()), round: current.round + 1 }));
    setSuccess(false);
  };
  return (
    <FormPageFaces
      isLoading={false}
      error={error}
      success={success}
      errorText={(message) => failureLine(`Hubo un error al ${verb} la solicitud`, message)}
      successText={mode.kind === 'create' ? 'La solicitud de compra se creó correctamente.' : 'La solicitud de compra se editó correctamente.'}
      successLinks={[
        { label: 'Volver a solicitudes de compra', onClick: () => navigate(listPath) },
        ...(mode.kind === 'create' ? [{ label: 'Agregar otra solicitud', onClick: startAgain }] : []),
      ]}
      onRetry={() => setError(noError)}
    >
      <StockOrderForm key={draft.round} initial={draft.form} saving={save.busy} submitText={mode.kind === 'create' ? 'Crear solicitud' : 'Guardar cambios'} onSave={(form) => void save.run(form)} />
    </FormPageFaces>
  );
}

function Frame({ title, crumb, children }: { title: string; crumb: string; children: ReactNode }) {
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }, { name: 'Solicitud de compra', path: listPath }, { name: crumb, path: '' }]} />
      <PageHeader title={title} />
      {children}
    </div>
  );
}

export function CreateStockOrderPage() {
  // The minimum-stock screen's request is read once, and the store left empty for the next visit.
  const [initial] = useState(() => formFromNewStockOrder(newStockOrderStore.getState(), new Date()));
  useEffect(() => () => newStockOrderStore.getState().reset(), []);
  return (
    <Frame title="Crear solicitud de compra" crumb="Crear">
      <RequestFormFaces mode={{ kind: 'create' }} initial={initial} />
    </Frame>
  );
}

export function EditStockOrderPage() {
  const { id = '' } = useParams();
  const navigate = useNavigate();
  const read = useStockOrders({ operators: whereBoth('id', '_eq', '$stockOrderId', id, 'String'), extraKey: ['edit', id], hasPagination: false });
  const order = read.items[0];
  const editable = order?.status === 'pending';
  const answered = read.query.isSuccess && !read.query.isFetching;
  useEffect(() => {
    if (answered && !editable) navigate(listPath, { replace: true });
  }, [answered, editable, navigate]);
  // Taken from the first answer only: a refetch must not wipe what is being typed.
  const [initial, setInitial] = useState<RequestForm | null>(null);
  useEffect(() => {
    if (order && editable && !initial) setInitial(formFromStockOrder(order, new Date()));
  }, [order, editable, initial]);
  return (
    <Frame title="Editar solicitud de compra" crumb={id}>
      {read.query.isError ? (
        <MessageAlert title="Error" message="Ocurrió un error al traer las solicitudes. Por favor, intente más tarde." />
      ) : initial ? (
        <RequestFormFaces mode={{ kind: 'edit', id }} initial={initial} />
      ) : (
        <SpinnerBox />
      )}
    </Frame>
  );
}
