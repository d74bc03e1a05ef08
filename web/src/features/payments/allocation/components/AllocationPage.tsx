// "/compras/pagos/asignar/:id" and "/cobros/asignar/:id": one payment's
// amount spread over what its supplier or client owes, sent as one round.
// The payment comes from the list's "Asignar"; without it (after a reload)
// the screen goes back to its list.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { allocatedCents, allocatedShare } from '@/domain/treasury/allocation';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { formatAmount, formatMoney, toCents } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { useUser } from '@/services/session/auth-store';
import { sendAllocationRound } from '@/services/treasury/treasury-payments';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { useAllocationTargets } from '../hooks/use-allocation-targets';
import { allocationTexts, roundBody, type AllocationKind } from '../logic/allocation-kinds';
import { allocationStore } from '../logic/allocation-store';
import { TargetList } from './TargetList';
import { destinations } from '@/lib/destinations';

// What a round changes: the payments, and the debts of every screen that shows them.
const refreshedKeys = [queryKeys.disbursements, queryKeys.disbursement, queryKeys.deposits, queryKeys.deposit, queryKeys.purchases, queryKeys.purchasesInitialDebt, queryKeys.orders, queryKeys.deudasIniciales, queryKeys.suppliers, queryKeys.buyers];

const breadcrumbs = {
  supplier: [{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }, { name: 'Pagos a proveedores', path: destinations.comprasPagos.href() }, { name: 'Asignar pago', path: '' }],
  client: [{ name: 'Home', path: '/' }, { name: 'Cobranzas', path: destinations.cobros.href() }, { name: 'Asignar cobro', path: '' }],
};

function AllocationPage({ kind }: { kind: AllocationKind }) {
  const texts = allocationTexts[kind];
  const { id = '' } = useParams();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const user = useUser();
  const storedKind = allocationStore((state) => state.kind);
  const payment = allocationStore((state) => state.payment);
  const allocations = allocationStore((state) => state.allocations);
  const [outcome, setOutcome] = useState<{ kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string }>({ kind: 'form' });
  const [running, setRunning] = useState(false);
  const handedOver = storedKind === kind && payment?.id === id ? payment : null;
  const targets = useAllocationTargets(kind, handedOver?.counterpartId ?? '');

  useEffect(() => {
    // Only a payment handed over by its list can be allocated; a reload loses it.
    if (!handedOver && outcome.kind === 'form') navigate(texts.listPath, { replace: true });
  }, [handedOver, outcome.kind, navigate, texts.listPath]);

  const finish = useSingleFlight(async () => {
    if (!handedOver || allocations.length === 0) return;
    setRunning(true);
    try {
      await sendAllocationRound(kind, roundBody(kind, handedOver, allocations, { id: user?.id ?? '' }, new Date()));
      await Promise.all(refreshedKeys.map((key) => queryClient.invalidateQueries({ queryKey: [key] })));
      // A supplier payment's round is done at once; a collection's when the user leaves it.
      if (kind === 'supplier') allocationStore.getState().reset();
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: texts.failure(getErrorMessage(errorCodeOf(error))) });
    } finally {
      setRunning(false);
    }
  });

  const header = (
    <>
      <Breadcrumbs items={breadcrumbs[kind]} />
      <PageHeader title={texts.title} subtitle={`ID: ${id}`} />
    </>
  );

  if (outcome.kind === 'success') {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <SuccessFace message={texts.success}>
          <Button
            onClick={() => {
              allocationStore.getState().reset();
              navigate(texts.listPath);
            }}
          >
            {texts.back}
          </Button>
        </SuccessFace>
      </div>
    );
  }
  if (outcome.kind === 'failure') {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <ErrorFace message={outcome.message} onRetry={() => setOutcome({ kind: 'form' })} />
      </div>
    );
  }
  if (!handedOver) return null;

  const allocated = allocatedCents(allocations) / 100;
  const leftCents = Math.max(0, toCents(handedOver.remainingAmount) - allocatedCents(allocations));
  const share = allocatedShare(allocated, handedOver.remainingAmount);
  const totalDebt = [...targets.first.items, ...targets.debts.items].reduce((sum, target) => sum + Math.round(target.remaining * 100), 0) / 100;
  const store = allocationStore.getState();

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      {header}
      <section className="grid gap-3 rounded-lg border border-slate-200 bg-white p-5 text-sm edge-raised dark:border-slate-800 dark:bg-slate-950">
        <h2 className="text-base font-semibold">Información sobre la asignación:</h2>
        <div className="grid gap-x-8 gap-y-1.5 md:grid-cols-2">
          <p>
            <span className="text-slate-500">{texts.counterpart}</span> <strong>{handedOver.counterpartName}</strong>
          </p>
          <p>
            <span className="text-slate-500">Monto disponible para asignar:</span> <strong>{formatMoney(handedOver.remainingAmount)}</strong>
          </p>
          <p>
            <span className="text-slate-500">{texts.totalDebt}</span> <strong className="text-red-600">{formatMoney(totalDebt)}</strong>
          </p>
          <p>
            <span className="text-slate-500">{texts.allocated}</span> <strong>{formatMoney(allocated)}</strong> ({formatAmount(share.percent)}%)
          </p>
        </div>
        <div className="h-2 overflow-hidden rounded-full bg-slate-100 dark:bg-slate-800" role="progressbar" aria-label={texts.allocated} aria-valuenow={share.bar} aria-valuemin={0} aria-valuemax={100}>
          <div className="h-full rounded-full bg-emerald-600" style={{ width: `${share.bar}%` }} />
        </div>
        {kind === 'client' && (
          <div className="grid gap-1 text-slate-600 dark:text-slate-300">
            <p>Puedes asignar un monto de {formatMoney(handedOver.remainingAmount)} a estas órdenes y deudas iniciales del cliente.</p>
            <p>{texts.hint}</p>
          </div>
        )}
      </section>
      <div className="grid gap-6 md:grid-cols-2">
        {(['first', 'debts'] as const).map((which) => (
          <TargetList
            key={which}
            kind={kind}
            texts={texts.targets[which]}
            list={targets[which]}
            payment={handedOver}
            allocations={allocations}
            onAllocate={store.setAllocation}
            onRemove={store.removeAllocation}
          />
        ))}
      </div>
      {/* Kept in sight at the foot of the window, as the lists can run long; the strip in the page's
          colour covers the scrolling area's bottom padding, so no card shows under the bar. */}
      <div className="sticky bottom-[-1.5rem] z-10 -mb-6 bg-slate-50 pb-6 pt-2 dark:bg-slate-900">
        <div className="flex flex-wrap items-center justify-between gap-3 rounded-lg border border-slate-200 bg-white px-5 py-3 text-sm edge-raised dark:border-slate-800 dark:bg-slate-950">
          <p>
            <span className="text-slate-500">{texts.allocated}</span> <strong>{formatMoney(allocated)}</strong>
            <span className="text-slate-500"> · Quedan por asignar: </span>
            <strong>{formatMoney(leftCents / 100)}</strong>
          </p>
          <LoadingButton loading={running} disabled={running || allocations.length === 0} onClick={() => void finish()}>
            Terminar asignación
          </LoadingButton>
        </div>
      </div>
    </div>
  );
}

export function AllocateSupplierPaymentPage() {
  return <AllocationPage kind="supplier" />;
}

export function AllocateCollectionPage() {
  return <AllocationPage kind="client" />;
}
