// ".../transferencia-de-mercaderia/agregar": a shop asks another for goods in
// three steps; "Crear solicitud" posts it once and goes back to the list.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useState } from 'react';
import { useNavigate } from 'react-router';
import { refreshQueries } from '@/lib/mutations/optimistic-steps';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { useActiveWarehouses } from '@/services/catalog/warehouses';
import { useUser } from '@/services/session/auth-store';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCreateTransfer } from '../hooks/use-create-transfer';
import { creationBody } from '../logic/transfer-bodies';
import { emptyRequest, nextStepDisabled, requestReady, wizardSteps, type TransferRequest } from '../logic/transfer-request';
import { transferCrumbs, transfersPath } from '../logic/transfer-route';
import { ProductsStep, QuantitiesStep, ShopsStep, shopName } from './CreateTransferSteps';
import { StepTrack } from './StepTrack';

const lastStep = wizardSteps.length - 1;

export function CreateTransferPage() {
  const navigate = useNavigate();
  const user = useUser();
  const shops = useActiveWarehouses({ everyShop: true });
  const [step, setStep] = useState(0);
  const [request, setRequest] = useState<TransferRequest>(emptyRequest);
  const onChange = useCallback((next: TransferRequest) => setRequest(next), []);
  const queryClient = useQueryClient();
  const create = useCreateTransfer();
  const send = useSingleFlight(async () => {
    // Not sent (a failure to the flight), so a later press may still send it.
    if (!user || !requestReady(request) || !request.askingId || !request.sendingId) throw new Error('la solicitud no está completa');
    await create.mutateAsync(creationBody(user, request.askingId, request.sendingId, request.lines));
    // The list may be held fresh from before: the new request must be on it when the user gets back.
    void refreshQueries(queryClient, [[queryKeys.transferencias]]);
    navigate(transfersPath);
  }, { holdAfterSuccess: true });
  const rows = shops.data ?? [];

  return (
    <div className="mx-auto grid max-w-6xl gap-5 p-6">
      <Breadcrumbs items={[...transferCrumbs, { name: 'Crear solicitud de transferencia', path: `${transfersPath}/agregar` }]} />
      <PageHeader title="Crear solicitud de transferencia" />
      {/* The step buttons sit beside the steps: a long product list must not push them out of the window. */}
      <div className="flex flex-wrap items-center justify-between gap-3">
        <StepTrack steps={wizardSteps} lit={step - 1} current={step} label="Pasos" />
        <div className="ml-auto flex gap-2">
          {step > 0 && (
            <Button variant="outline" disabled={create.isPending} onClick={() => setStep(step - 1)}>
              Volver
            </Button>
          )}
          {step < lastStep ? (
            <Button disabled={nextStepDisabled(step, request)} onClick={() => setStep(step + 1)}>
              Siguiente paso
            </Button>
          ) : (
            <LoadingButton loading={create.isPending} disabled={!requestReady(request)} onClick={() => void send()}>
              Crear solicitud
            </LoadingButton>
          )}
        </div>
      </div>
      <div className="edge-raised rounded-lg border border-slate-200 bg-white p-5 dark:border-slate-800 dark:bg-slate-950">
        {step === 0 && <ShopsStep request={request} onChange={onChange} />}
        {step === 1 && <ProductsStep request={request} onChange={onChange} askingName={shopName(rows, request.askingId)} sendingName={shopName(rows, request.sendingId)} />}
        {step === 2 && <QuantitiesStep request={request} onChange={onChange} />}
      </div>
    </div>
  );
}
