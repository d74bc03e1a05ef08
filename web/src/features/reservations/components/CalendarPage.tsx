// "/reservas": every reservation in the calendar. A click on a reservation
// opens its details; a click on free time or a dragged span opens the
// creation form there.

import { Plus } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useReservations } from '@/services/reservations/use-reservations';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { EventCalendar } from '@/ui/calendar/EventCalendar';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { reservationEvents } from '../logic/calendar-events';
import { createReservationPath, creationLink } from '../logic/reservation-links';
import { ReservationDialog } from './ReservationDialog';
import { destinations } from '@/app/destinations/destinations';

export function CalendarPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.reservas.key);
  const list = useReservations({ hasPagination: false, uniqueQuery: ['calendar'] });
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
        <EventCalendar events={events} defaultView="week" height={700} onEventClick={(event) => setOpen(event.id)} onSlotSelect={canModify ? (choice) => navigate(creationLink(choice)) : undefined} />
      )}
      {open && <ReservationDialog reservationId={open} onClose={() => setOpen(null)} />}
    </div>
  );
}
