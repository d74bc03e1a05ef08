// One shop in the quick panel: its open desk with a close button, or an
// opening amount and an open button.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { Store } from 'lucide-react';
import { useState } from 'react';
import { failureDescription } from '@/lib/errors/error-text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { formatDate } from '@/lib/format/dates';
import { queryKeys } from '@/lib/query-keys';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { closeCashDesk, openCashDesk, useCashDesks, type CashDesk } from '@/services/treasury/cash-desks';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Skeleton } from '@/ui/feedback';
import { CurrencyInput } from '@/ui/fields';
import { toast } from '@/ui/toast/use-toast';

const toastDuration = 3000;
export const missingAmountText = 'Debe ingresar un monto';

function useOpenDesk(shopId: string) {
  return useCashDesks({
    operators: [...whereBoth('warehouseId', '_eq', '$warehouseId', shopId, 'String'), ...whereBoth('status', '_eq', '$status', 'open', 'String')],
    hasPagination: false,
    extraKey: [shopId, 'open'],
  });
}

/** Open or close, then the same aftermath: refresh the desks, tell the user, close the panel. */
function useDeskAction<T>(run: (input: T) => Promise<unknown>, success: [string, string], failure: string, onDone: () => void) {
  const queryClient = useQueryClient();
  const mutation = useMutation({
    mutationFn: run,
    onSuccess: async () => {
      await queryClient.invalidateQueries({ queryKey: [queryKeys.cashDesk] });
      toast({ title: success[0], description: success[1], variant: 'success', duration: toastDuration });
      onDone();
      cashDeskPanelStore.getState().closePanel();
    },
    onError: (error) => {
      toast({ title: 'Error', description: failureDescription(failure, error), variant: 'destructive', duration: toastDuration });
    },
  });
  // A second click (or Enter) that reaches us before the disabled button has
  // rendered must not open or close the desk a second time.
  const mutate = useSingleFlight((input: T) => mutation.mutateAsync(input));
  return { isPending: mutation.isPending, mutate };
}

export function CashDeskCard({ shop }: { shop: Warehouse }) {
  const { items, query } = useOpenDesk(shop.id);
  const desk = items[0];
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-800 dark:bg-slate-950" data-testid="cash-desk-card">
      <header className="flex items-center justify-between gap-2">
        <h3 className="flex min-w-0 items-center gap-2 text-sm font-semibold text-slate-900 dark:text-slate-100">
          <Store className="h-4 w-4 shrink-0 text-brand" aria-hidden />
          <span className="truncate">{shop.name}</span>
        </h3>
        {query.isLoading ? <Skeleton className="h-5 w-16" /> : !query.isError && <Badge variant={desk ? 'success' : 'secondary'}>{desk ? 'Abierta' : 'Cerrada'}</Badge>}
      </header>
      {query.isLoading ? (
        <div className="grid gap-2">
          <Skeleton className="h-4 w-3/4" />
          <Skeleton className="h-9 w-full" />
        </div>
      ) : query.isError ? (
        <p className="text-sm text-red-600">No se pudo traer la información sobre la caja</p>
      ) : desk ? (
        <OpenDesk desk={desk} shop={shop} />
      ) : (
        <ClosedDesk shop={shop} />
      )}
    </section>
  );
}

function openerName(desk: CashDesk): string {
  const name = [desk.rel_user_open?.name, desk.rel_user_open?.lastName].filter(Boolean).join(' ');
  return name || 'Sin datos del usuario';
}

function OpenDesk({ desk, shop }: { desk: CashDesk; shop: Warehouse }) {
  const [confirming, setConfirming] = useState(false);
  const close = useDeskAction(closeCashDesk, ['Caja cerrada', 'La caja se cerró con éxito.'], 'Hubo un error al cerrar la caja. Por favor, intente nuevamente.', () =>
    setConfirming(false),
  );
  return (
    <>
      <div className="grid gap-0.5 text-sm">
        <p className="text-slate-600 dark:text-slate-300">Abierta el {formatDate(desk.openedAt)}</p>
        <p className="text-xs text-slate-500 dark:text-slate-400">{openerName(desk)}</p>
      </div>
      <Button variant="outline" className="mt-auto" onClick={() => setConfirming(true)}>
        Cerrar caja
      </Button>
      <ConfirmDialog
        open={confirming}
        onOpenChange={setConfirming}
        title="Cerrar caja"
        description={`¿Estás seguro que deseas cerrar la caja de ${shop.name}?`}
        confirmText="Cerrar caja"
        confirmVariant="destructive"
        loading={close.isPending}
        onConfirm={() => void close.mutate(desk.id)}
      />
    </>
  );
}

function ClosedDesk({ shop }: { shop: Warehouse }) {
  const [amount, setAmount] = useState('');
  const [missing, setMissing] = useState(false);
  const open = useDeskAction((typed: string) => openCashDesk(shop.id, typed), ['Caja abierta', 'La caja se abrió con éxito.'], 'Hubo un error al abrir la caja. Por favor, intente nuevamente.', () =>
    setAmount(''),
  );
  const submit = () => {
    if (!amount.trim()) {
      setMissing(true);
      return;
    }
    void open.mutate(amount);
  };
  return (
    <form
      className="grid gap-3"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <CurrencyInput
        id={`opening-amount-${shop.id}`}
        name="openedAmount"
        label="Monto de apertura"
        placeholder="Ingrese el monto..."
        helperText="Utilice una coma (,) para separar los decimales"
        required
        squared
        decimalsLimit={3}
        allowNegative={false}
        value={amount}
        errors={missing ? [missingAmountText] : []}
        onValueChange={(_, __, values) => {
          setAmount(values.formatted);
          setMissing(false);
        }}
      />
      <LoadingButton type="submit" loading={open.isPending}>
        Abrir caja
      </LoadingButton>
    </form>
  );
}
