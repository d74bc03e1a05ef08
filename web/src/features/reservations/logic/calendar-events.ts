// Reservations as calendar events: read as the wall times they were booked
// for, coloured by service, titled "{service} — {resource}".

import { colourByService, reservationTitle } from '@/domain/reservations/calendar-events';
import { readInstant } from '@/lib/format/dates';
import type { Reservation } from '@/services/reservations/use-reservations';
import type { CalendarEvent } from '@/ui/calendar/calendar-setup';

export function reservationEvents(reservations: readonly Reservation[]): CalendarEvent[] {
  const colours = colourByService(reservations.map((reservation) => reservation.serviceId));
  return reservations.flatMap((reservation) => {
    const start = readInstant(reservation.startReservation);
    const end = readInstant(reservation.endReservation);
    if (!start || !end) return [];
    const title = reservationTitle(reservation.serviceName ?? reservation.reservations_service.name, reservation.reservableItemName ?? reservation.reservations_reservable_item.name);
    return [{ id: reservation.id, title, start, end, color: colours.get(reservation.serviceId) }];
  });
}
