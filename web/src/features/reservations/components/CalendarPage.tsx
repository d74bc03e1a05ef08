// "/reservas": the reservations of the time the calendar shows, read again
// as it moves (a year of bookings is never read at once). A click on a
// reservation opens its details; a click on free time or a dragged span
// opens the creation form there.

import { Plus } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { startingWithin, useReservations } from '@/services/reservations/use-reservations';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { shownRange } from '@/ui/calendar/calendar-setup';
import { EventCalendar } from '@/ui/calendar/EventCalendar';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { reservationEvents } from '../logic/calendar-events';
import { createReservationPath, creationLink } from '../logic/reservation-links';
import { ReservationDialog } from './ReservationDialog';
import { destinations } from '@/lib/destinations';

export function CalendarPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.reservas.key);
  // The calendar opens on this week; it says when it shows another time.
  const [range, setRange] = useState(() => shownRange('week', new Date()));
  // The calendar tells its span as it mounts too: the same span keeps the page (and the calendar) as drawn.
  const showRange = useCallback((next: { start: Date; end: Date }) => setRange((current) => (current.start.getTime() === next.start.getTime() && current.end.getTime() === next.end.getTime() ? current : next)), []);
  const bounds = startingWithin(range.start, range.end);
  const list = useReservations({ operators: [bounds], hasPagination: false, uniqueQuery: ['calendar', bounds.variableValue], keepPrevious: true });
  const events = useMemo(() => reservationEvents(list.items), [list.items]);
  const [open, setOpen] = useState<string | null>(null);
  return (
    <div className="p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Reservas', path: destinations.reservas.href() }]} />
      <PageHeader
        title="Reservas"
        actions={
          canModify && (
            <Button onClick={() => navigate(createReservationPath)}>
              <Plus className="h-4 w-4" aria-hidden /> Crear reserva
            </Button>
          )
        }
      />
      {list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las reservas. Por favor, intente más tarde." />
      ) : (
        <EventCalendar events={events} defaultView="week" height={700} onRangeChange={showRange} onEventClick={(event) => setOpen(event.id)} onSlotSelect={canModify ? (choice) => navigate(creationLink(choice)) : undefined} />
      )}
      {open && <ReservationDialog reservationId={open} onClose={() => setOpen(null)} />}
    </div>
  );
}
