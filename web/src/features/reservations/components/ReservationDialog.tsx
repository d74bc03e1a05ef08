// "Detalles de la reserva": one reservation, its client, its status steps
// and "Pagar reserva", which hands it to the sales wizard once it is done.

import { useQueryClient } from '@tanstack/react-query';
import { Check, Copy } from 'lucide-react';
import { useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { channelLabel, paymentNotice, reservationSteps, statusLook, type StepAction } from '@/domain/reservations/status-steps';
import { errorText } from '@/lib/errors/error-text';
import { formatDate, readInstant } from '@/lib/format/dates';
import { formatMoney, readAmount } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { handOverReservation, type HandedReservation } from '@/services/sales/sales-wizard-order';
import { useReservation } from '@/services/reservations/reservables';
import { stepReservation } from '@/services/reservations/reservation-writes';
import type { Reservation } from '@/services/reservations/use-reservations';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Spinner, SpinnerBox } from '@/ui/feedback';
import { toast } from '@/lib/toast/toast-queue';
import { InfoRow } from './reservation-parts';
import { destinations } from '@/lib/destinations';

const calls: Record<StepAction, { method: 'post' | 'put'; path: string; success: string }> = {
  confirm: { method: 'post', path: 'confirm', success: 'Reserva confirmada correctamente' },
  'on-going': { method: 'put', path: 'on-going', success: 'Reserva actualizada correctamente' },
  complete: { method: 'post', path: 'complete', success: 'Reserva actualizada correctamente' },
};

type Client = { id: string; name?: string; lastName?: string | null; email?: string | null; identificationType?: string | null; identificationNumber?: string | null; taxCondition?: string | null; buyerType?: string | null; buyers_addresses?: unknown[] };

export function ReservationDialog({ reservationId, onClose }: { reservationId: string; onClose: () => void }) {
  const detail = useReservation(reservationId);
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Detalles de la reserva">
      <div className="grid w-[min(620px,92vw)] gap-4">
        {detail.isLoading ? <SpinnerBox /> : detail.isError || !detail.data ? <MessageAlert message="Ocurrió un error al cargar la reserva" /> : <ReservationDetail reservation={detail.data} />}
      </div>
    </Modal>
  );
}

function ReservationDetail({ reservation }: { reservation: Reservation }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { canModify } = useAccess(destinations.reservas.key);
  const [running, setRunning] = useState<StepAction | null>(null);
  const [copied, setCopied] = useState(false);
  const buyer = (reservation.buyer ?? null) as Client | null;
  const start = readInstant(reservation.startReservation);
  const status = statusLook(reservation.status);
  const orderId = typeof reservation.orderId === 'string' && reservation.orderId ? reservation.orderId : null;
  const notice = paymentNotice(reservation.status, orderId);
  const serviceName = reservation.serviceName ?? reservation.reservations_service.name ?? '—';
  const resourceName = reservation.reservableItemName ?? reservation.reservations_reservable_item.name ?? '—';

  const step = useSingleFlight(async (action: StepAction) => {
    const call = calls[action];
    setRunning(action);
    try {
      await stepReservation(reservation.id, call, navigate);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.reservations] });
      toast({ title: 'Éxito', description: call.success, variant: 'success', duration: 3000 });
    } catch (error) {
      toast({ title: 'Error', description: errorText(error), variant: 'destructive', duration: 5000 });
    } finally {
      setRunning(null);
    }
  });

  const pay = () => {
    if (!buyer || notice) return;
    const handed = { ...reservation, service: reservation.reservations_service, reservableItem: reservation.reservations_reservable_item, buyer: { ...buyer, consumer: reservation.consumer ?? buyer } } as unknown as HandedReservation;
    navigate(handOverReservation(handed));
  };

  return (
    <>
      <section className="grid gap-1.5">
        <h3 className="font-semibold">Datos de la reserva</h3>
        <InfoRow label="ID:">
          <span className="inline-flex items-center gap-1">
            <span className="font-mono text-xs">{reservation.id}</span>
            <button
              type="button"
              aria-label="Copiar ID"
              className="text-slate-500 hover:text-slate-800"
              onClick={() => {
                void navigator.clipboard?.writeText(reservation.id);
                setCopied(true);
              }}
            >
              {copied ? <Check className="h-3.5 w-3.5" /> : <Copy className="h-3.5 w-3.5" />}
            </button>
          </span>
        </InfoRow>
        <InfoRow label="Servicio:">{serviceName}</InfoRow>
        <InfoRow label="Recurso:">{resourceName}</InfoRow>
        <InfoRow label="Precio:">{formatMoney(readAmount(reservation.price))}</InfoRow>
        <InfoRow label="Pago inicial:">{formatMoney(readAmount(reservation.initialPayment))}</InfoRow>
        {/* Wall times: shown as booked, never shifted. */}
        <InfoRow label="Fecha de reserva:">{formatDate(start, "dd/MMMM/yyyy HH:mm'hs'")}</InfoRow>
        <InfoRow label="Hora de reserva:">{formatDate(start, 'HH:mm')}</InfoRow>
        <InfoRow label="Estado de la reserva:">
          <Badge variant={status.badge}>{status.label}</Badge>
        </InfoRow>
        {reservation.channel && (
          <InfoRow label="Canal:">
            <Badge variant="outline">{channelLabel(reservation.channel)}</Badge>
          </InfoRow>
        )}
        {orderId && (
          <InfoRow label="Pagado en:">
            <Link className="text-sky-700 hover:underline" to={`${destinations.ventas.href()}?orderId=${encodeURIComponent(orderId)}`}>
              {orderId}
            </Link>
          </InfoRow>
        )}
      </section>
      <section className="grid gap-1.5">
        <h3 className="font-semibold">Datos del cliente</h3>
        {buyer ? (
          <>
            <InfoRow label="Nombre:">{[buyer.name, buyer.lastName].filter(Boolean).join(' ')}</InfoRow>
            <InfoRow label="Mail:">{buyer.email ?? '—'}</InfoRow>
            {buyer.identificationType && <InfoRow label={`${buyer.identificationType.toUpperCase()}:`}>{buyer.identificationNumber ?? ''}</InfoRow>}
          </>
        ) : (
          <p className="text-sm text-slate-500">Sin datos de cliente</p>
        )}
      </section>
      {reservation.status !== 'canceled' && (
        <ol className="flex flex-wrap items-start gap-2" aria-label="Estado">
          {reservationSteps(reservation.channel).map((entry, index) => {
            const done = entry.doneWhen.includes(reservation.status);
            const offered = canModify && entry.action && entry.action.offeredWhen.includes(reservation.status);
            return (
              <li key={entry.key} className="flex items-start gap-2">
                {index > 0 && <span className={done ? 'mt-1.5 text-emerald-600' : 'mt-1.5 text-slate-300'} aria-hidden>→</span>}
                <span className="grid justify-items-center gap-1 text-center text-xs">
                  <span className={done ? 'flex h-7 w-7 items-center justify-center rounded-full bg-emerald-600 text-white' : 'flex h-7 w-7 items-center justify-center rounded-full border border-slate-300 text-slate-500'}>
                    {done ? <Check className="h-4 w-4" aria-label="Hecho" /> : index + 1}
                  </span>
                  <span className="font-medium">{entry.label}</span>
                  {offered && entry.action && (
                    <button type="button" className="inline-flex items-center gap-1 text-sky-700 hover:underline disabled:opacity-50" disabled={running !== null} onClick={() => void step(entry.action!.call)}>
                      {running === entry.action.call && <Spinner className="h-3 w-3" />}
                      {entry.action.label}
                    </button>
                  )}
                </span>
              </li>
            );
          })}
        </ol>
      )}
      <DialogFooter>
        {notice && <p className="mr-auto self-center text-sm text-slate-500">{notice}</p>}
        {canModify && (
          <Button disabled={notice !== null || !buyer} onClick={pay}>
            Pagar reserva
          </Button>
        )}
      </DialogFooter>
    </>
  );
}
