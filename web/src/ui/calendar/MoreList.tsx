// What a "+N más" of the calendar stands for: its events in the order they
// start, each opened as a click on it in the view would.

import { format } from 'date-fns';
import { es } from 'date-fns/locale';
import { Modal } from '../dialogs';
import type { CalendarEvent } from './calendar-setup';
import { isMore, moreSpan, type MoreEntry, type Shown } from './crowded';

const clock = (date: Date) => format(date, 'HH:mm');

/** "Lunes 17 de marzo, de 09:00 a 10:00" for an hour's summary, "Lunes 17 de marzo" for a day's. */
export function moreListTitle(entry: Pick<MoreEntry<unknown>, 'start' | 'end' | 'span'>): string {
  const day = format(entry.start, "EEEE d 'de' MMMM", { locale: es });
  const title = entry.span === 'hour' ? `${day}, de ${clock(entry.start)} a ${clock(entry.end)}` : day;
  return title.charAt(0).toUpperCase() + title.slice(1);
}

export function eventTimeText(event: Pick<CalendarEvent, 'start' | 'end' | 'allDay'>): string {
  return event.allDay ? 'Todo el día' : `${clock(event.start)} – ${clock(event.end)}`;
}

/** The agenda's time of a row: a "+N más" gives the span of what it lists, not its own place in the day. */
export function AgendaTime({ event, label }: { event: Shown<CalendarEvent>; label: string }) {
  return <>{isMore(event) ? eventTimeText(moreSpan(event)) : label}</>;
}

export function MoreList<E extends CalendarEvent>({ entry, onPick, onClose }: { entry: MoreEntry<E>; onPick: (event: E) => void; onClose: () => void }) {
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title={moreListTitle(entry)}>
      <ul className="grid max-h-[60vh] w-[min(480px,90vw)] gap-1 overflow-y-auto" aria-label="Eventos">
        {entry.hidden.map((event) => (
          <li key={event.id}>
            <button
              type="button"
              className="flex w-full items-baseline gap-3 rounded-md border-l-4 px-3 py-1.5 text-left text-sm hover:bg-slate-100 dark:hover:bg-slate-800"
              style={{ borderLeftColor: event.color ?? '#3174ad' }}
              onClick={() => onPick(event)}
            >
              <span className="shrink-0 tabular-nums text-slate-500 dark:text-slate-400">{eventTimeText(event)}</span>
              <span className="min-w-0">{event.title}</span>
            </button>
          </li>
        ))}
      </ul>
    </Modal>
  );
}
