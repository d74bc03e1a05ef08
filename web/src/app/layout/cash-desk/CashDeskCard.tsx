// One shop in the quick panel: its open desk with a close button, or an
// opening amount and an open button.

import { Store } from 'lucide-react';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { formatInstant } from '@/lib/format/dates';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { cashDeskAccessKey, deskWriteRefusedText, useCloseDeskAction, useShopOpenDesk } from '@/services/treasury/cash-desk-actions';
import type { CashDesk } from '@/services/treasury/cash-desks';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Skeleton } from '@/ui/feedback';
import { OpeningAmountForm } from '@/ui/cash-desk/OpeningAmountForm';
import { LeftOutNotice } from '@/ui/LeftOutNotice';

export function CashDeskCard({ shop }: { shop: Warehouse }) {
  const { items, query, leftOut } = useShopOpenDesk(shop.id);
  // The read asks for the open desk alone: one it left out is an open desk that came incomplete.
  const desk = items[0];
  // Reading "/tesoreria/caja" shows the desks; opening and closing them needs write.
  const { canModify } = useAccess(cashDeskAccessKey);
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-800 dark:bg-slate-950" data-testid="cash-desk-card">
      <header className="flex items-center justify-between gap-2">
        <h3 className="flex min-w-0 items-center gap-2 text-sm font-semibold text-slate-900 dark:text-slate-100">
          <Store className="h-4 w-4 shrink-0 text-brand" aria-hidden />
          <span className="truncate">{shop.name}</span>
        </h3>
        {query.isLoading ? <Skeleton className="h-5 w-16" /> : !query.isError && <Badge variant={desk || leftOut > 0 ? 'success' : 'secondary'}>{desk || leftOut > 0 ? 'Abierta' : 'Cerrada'}</Badge>}
      </header>
      {query.isLoading ? (
        <div className="grid gap-2">
          <Skeleton className="h-4 w-3/4" />
          <Skeleton className="h-9 w-full" />
        </div>
      ) : query.isError ? (
        <p className="text-sm text-red-600">No se pudo traer la información sobre la caja</p>
      ) : desk ? (
        <OpenDesk desk={desk} shop={shop} mayClose={canModify} />
      ) : leftOut > 0 ? (
        <LeftOutNotice count={leftOut} one="caja abierta" many="cajas abiertas" feminine />
      ) : (
        <ClosedDesk shop={shop} mayOpen={canModify} />
      )}
    </section>
  );
}

function openerName(desk: CashDesk): string {
  const name = [desk.rel_user_open?.name, desk.rel_user_open?.lastName].filter(Boolean).join(' ');
  return name || 'Sin datos del usuario';
}

function OpenDesk({ desk, shop, mayClose }: { desk: CashDesk; shop: Warehouse; mayClose: boolean }) {
  const [confirming, setConfirming] = useState(false);
  const close = useCloseDeskAction(() => setConfirming(false));
  return (
    <>
      <div className="grid gap-0.5 text-sm">
        <p className="text-slate-600 dark:text-slate-300">Abierta el {formatInstant(desk.openedAt)}</p>
        <p className="text-xs text-slate-500 dark:text-slate-400">{openerName(desk)}</p>
      </div>
      {mayClose ? (
        <Button variant="outline" className="mt-auto" onClick={() => setConfirming(true)}>
          Cerrar caja
        </Button>
      ) : (
        <p className="mt-auto text-sm text-slate-500 dark:text-slate-400" data-testid="desk-write-refused">{deskWriteRefusedText}</p>
      )}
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

function ClosedDesk({ shop, mayOpen }: { shop: Warehouse; mayOpen: boolean }) {
  return (
    <OpeningAmountForm
      className="grid gap-3"
      shopId={shop.id}
      inputId={`opening-amount-${shop.id}`}
      label="Monto de apertura"
      helperText="Utilice una coma (,) para separar los decimales"
      decimalsLimit={3}
      refusal={mayOpen ? undefined : deskWriteRefusedText}
    />
  );
}
