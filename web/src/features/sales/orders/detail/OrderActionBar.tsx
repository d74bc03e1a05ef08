// The detail's action bar: the documents, invoicing by the total, "Devolver"
// for a delivered order and "Cancelar orden".

import { useState } from 'react';
import { useNavigate } from 'react-router';
import type { SalesOrder } from '@/services/sales/sales-order';
import type { OrderReservation } from '@/services/sales/order-reservations';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, MoreOptionsTrigger } from '@/ui/dropdown-menu';
import { useCancelOrder } from '../hooks/use-cancel-order';
import { useOrderDocuments } from '../hooks/use-order-documents';
import { linkWith } from '../logic/order-summary';
import type { OrderActions } from '../order-actions';
import { destinations } from '@/lib/destinations';

type Props = { order: SalesOrder; actions: OrderActions; canWrite: boolean; canInvoice: boolean; reservations: readonly OrderReservation[] };

export function OrderActionBar({ order, actions, canWrite, canInvoice, reservations }: Props) {
  const navigate = useNavigate();
  const documents = useOrderDocuments(order, reservations);
  const { cancel, isPending } = useCancelOrder();
  const [confirming, setConfirming] = useState(false);
  return (
    <div className="flex flex-wrap items-center justify-end gap-2">
      <DropdownMenu>
        <MoreOptionsTrigger busy={documents.busy} />
        <DropdownMenuContent>
          <DropdownMenuLabel>Descargar PDF</DropdownMenuLabel>
          <DropdownMenuSeparator />
          <DropdownMenuItem disabled={documents.busy} onSelect={() => void documents.orderPdf()}>De la orden</DropdownMenuItem>
          <DropdownMenuItem disabled={documents.busy} onSelect={() => void documents.debtPdf()}>Deuda del cliente</DropdownMenuItem>
          <DropdownMenuItem disabled={!documents.ticketReady} onSelect={documents.ticket}>Ticket de venta</DropdownMenuItem>
          {canWrite && canInvoice && (
            <>
              <DropdownMenuSeparator />
              <DropdownMenuLabel>Generar factura</DropdownMenuLabel>
              <DropdownMenuSeparator />
              <DropdownMenuItem onSelect={() => navigate(linkWith(destinations.ventasFacturacion.href(), 'orderId', order.id))}>Por el total</DropdownMenuItem>
            </>
          )}
        </DropdownMenuContent>
      </DropdownMenu>
      {canWrite && actions.canReturn && (
        <Button variant="outline" onClick={() => navigate(destinations.ventasDevolucion.href({ orderId: order.id }), { state: { order } })}>
          Devolver
        </Button>
      )}
      {canWrite && actions.canCancel && (
        <Button variant="destructive" disabled={isPending} onClick={() => setConfirming(true)}>
          Cancelar orden
        </Button>
      )}
      <ConfirmDialog
        open={confirming}
        onOpenChange={(open) => !isPending && setConfirming(open)}
        title="Cancelar orden"
        description="¿Estás seguro de que deseas cancelar la orden?"
        cancelText="Cancelar"
        confirmText="Cancelar orden"
        confirmVariant="destructive"
        loading={isPending}
        onConfirm={() => void cancel(order.id).then(() => setConfirming(false))}
      />
    </div>
  );
}
