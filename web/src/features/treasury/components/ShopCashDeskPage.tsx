// "/caja/local/:warehouseId": one shop's desk. Without an open desk it offers
// the opening amount; with one, its movements and "Cerrar caja".

import { useState } from 'react';
import { useParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { formatInstant } from '@/lib/format/dates';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { cashDeskAccessKey, deskWriteRefusedText, useCloseDeskAction, useShopOpenDesk } from '@/services/treasury/cash-desk-actions';
import type { CashDesk } from '@/services/treasury/cash-desks';
import { MessageAlert } from '@/ui/alert';
import { LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { OpeningAmountForm } from '@/ui/cash-desk/OpeningAmountForm';
import { DeskMovementLists } from './DeskMovementLists';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { destinations } from '@/lib/destinations';

export const cashDeskCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesoreria', path: destinations.caja.href() },
  { name: 'Caja', path: destinations.caja.href() },
];

export function ShopCashDeskPage() {
  const { warehouseId = '' } = useParams();
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><ShopCrumbs warehouseId={warehouseId} /></div>}>
      <ShopCashDesk warehouseId={warehouseId} />
    </WarehouseAccessGuard>
  );
}

function useShopName(warehouseId: string): string {
  const shop = useWarehouseById(warehouseId);
  if (shop.isPending) return 'Cargando...';
  return shop.warehouse?.name ?? 'Local no encontrado';
}

function ShopCrumbs({ warehouseId }: { warehouseId: string }) {
  const name = useShopName(warehouseId);
  return <Breadcrumbs items={[...cashDeskCrumbs, { name, path: destinations.cajaLocal.href({ warehouseId }) }]} />;
}

function ShopCashDesk({ warehouseId }: { warehouseId: string }) {
  const shop = useWarehouseById(warehouseId);
  const { items, query, leftOut } = useShopOpenDesk(warehouseId);
  const desk = items[0];
  const { canModify } = useAccess(cashDeskAccessKey);
  const missing = !shop.isPending && !shop.isError && !shop.warehouse;
  return (
    <div className="mx-auto w-full max-w-5xl p-6">
      <ShopCrumbs warehouseId={warehouseId} />
      <PageHeader
        title="Caja"
        subtitle={typeof shop.warehouse?.name === 'string' && shop.warehouse.name ? `(del local ${shop.warehouse.name})` : undefined}
        below={desk && <p className="text-sm text-slate-600 dark:text-slate-300">La caja se abrió el: {formatInstant(desk.openedAt)}</p>}
        actions={desk && (canModify ? <CloseDeskButton desk={desk} /> : <p className="max-w-56 text-sm text-slate-500 dark:text-slate-400" data-testid="desk-write-refused">{deskWriteRefusedText}</p>)}
      />
      {missing ? (
        <MessageAlert title="Local no encontrado" message="No encontramos el local que busca." />
      ) : query.isLoading ? (
        <SpinnerBox />
      ) : query.isError ? (
        <MessageAlert message="No se pudo traer la información sobre la caja" />
      ) : desk ? (
        <DeskMovementLists desk={desk} withRefunds />
      ) : leftOut > 0 ? (
        // The open desk came incomplete: it is not offered to be opened again.
        <LeftOutNotice count={leftOut} one="caja abierta" many="cajas abiertas" feminine />
      ) : (
        <OpenDeskForm warehouseId={warehouseId} mayOpen={canModify} />
      )}
    </div>
  );
}

function CloseDeskButton({ desk }: { desk: CashDesk }) {
  const [confirming, setConfirming] = useState(false);
  const close = useCloseDeskAction(() => setConfirming(false));
  return (
    <>
      <LoadingButton variant="destructive" loading={close.isPending} onClick={() => setConfirming(true)}>
        Cerrar caja
      </LoadingButton>
      <ConfirmDialog
        open={confirming}
        onOpenChange={(open) => !close.isPending && setConfirming(open)}
        title="Cerrar caja"
        description="¿Estás seguro de que deseas cerrar la caja?"
        confirmText="Cerrar caja"
        confirmVariant="destructive"
        loading={close.isPending}
        onConfirm={() => void close.mutate(desk.id)}
      />
    </>
  );
}

function OpenDeskForm({ warehouseId, mayOpen }: { warehouseId: string; mayOpen: boolean }) {
  return (
    <OpeningAmountForm
      className="grid max-w-md gap-4 rounded-lg border border-slate-200 bg-white p-5 dark:border-slate-800 dark:bg-slate-950"
      shopId={warehouseId}
      inputId="desk-opening-amount"
      label="Monto con el que se abrirá la caja"
      lead={<p className="text-sm text-slate-700 dark:text-slate-300">No hay una caja abierta para este local.</p>}
      refusal={mayOpen ? undefined : deskWriteRefusedText}
    />
  );
}
