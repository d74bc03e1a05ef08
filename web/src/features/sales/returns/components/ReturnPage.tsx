// "/ventas/devolucion/:orderId": the return (or exchange) of a delivered
// order, step by step, sent as one return request. The order comes with the
// navigation from its detail; without it the page goes back to "/ventas".

import { ArrowLeft, Check } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Navigate, useLocation, useNavigate, useParams } from 'react-router';
import { formatMoney } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { buildReturnBody, countedSupplierId } from '../return-body';
import { isInvoiced, landingAfterReturn, returnSteps } from '../return-steps';
import { useReplacementTitleStore, useReturnStore } from '../return-store';
import { useReturnFigures } from '../use-return-figures';
import { useReturnRequest } from '../use-return-request';
import { ConfirmStep } from './ConfirmStep';
import { FiscalStep } from './FiscalStep';
import { ProductsStep } from './ProductsStep';
import { ReplacementStep } from './ReplacementStep';
import { SummaryStep } from './SummaryStep';
import { destinations } from '@/lib/destinations';

export function ReturnPage() {
  const { orderId = '' } = useParams();
  const order = (useLocation().state as { order?: SalesOrder } | null)?.order;
  if (!order || order.id !== orderId) return <Navigate to={destinations.ventas.href()} replace />;
  return <ReturnWizard key={order.id} order={order} />;
}

function ReturnWizard({ order }: { order: SalesOrder }) {
  const navigate = useNavigate();
  const [ready, setReady] = useState(false);
  const [stepIndex, setStepIndex] = useState(0);
  const { state, figures, plan, warnings } = useReturnFigures(order);
  const { send, isPending } = useReturnRequest();

  useEffect(() => {
    useReturnStore.getState().initItems(order);
    useReplacementTitleStore.setState({ titles: {} });
    setReady(true);
    // Leaving discards a half-made return.
    return () => {
      useReturnStore.getState().reset();
      useReplacementTitleStore.setState({ titles: {} });
    };
  }, [order]);

  const steps = returnSteps(state.isExchange, isInvoiced(order));
  const at = Math.min(stepIndex, steps.length - 1);
  const step = steps[at];
  const missingSupplier = order.order_items.some((line) => !countedSupplierId(line)) || order.loose_order_items.some((line) => !line.supplierId);
  const ticked = [...Object.values(state.selectedItems), ...Object.values(state.selectedLooseItems)].filter((choice) => choice.selected).length;
  const canAdvance =
    step === 'Productos' ? !missingSupplier && ticked > 0 : step === 'Reemplazo' ? state.addedItems.length + state.addedLooseItems.length > 0 : step === 'Resumen' ? warnings.length === 0 : true;

  const back = () => (at === 0 ? navigate(-1) : setStepIndex(at - 1));
  const confirm = async () => {
    // The request sends once however often it is confirmed.
    const body = buildReturnBody({ order, ...state, reverseType: plan.reverseType });
    if (await send(order.id, body)) navigate(landingAfterReturn(plan.reverseType), { replace: true });
  };

  if (!ready) return null;
  return (
    <div className="mx-auto grid max-w-4xl gap-6">
      <header className="flex items-center gap-3">
        <Button type="button" size="icon" variant="ghost" aria-label="Volver" onClick={() => navigate(-1)}>
          <ArrowLeft className="h-5 w-5" />
        </Button>
        <div>
          <h1 className="text-2xl font-semibold">{state.isExchange ? 'Cambio de productos' : 'Devolucion de orden'}</h1>
          <p className="text-sm text-slate-500">Orden #{(order as { orderNumber?: string | number }).orderNumber ?? order.id}</p>
        </div>
      </header>
      <ol className="flex flex-wrap items-center gap-2" aria-label="Pasos">
        {steps.map((name, index) => (
          <li key={name} className="flex items-center gap-2">
            <span
              aria-current={index === at ? 'step' : undefined}
              className={cn(
                'flex items-center gap-2 rounded-full border px-3 py-1 text-sm',
                index === at ? 'border-blue-600 bg-blue-600 text-white' : index < at ? 'border-emerald-600 text-emerald-700' : 'border-slate-300 text-slate-500',
              )}
            >
              {index < at ? <Check className="h-4 w-4" /> : <span className="font-semibold">{index + 1}</span>}
              {name}
            </span>
            {index < steps.length - 1 && <span className="h-px w-6 bg-slate-300" />}
          </li>
        ))}
      </ol>
      <section className="rounded-xl border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
        {step === 'Productos' && <ProductsStep order={order} missingSupplier={missingSupplier} />}
        {step === 'Reemplazo' && <ReplacementStep warehouseId={order.warehouseId} />}
        {step === 'Resumen' && <SummaryStep order={order} />}
        {step === 'Fiscal' && <FiscalStep order={order} />}
        {step === 'Confirmar' && <ConfirmStep order={order} />}
      </section>
      <footer className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-slate-600 dark:text-slate-300">
          {step === 'Productos' &&
            (ticked > 0 ? (
              <>
                {ticked} {ticked === 1 ? 'producto' : 'productos'} · <span className="font-semibold">Total: {formatMoney(figures.removedCents / 100)}</span>
              </>
            ) : (
              'Selecciona los productos a devolver'
            ))}
        </p>
        <div className="flex gap-2">
          <Button type="button" variant="outline" onClick={back} disabled={isPending}>
            Anterior
          </Button>
          {step === 'Confirmar' ? (
            <LoadingButton type="button" loading={isPending} disabled={isPending} onClick={confirm}>
              {state.isExchange ? 'Confirmar cambio' : 'Confirmar devolucion'}
            </LoadingButton>
          ) : (
            <Button type="button" disabled={!canAdvance} onClick={() => setStepIndex(Math.min(at + 1, steps.length - 1))}>
              Siguiente
            </Button>
          )}
        </div>
      </footer>
    </div>
  );
}
