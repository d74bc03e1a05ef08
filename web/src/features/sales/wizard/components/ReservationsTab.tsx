// "Reservas": the client's finished reservations, charged as lines of the sale.

import { reservationLine } from '@/domain/sales/reservation-line';
import { formatInstant } from '@/lib/format/dates';
import { formatMoney, readAmount } from '@/lib/format/money';
import { whereBoth } from '@/services/graphql/query-params';
import { useReservations } from '@/services/reservations/use-reservations';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { toast } from '@/lib/toast/toast-queue';
import { useWizardOrder } from '../hooks/wizard-order';

// The list's item type loses its named fields to the open index signature;
// these are the fields the tab reads.
type Named = { id: string; name?: string };
type ListedReservation = {
  id: string;
  warehouseId: string;
  price: string | number;
  initialPayment?: string | number | null;
  remainingAmount?: string | number | null;
  startReservation: string;
  buyer?: Record<string, unknown> | null;
  consumer?: Record<string, unknown> | null;
  reservations_service: Named;
  reservations_reservable_item: Named;
};

function chargeReservation(reservation: ListedReservation) {
  const buyer = reservation.buyer ?? undefined;
  const charged = { ...reservation, service: reservation.reservations_service, reservableItem: reservation.reservations_reservable_item, buyer, consumer: reservation.consumer ?? buyer };
  useWizardOrder.getState().addReservation(reservationLine(charged));
  toast({ title: 'Reserva agregada', description: 'La reserva fue agregada correctamente', duration: 5000 });
}

export function ReservationsTab() {
  const buyerId = useWizardOrder((order) => order.buyerId);
  const walkIn = useWizardOrder((order) => order.buyerIsDefault);
  const held = useWizardOrder((order) => order.reservationOrderItems);
  const list = useReservations({
    operators: [...whereBoth('buyerId', '_eq', '$buyerId', buyerId, 'String'), ...whereBoth('status', '_eq', '$status', 'delivered', 'String')],
    uniqueQuery: ['sales-wizard', buyerId],
    hasPagination: false,
    enabled: Boolean(buyerId) && !walkIn,
  });
  if (walkIn) return <p className="py-6 text-center text-sm text-slate-500">Las reservas no pueden ser creadas para un cliente mostrador.</p>;
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.query.isError) return <MessageAlert />;
  if (list.items.length === 0) return <p className="py-6 text-center text-sm text-slate-500">No hay reservas impagas para este cliente...</p>;
  return (
    <ul className="grid gap-2">
      {(list.items as unknown as ListedReservation[]).map((reservation) => {
        const added = held.some((line) => line.id === reservation.id);
        return (
          <li key={reservation.id} className="flex flex-wrap items-center justify-between gap-3 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
            <div className="grid gap-0.5">
              <p className="font-medium">{reservation.reservations_service.name}</p>
              <p>{`Precio: ${formatMoney(readAmount(reservation.price))}`}</p>
              <p>Recurso: {reservation.reservations_reservable_item.name}</p>
              <p>{`Pago inicial: ${formatMoney(readAmount(reservation.initialPayment))}`}</p>
              {/* A reservation's times are wall times: shown as written, never shifted. */}
              <p>Fecha de reserva: {formatInstant(reservation.startReservation, 'dd/MM/yyyy')}</p>
              <p>Hora de reserva: {formatInstant(reservation.startReservation, "HH:mm'hs'")}</p>
            </div>
            <Button size="sm" disabled={added} onClick={() => chargeReservation(reservation)}>
              Agregar
            </Button>
          </li>
        );
      })}
    </ul>
  );
}
