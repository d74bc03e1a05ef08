// "Solicitudes de conexión": the shops asking the big supplier to connect,
// the connected ones and the refused ones; pending requests are answered here.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { moveConnection, type BuyerConnection } from '@/services/big-suppliers/buyer-connections';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { toast } from '@/lib/toast/toast-queue';
import { addressText, ConnectionRowFrame, connectionCells, ConnectionTabs, connectionDay, type ConnectionTab } from './ConnectionTabs';
import { destinations } from '@/lib/destinations';

const tabs: ConnectionTab[] = [
  { status: 'pending', label: 'Pendientes', empty: 'No hay solicitudes de conexión pendientes' },
  { status: 'approved', label: 'Conectados', empty: 'No hay clientes conectados aún' },
  { status: 'rejected', label: 'Rechazados', empty: 'No hay conexiones rechazadas' },
];

export function ConnectionRequestsPage() {
  return <ConnectionTabs title="Solicitudes de conexión" tabs={tabs} columns={['Cliente', 'Contacto', 'Ubicación', 'Fecha', 'Estado']} renderRow={(connection) => <ConnectionRow key={connection.id} connection={connection} />} />;
}

function ConnectionRow({ connection }: { connection: BuyerConnection }) {
  const [rejecting, setRejecting] = useState(false);
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const moves = useConnectionMoves(connection.id);
  const buyer = connection.buyer_business;
  const details: [string, string][] = [
    ['Nombre del negocio', buyer?.name || '-'],
    ['Razón social', buyer?.legalName || '-'],
    ['Email', buyer?.businessEmail || '-'],
    ['Teléfono', buyer?.phone || '-'],
    ['Dirección', addressText(buyer?.address)],
    ['CUIT', buyer?.taxId || '-'],
    ['Condición fiscal', buyer?.taxCondition || '-'],
    connection.status === 'pending' ? ['Fecha de solicitud', connectionDay(connection.requestedAt ?? connection.createdAt)] : ['Fecha de aprobación', connectionDay(connection.approvedAt)],
    ...(connection.status === 'approved'
      ? ([
          ['Días de pago', `${connection.paymentTermsDays ?? 0} días`],
          ['Auto-aceptar órdenes', connection.autoAcceptOrders ? 'Sí' : 'No'],
        ] as [string, string][])
      : []),
  ];
  return (
    <ConnectionRowFrame
      testId={`connection-${connection.id}`}
      details={details}
      cells={connectionCells(connection, connection.requestedAt ?? connection.createdAt)}
    >
      {connection.notes ? (
        <p className="rounded-md border border-slate-200 bg-white p-2 dark:border-slate-700 dark:bg-slate-950">
          <span className="block text-xs text-slate-500">{connection.status === 'rejected' ? 'Motivo del rechazo' : 'Mensaje del solicitante'}</span>
          {connection.notes}
        </p>
      ) : null}
      {canModify && connection.status === 'pending' ? (
        <div className="flex justify-end gap-2">
          <Button variant="outline" disabled={moves.busy} onClick={() => setRejecting(true)}>
            Rechazar
          </Button>
          <LoadingButton loading={moves.busy && !rejecting} disabled={moves.busy} onClick={() => void moves.approve()}>
            Aprobar conexión
          </LoadingButton>
        </div>
      ) : null}
      <RejectDialog open={rejecting} onOpenChange={setRejecting} name={buyer?.name ?? null} busy={moves.busy} onConfirm={async (reason) => (await moves.reject(reason)) && setRejecting(false)} />
    </ConnectionRowFrame>
  );
}

function RejectDialog({ open, onOpenChange, name, busy, onConfirm }: { open: boolean; onOpenChange: (open: boolean) => void; name: string | null; busy: boolean; onConfirm: (reason: string) => void }) {
  const [reason, setReason] = useState('');
  return (
    <Modal open={open} onOpenChange={(next) => busy || onOpenChange(next)} title="Rechazar conexión" subtitle={name ? `¿Estás seguro de rechazar la conexión con ${name}?` : '¿Estás seguro de rechazar esta conexión?'}>
      <label className="grid w-[min(28rem,85vw)] gap-1 text-sm font-medium">
        Motivo del rechazo (opcional)
        <Textarea rows={3} value={reason} onChange={(event) => setReason(event.target.value)} placeholder="Ej: No trabajamos con esa zona, Requisitos no cumplidos..." />
      </label>
      <DialogFooter>
        <Button variant="outline" disabled={busy} onClick={() => onOpenChange(false)}>
          Cancelar
        </Button>
        <LoadingButton variant="destructive" loading={busy} onClick={() => onConfirm(reason)}>
          Rechazar
        </LoadingButton>
      </DialogFooter>
    </Modal>
  );
}

/** Approve or reject one request, once at a time; the seller's lists are read again either way. */
function useConnectionMoves(id: string) {
  const queryClient = useQueryClient();
  const [busy, setBusy] = useState(false);
  const move = async (kind: 'approve' | 'reject', body: unknown, done: [string, string], failure: string) => {
    setBusy(true);
    try {
      await moveConnection(id, kind, body);
      toast({ title: done[0], description: done[1], variant: 'success' });
    } catch (error) {
      toast({ title: 'Error', description: failure, variant: 'destructive' });
      throw error;
    } finally {
      setBusy(false);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.buyerConnections] });
    }
  };
  const approve = useSingleFlight(() => move('approve', undefined, ['Conexión aprobada', 'El cliente ahora está conectado y puede realizar pedidos.'], 'Ocurrió un error al aprobar la conexión'));
  // A blank reason sends an empty body.
  const reject = useSingleFlight((reason: string) => move('reject', reason.trim() ? { reason: reason.trim() } : {}, ['Conexión rechazada', 'La solicitud de conexión ha sido rechazada.'], 'Ocurrió un error al rechazar la conexión'));
  return { approve, reject, busy };
}
