// "/ventas/crear": one sales order in five steps, created with one request.

import { Check } from 'lucide-react';
import { useEffect } from 'react';
import { useLocation, useNavigate, useSearchParams } from 'react-router';
import { useReservationRenewal } from '@/services/sales/use-reservation-renewal';
import { useSubmitOrder } from '@/services/sales/submit-order';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { createOrderDisabled, lastStep, nextStepDisabled, wizardSteps } from '../logic/step-gating';
import { useCartStock } from '../hooks/use-cart-stock';
import { useOpenCashDesk } from '@/services/treasury/use-open-cash-desk';
import { useWizardOpening } from '../hooks/use-wizard-opening';
import { useWizardOrder, useWizardStep } from '../hooks/wizard-order';
import { ClientChoice } from './ClientChoice';
import { DeliveryStep } from './DeliveryStep';
import { InvoicingStep } from './InvoicingStep';
import { KeptOrderDraft } from './KeptOrderDraft';
import { PaymentStep } from './PaymentStep';
import { ProductsStep } from './ProductsStep';
import { ShopChoice } from './ShopChoice';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Órdenes de venta', path: destinations.ventas.href() },
  { name: 'Crear orden', path: destinations.ventasCrear.href() },
];

function Stepper({ step }: { step: number }) {
  return (
    <ol className="flex flex-wrap items-center gap-2" aria-label="Pasos">
      {wizardSteps.map((title, index) => {
        const done = index < step;
        const current = index === step;
        return (
          <li key={title} className="flex items-center gap-2" aria-current={current ? 'step' : undefined}>
            <span className={`flex h-7 w-7 items-center justify-center rounded-full text-xs font-semibold ${current ? 'bg-brand text-white dark:text-slate-900' : done ? 'bg-emerald-600 text-white' : 'bg-slate-200 text-slate-600 dark:bg-slate-800 dark:text-slate-300'}`}>
              {done ? <Check className="h-4 w-4" /> : index + 1}
            </span>
            <span className={`text-sm ${current ? 'font-semibold' : 'text-slate-500'}`}>{title}</span>
            {index < lastStep && <span aria-hidden className="mx-1 h-px w-6 bg-slate-300 dark:bg-slate-700" />}
          </li>
        );
      })}
    </ol>
  );
}

function StepContent({ step }: { step: number }) {
  if (step === 0)
    return (
      <div className="grid gap-6 md:grid-cols-2">
        <ClientChoice />
        <ShopChoice />
      </div>
    );
  if (step === 1) return <DeliveryStep />;
  if (step === 2) return <ProductsStep />;
  if (step === 3) return <PaymentStep />;
  return <InvoicingStep />;
}

export function SalesWizardPage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const fromReservation = params.has('fromReservation');
  const clearOrder = useWizardOpening(fromReservation);
  // The orders list's "Crear orden" starts afresh; any other way in resumes the cart.
  const location = useLocation();
  const freshOrder = (location.state as { freshOrder?: boolean } | null)?.freshOrder === true;
  useEffect(() => {
    if (!freshOrder) return;
    clearOrder();
    navigate(`${location.pathname}${location.search}`, { replace: true, state: null });
  }, [freshOrder]);
  useReservationRenewal(useWizardOrder);
  // Slices only: the whole order changes on every keystroke of a step.
  const warehouseId = useWizardOrder((order) => order.warehouseId);
  const success = useWizardOrder((order) => order.success);
  const errorShown = useWizardOrder((order) => order.error.show);
  const errorMessage = useWizardOrder((order) => order.error.message);
  const step = useWizardStep((state) => state.step);
  const setStep = useWizardStep((state) => state.setStep);
  const desk = useOpenCashDesk(warehouseId);
  const availableStock = useCartStock();
  const held = useWizardOrder((order) => nextStepDisabled(step, order, { openDeskFound: desk.found, availableStock }));
  const createHeld = useWizardOrder(createOrderDisabled);
  const { submit, isSending } = useSubmitOrder(useWizardOrder, 'wizard');

  let body;
  if (success) {
    body = (
      <SuccessFace message="La orden se creó correctamente.">
        <Button
          variant="outline"
          onClick={() => {
            clearOrder();
            navigate(destinations.ventas.href());
          }}
        >
          Volver a ordenes
        </Button>
        <Button onClick={clearOrder}>Crear otra orden</Button>
      </SuccessFace>
    );
  } else if (errorShown) {
    body = <ErrorFace message={failureLine(`Hubo un error al crear la orden`, errorMessage)} onRetry={() => useWizardOrder.getState().cleanErrors()} />;
  } else {
    body = (
      <div className="flex flex-col gap-5">
        <section className="rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
          <StepContent step={step} />
        </section>
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Button variant="ghost" disabled={isSending} onClick={clearOrder}>
            Limpiar orden
          </Button>
          <div className="flex gap-2">
            {step > 0 && (
              <Button variant="outline" onClick={() => setStep(step - 1)}>
                Volver
              </Button>
            )}
            {step < lastStep ? (
              <Button disabled={held} onClick={() => setStep(step + 1)}>
                Siguiente paso
              </Button>
            ) : (
              <LoadingButton loading={isSending} disabled={held || createHeld} onClick={() => void submit()}>
                Crear orden
              </LoadingButton>
            )}
          </div>
        </div>
      </div>
    );
  }

  return (
    <div className="mx-auto flex max-w-6xl flex-col gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Crear orden de venta" />
      <KeptOrderDraft shown={!success && !errorShown} />
      {!success && !errorShown && <Stepper step={step} />}
      {body}
    </div>
  );
}
