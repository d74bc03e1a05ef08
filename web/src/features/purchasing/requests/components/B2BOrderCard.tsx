// One order placed with a big supplier: its row, and when opened its data,
// notes, reasons, timeline, products and the buyer's two moves.

import { Check } from 'lucide-react';
import { useState } from 'react';
import { CopyId, Field, money, RowToggle, Section, when } from '@/features/purchasing/components/detail-parts';
import { b2bActions, b2bStatusBadge, type B2BOrder } from '@/domain/purchasing/purchase-records';
import { useIsEntityPending } from '@/services/workflows/workflow-registry';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { useCancelB2BOrder, useConfirmB2BDelivery } from '../hooks/use-request-actions';
import { b2bTimeline } from '../logic/b2b-timeline';

export const b2bOrderColumns = 'grid grid-cols-2 items-center gap-2 md:grid-cols-[minmax(0,1fr)_minmax(0,1.2fr)_minmax(0,1.5fr)_minmax(0,1fr)_minmax(0,1fr)_24px] md:gap-3';

export function B2BStatusBadge({ status }: { status: string }) {
  const badge = b2bStatusBadge(status);
  return (
    <Badge variant={badge.tone} className="whitespace-nowrap">
      {badge.label}
    </Badge>
  );
}

function CancelDialog({ order, onClose }: { order: B2BOrder; onClose: () => void }) {
  const [reason, setReason] = useState('');
  const cancel = useCancelB2BOrder();
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Cancelar pedido" subtitle="¿Estás seguro de que deseas cancelar este pedido? Esta acción no se puede deshacer.">
      <div className="grid w-[min(460px,90vw)] gap-3">
        <label className="grid gap-1 text-sm">
          <span className="font-medium">Razón de cancelación (opcional)</span>
          <Textarea placeholder="Ingresa el motivo de la cancelación..." value={reason} onChange={(event) => setReason(event.target.value)} />
        </label>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Volver
          </Button>
          <LoadingButton variant="destructive" loading={cancel.busy} onClick={() => void cancel.run(order.id, reason).then((done) => done && onClose())}>
            Cancelar Pedido
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}

function ConfirmDeliveryDialog({ order, onClose }: { order: B2BOrder; onClose: () => void }) {
  const confirm = useConfirmB2BDelivery();
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Confirmar entrega" subtitle="¿Confirmar que recibiste el pedido? Esta acción no se puede deshacer.">
      <DialogFooter>
        <Button variant="outline" onClick={onClose}>
          Cancelar
        </Button>
        <Button variant="success" disabled={confirm.busy} onClick={() => void confirm.run(order.id).then((done) => done && onClose())}>
          {confirm.busy ? 'Confirmando...' : 'Confirmar Entrega'}
        </Button>
      </DialogFooter>
    </Modal>
  );
}

export function B2BOrderCard({ order, canModify }: { order: B2BOrder; canModify: boolean }) {
  const [open, setOpen] = useState(false);
  const [dialog, setDialog] = useState<'cancel' | 'deliver' | null>(null);
  // Between the accepted cancellation and its status event the order is on its way to "Cancelado".
  const cancelling = useIsEntityPending(`b2b-order:${order.id}`);
  const actions = b2bActions(order.status);
  const items = order.big_supplier_b2b_order_items ?? [];

  return (
    <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`b2b-order-${order.id}`}>
      <div className={cn(b2bOrderColumns, 'px-4 py-3 text-sm')}>
        <CopyId id={order.id} shown={order.id.slice(-8)} />
        <span>{when(order.createdAt)}</span>
        <span className="truncate">{order.big_supplier?.name ?? '---'}</span>
        <span>{money(order.total)}</span>
        <span>
          <B2BStatusBadge status={order.status} />
        </span>
        <RowToggle open={open} onToggle={() => setOpen((value) => !value)} />
      </div>
      {open && (
        <div className="grid gap-5 border-t border-slate-200 px-4 py-4 text-sm dark:border-slate-800">
          <div className="grid gap-5 md:grid-cols-2">
            <Section title={`Pedido ${order.id}`}>
              <Field label="Fecha:">{when(order.createdAt)}</Field>
              <Field label="Proveedor:">{order.big_supplier?.name ?? '---'}</Field>
              <Field label="Total:">{money(order.total)}</Field>
              <Field label="Estado:">
                <B2BStatusBadge status={order.status} />
              </Field>
              {order.notes && <Field label="Notas:">{order.notes}</Field>}
              {order.rejectedReason && <Field label="Razon de rechazo">{order.rejectedReason}</Field>}
              {order.cancelledReason && <Field label="Razon de cancelacion">{order.cancelledReason}</Field>}
            </Section>
            <Section title="Timeline">
              <ol className="grid gap-1.5">
                {b2bTimeline(order).map((step) => (
                  <li key={step.label} className={cn('flex items-center gap-2', !step.at && 'text-slate-400')}>
                    <span className={cn('grid h-5 w-5 place-items-center rounded-full border', step.at ? 'border-emerald-600 bg-emerald-600 text-white' : 'border-slate-300')}>{step.at && <Check className="h-3 w-3" aria-hidden />}</span>
                    <span className="font-medium">{step.label}</span>
                    {step.at && <span className="text-slate-500">{when(step.at, 'dd/MM/yy')}</span>}
                  </li>
                ))}
              </ol>
            </Section>
          </div>
          <Section title={`Productos (${items.length})`}>
            <table className="w-full text-left">
              <thead className="text-xs uppercase text-slate-500">
                <tr>
                  <th className="py-1 font-semibold">Producto</th>
                  <th className="py-1 font-semibold">Cant.</th>
                  <th className="py-1 font-semibold">P. Unitario</th>
                  <th className="py-1 font-semibold">Subtotal</th>
                </tr>
              </thead>
              <tbody>
                {items.map((item) => (
                  <tr key={item.id} className="border-t border-slate-100 dark:border-slate-800">
                    <td className="py-1">{item.combinationString && item.combinationString !== 'NONE' ? item.combinationString : '---'}</td>
                    <td className="py-1">{item.quantity}</td>
                    <td className="py-1">{money(item.unitPrice)}</td>
                    <td className="py-1">{money(item.subtotal)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </Section>
          {canModify && (actions.cancel || actions.confirmDelivery) && (
            <div className="flex justify-end gap-2">
              {actions.cancel && (
                // Held, without a spinner: the status event may take minutes to come.
                <Button variant="destructive" disabled={cancelling} title={cancelling ? 'Te avisaremos cuando se confirme la cancelación.' : undefined} onClick={() => setDialog('cancel')}>
                  Cancelar Pedido
                </Button>
              )}
              {actions.confirmDelivery && (
                <Button variant="success" onClick={() => setDialog('deliver')}>
                  Confirmar Entrega
                </Button>
              )}
            </div>
          )}
        </div>
      )}
      {dialog === 'cancel' && <CancelDialog order={order} onClose={() => setDialog(null)} />}
      {dialog === 'deliver' && <ConfirmDeliveryDialog order={order} onClose={() => setDialog(null)} />}
    </li>
  );
}
