// "Gestionar transferencia de inventario": one transfer read again by id,
// its progress, the requester's cancellation, the asking shop, the products
// with the supplier choice of an approval, its history and the actions the
// user may take.

import { formatNumber } from '@/lib/format/numbers';
import { MapPin } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useAccess } from '@/app/access/use-access';
import { TransferNoteDocument, buildTransferNoteInput } from '@/services/export/documents/transfer-note-document';
import type { InventoryTransfer } from '@/services/export/documents/types';
import { usePdfAction } from '@/services/export/pdf/use-pdf-action';
import { formatDayTime } from '@/lib/format/dates';
import { useBusiness } from '@/services/catalog/catalog-lists';
import { shopAddressText } from '@/services/catalog/warehouses';
import { useUser } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { useTransfer } from '../hooks/use-transfers';
import type { TransferStep } from '@/services/inventory/transfer-calls';
import { useTransferActions } from '../hooks/use-transfer-actions';
import { selectionComplete, transferLines, withFirstPriorities, type Selection } from '../logic/approval-selection';
import { lineLabel, progressIndex, progressSteps, shortId, transferHistory, type GoodsTransfer } from '../logic/transfer-records';
import { mayCancel, showsSupplierChoice, transferActions } from '../logic/transfer-rights';
import { transfersPath } from '../logic/transfer-route';
import { RejectTransferDialog } from './RejectTransferDialog';
import { StepTrack } from './StepTrack';
import { SupplierChoice } from './SupplierChoice';

const when = (value: string | null | undefined) => formatDayTime(value);

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid gap-2">
      <h3 className="text-sm font-semibold text-slate-800 dark:text-slate-200">{title}</h3>
      {children}
    </section>
  );
}

export function ManageTransferDialog({ transferId, onClose }: { transferId: string; onClose: () => void }) {
  const read = useTransfer(transferId);
  const transfer = read.transfer;
  const subtitle = transfer ? `Transferencia de inventario ${shortId(transfer.id)} solicitada el ${when(transfer.createdAt)}` : undefined;
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Gestionar transferencia de inventario" subtitle={subtitle}>
      <div className="grid w-[min(46rem,88vw)] gap-5">
        {read.isError ? (
          <MessageAlert title="Error al cargar la transferencia" message="Hubo un error al cargar la transferencia" />
        ) : read.isPending ? (
          <SpinnerBox />
        ) : !transfer ? (
          <MessageAlert title="Transferencia no encontrada" message="La transferencia ya no existe." />
        ) : (
          <TransferDetail transfer={transfer} onClose={onClose} />
        )}
      </div>
    </Modal>
  );
}

function TransferDetail({ transfer, onClose }: { transfer: GoodsTransfer; onClose: () => void }) {
  const user = useUser();
  const { canModify } = useAccess(transfersPath);
  const actions = useTransferActions(transfer.id);
  const business = useBusiness();
  const businessName = business.items[0]?.name ?? user?.businessName ?? '';
  const pdf = usePdfAction();
  const lines = transferLines(transfer);
  const [selection, setSelection] = useState<Selection>([]);
  const [rejecting, setRejecting] = useState(false);

  // Each product's first supplier takes its units when the transfer shows; later reads keep the user's choice.
  const filledFor = useRef<string | null>(null);
  useEffect(() => {
    if (filledFor.current === transfer.id) return;
    filledFor.current = transfer.id;
    setSelection((current) => withFirstPriorities(current, lines));
  }, [transfer.id, lines]);

  const viewer = user ? { id: user.id, type: user.type, assignedWarehouses: user.assignedWarehouses } : null;
  const allowed = transferActions(viewer, transfer, canModify);
  const complete = selectionComplete(selection, lines);
  const busy = actions.running !== null;
  const choosing = showsSupplierChoice(viewer, transfer);
  const lit = progressIndex(transfer.status);
  const asking = transfer.rel_warehouse_from;
  const history = transferHistory(transfer);

  const button = (step: TransferStep, text: string, run: () => Promise<boolean>, extra: { variant?: 'default' | 'destructive' | 'outline' | 'success'; needsSelection?: boolean } = {}) => (
    <LoadingButton key={step} variant={extra.variant ?? 'default'} loading={actions.running === step} disabled={busy || (extra.needsSelection && !complete)} onClick={() => void run()}>
      {text}
    </LoadingButton>
  );
  const print = () => pdf.run(() => TransferNoteDocument(buildTransferNoteInput(transfer as unknown as InventoryTransfer, businessName)));

  return (
    <>
      <StepTrack steps={progressSteps} lit={lit} current={lit} label="Progreso de la transferencia" />

      {mayCancel(viewer, transfer, canModify) && (
        <div className="grid gap-2 rounded-md border border-amber-300 bg-amber-50 p-3 text-sm text-amber-900 dark:border-amber-800 dark:bg-amber-950 dark:text-amber-100">
          <p>
            Si ha ocurrido algún error al solicitar la transferencia, puede cancelarla haciendo click en "Cancelar transferencia" aquí debajo. Sólo el usuario que solicitó la transferencia puede cancelar la misma.
          </p>
          <div>
            <LoadingButton variant="destructive" size="sm" loading={actions.running === 'cancel'} disabled={busy} onClick={() => void actions.cancel()}>
              Cancelar transferencia
            </LoadingButton>
          </div>
        </div>
      )}

      <Section title="Local que solicita los productos:">
        <div className="flex items-center gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
          <div className="grid min-w-0 flex-1">
            <span className="font-medium">{asking?.name ?? ''}</span>
            <span className="flex items-center gap-1 text-sm text-slate-500">
              <MapPin className="h-3.5 w-3.5" aria-hidden />
              {shopAddressText(asking?.address) || '(Sin dirección)'}
            </span>
          </div>
          <Badge variant="secondary">Local</Badge>
        </div>
      </Section>

      <Section title="Productos solicitados">
        <ul className="grid gap-3">
          {lines.map((line) => (
            <li key={line.id} className="grid gap-2">
              <div className="flex justify-between gap-3 text-sm">
                <span className="font-medium">{lineLabel(line)}</span>
                <span className="shrink-0 text-slate-600 dark:text-slate-400">{formatNumber(line.quantity)} unidades solicitadas</span>
              </div>
              {choosing && <SupplierChoice line={line} selection={selection} onChange={setSelection} disabled={busy} />}
            </li>
          ))}
        </ul>
      </Section>

      {transfer.status === 'rejected' && (
        <Section title="Motivo de rechazo">
          <p className="rounded-md bg-red-50 p-3 text-sm text-red-800 dark:bg-red-950 dark:text-red-200">{transfer.reason}</p>
        </Section>
      )}

      <Section title="Historial de la transferencia">
        <ol className="grid gap-1.5">
          {history.map((entry) => (
            <li key={entry.key} className="grid grid-cols-[auto_1fr] gap-x-3 text-sm">
              <span className="font-medium">{entry.actor}</span>
              <span className="text-slate-600 dark:text-slate-400">
                {entry.text} · {when(entry.at)}
              </span>
            </li>
          ))}
        </ol>
      </Section>

      {transfer.status === 'rejected' ? (
        <div className="flex justify-end">
          <Button variant="outline" onClick={onClose}>
            Cerrar
          </Button>
        </div>
      ) : (
        <Section title="Acciones a realizar">
          {allowed.length === 0 ? (
            <p className="text-sm text-slate-500">No hay acciones disponibles.</p>
          ) : (
            <div className="flex flex-wrap gap-2">
              {allowed.map((action) => {
                if (action === 'approve') return button('approve', 'Aprobar transferencia', () => actions.approve(selection), { variant: 'success', needsSelection: true });
                if (action === 'dispatch') return button('dispatch', 'Marcar en camino', actions.dispatch, { needsSelection: true });
                if (action === 'complete') return button('complete', 'Marcar finalizado', actions.complete, { variant: 'success' });
                if (action === 'reject')
                  return (
                    <Button key="reject" variant="destructive" disabled={busy} onClick={() => setRejecting(true)}>
                      Rechazar transferencia
                    </Button>
                  );
                return (
                  <LoadingButton key="note" variant="outline" loading={pdf.busy} disabled={business.query.isLoading || pdf.busy || busy} onClick={() => void print()}>
                    Imprimir remito
                  </LoadingButton>
                );
              })}
            </div>
          )}
        </Section>
      )}
      <RejectTransferDialog open={rejecting} onOpenChange={setRejecting} onReject={actions.reject} running={actions.running === 'reject'} />
    </>
  );
}
