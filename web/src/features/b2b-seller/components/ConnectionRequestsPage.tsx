// "Solicitudes de conexión": the shops asking the big supplier to connect,
// the connected ones and the refused ones; pending requests are answered here.

import { useQueryClient } from '@tanstack/react-query';
import { ChevronDown } from 'lucide-react';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { formatDate } from '@/lib/format/dates';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { connectionMovePath, useBuyerConnections, type BuyerConnection, type ConnectionStatus } from '@/services/big-suppliers/buyer-connections';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { coreApiClient, unlessFailure } from '@/services/core-api-client';
import { MessageAlert } from '@/ui/alert';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { DialogFooter, Modal, PageHeader } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/ui/toast/use-toast';
import { DevelopmentNotice } from './DevelopmentNotice';

const tabs: { status: ConnectionStatus; label: string; badge: BadgeVariant; empty: string; rowLabel: string }[] = [
  { status: 'pending', label: 'Pendientes', badge: 'warning', empty: 'No hay solicitudes de conexión pendientes', rowLabel: 'Pendiente' },
  { status: 'approved', label: 'Conectados', badge: 'success', empty: 'No hay clientes conectados aún', rowLabel: 'Conectado' },
  { status: 'rejected', label: 'Rechazados', badge: 'destructive', empty: 'No hay conexiones rechazadas', rowLabel: 'Rechazado' },
];

const day = (value: string | null | undefined) => formatDate(value, 'dd/MM/yyyy', false) || '-';

/** "Cliente 1a2b3c4d..." when the buyer has no name. */
export function buyerName(connection: Pick<BuyerConnection, 'buyer_business' | 'buyerBusinessId'>): string {
  return connection.buyer_business?.name || `Cliente ${connection.buyerBusinessId.slice(0, 8)}...`;
}

function addressText(address: unknown): string {
  if (!address || typeof address !== 'object') return typeof address === 'string' && address ? address : '-';
  const { street, streetNumber, city, state } = address as Record<string, unknown>;
  return [[street, streetNumber].filter(Boolean).join(' '), city, state].filter(Boolean).join(', ') || '-';
}

export function ConnectionRequestsPage() {
  const status = useBigSupplierStatus();
  const bigSupplierId = status.data?.bigSupplierId;
  const lists = {
    pending: useBuyerConnections({ bigSupplierId, status: 'pending' }),
    approved: useBuyerConnections({ bigSupplierId, status: 'approved' }),
    rejected: useBuyerConnections({ bigSupplierId, status: 'rejected' }),
  };
  const [tab, setTab] = useState<ConnectionStatus>('pending');
  const list = lists[tab];
  const current = tabs.find((entry) => entry.status === tab)!;
  return (
    <div className="grid gap-4 p-6">
      <PageHeader title="Solicitudes de conexión" />
      <DevelopmentNotice />
      <div className="flex flex-wrap gap-2" role="tablist">
        {tabs.map((entry) => (
          <Button key={entry.status} role="tab" aria-selected={tab === entry.status} variant={tab === entry.status ? 'default' : 'outline'} size="sm" onClick={() => setTab(entry.status)}>
            {entry.label} <Badge variant={entry.badge}>{lists[entry.status].total}</Badge>
          </Button>
        ))}
      </div>
      {list.query.isPending && bigSupplierId ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las solicitudes. Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <p className="rounded-lg border border-slate-200 bg-white p-6 text-center text-sm text-slate-500 dark:border-slate-800 dark:bg-slate-950">{current.empty}</p>
      ) : (
        <div className="overflow-hidden rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <div className="hidden grid-cols-[2fr_2fr_2fr_1fr_1fr_2rem] gap-3 border-b border-slate-200 px-4 py-2 text-xs font-semibold uppercase text-slate-500 md:grid dark:border-slate-800">
            <span>Cliente</span>
            <span>Contacto</span>
            <span>Ubicación</span>
            <span>Fecha</span>
            <span>Estado</span>
          </div>
          <ul className="divide-y divide-slate-200 dark:divide-slate-800">
            {list.items.map((connection) => (
              <ConnectionRow key={connection.id} connection={connection} badge={current} />
            ))}
          </ul>
        </div>
      )}
      <ListPager pagination={list} />
    </div>
  );
}

function ConnectionRow({ connection, badge }: { connection: BuyerConnection; badge: (typeof tabs)[number] }) {
  const [open, setOpen] = useState(false);
  const [rejecting, setRejecting] = useState(false);
  const { canModify } = useAccess('/ventas-b2b');
  const moves = useConnectionMoves(connection.id);
  const buyer = connection.buyer_business;
  const name = buyerName(connection);
  const details: [string, string][] = [
    ['Nombre del negocio', buyer?.name || '-'],
    ['Razón social', buyer?.legalName || '-'],
    ['Email', buyer?.businessEmail || '-'],
    ['Teléfono', buyer?.phone || '-'],
    ['Dirección', addressText(buyer?.address)],
    ['CUIT', buyer?.taxId || '-'],
    ['Condición fiscal', buyer?.taxCondition || '-'],
    connection.status === 'pending' ? ['Fecha de solicitud', day(connection.requestedAt ?? connection.createdAt)] : ['Fecha de aprobación', day(connection.approvedAt)],
    ...(connection.status === 'approved'
      ? ([
          ['Días de pago', `${connection.paymentTermsDays ?? 0} días`],
          ['Auto-aceptar órdenes', connection.autoAcceptOrders ? 'Sí' : 'No'],
        ] as [string, string][])
      : []),
  ];
  return (
    <li data-testid={`connection-${connection.id}`}>
      <button type="button" className="grid w-full gap-1 px-4 py-3 text-left text-sm hover:bg-slate-50 md:grid-cols-[2fr_2fr_2fr_1fr_1fr_2rem] md:items-center md:gap-3 dark:hover:bg-slate-900" aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="font-medium">{name}</span>
        <span className="text-slate-500">{buyer?.businessEmail || '-'}</span>
        <span className="text-slate-500">{addressText(buyer?.address)}</span>
        <span className="text-slate-500">{day(connection.requestedAt ?? connection.createdAt)}</span>
        <span>
          <Badge variant={badge.badge}>{badge.rowLabel}</Badge>
        </span>
        <ChevronDown className={cn('hidden h-4 w-4 text-slate-400 md:block', open && 'rotate-180')} aria-hidden />
      </button>
      {open ? (
        <div className="grid gap-3 border-t border-slate-100 bg-slate-50 px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-900">
          <dl className="grid gap-x-6 gap-y-2 sm:grid-cols-3">
            {details.map(([label, value]) => (
              <div key={label}>
                <dt className="text-xs text-slate-500">{label}</dt>
                <dd>{value}</dd>
              </div>
            ))}
          </dl>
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
        </div>
      ) : null}
      <RejectDialog open={rejecting} onOpenChange={setRejecting} name={buyer?.name ?? null} busy={moves.busy} onConfirm={async (reason) => (await moves.reject(reason)) && setRejecting(false)} />
    </li>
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
      unlessFailure((await coreApiClient.post(connectionMovePath(id, kind), body)).data);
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
