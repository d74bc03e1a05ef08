// What the shared event calendar speaks: Spanish labels, weeks from Monday,
// and which of the calendar's slot selections is a click and which a span.

import { addDays, endOfMonth, endOfWeek, format, getDay, parse, startOfDay, startOfMonth, startOfWeek } from 'date-fns';
import { es } from 'date-fns/locale';

/** One event of the calendar: a reservation, a cheque's due date, a purchase's. */
export type CalendarEvent = { id: string; title: string; start: Date; end: Date; allDay?: boolean; color?: string };

export const calendarCulture = 'es-ES';

export const calendarMessages = {
  today: 'Hoy',
  previous: '‹',
  next: '›',
  month: 'Mes',
  week: 'Semana',
  day: 'Día',
  agenda: 'Agenda',
  date: 'Fecha',
  time: 'Hora',
  event: 'Evento',
  allDay: 'Todo el día',
  noEventsInRange: 'No hay eventos en este período',
  showMore: (count: number) => `+${count} más`,
};

/** The date-fns functions the calendar's localizer asks for, with Monday as the first day. */
export const localizerConfig = {
  format,
  parse,
  startOfWeek: (date: Date) => startOfWeek(date, { weekStartsOn: 1 }),
  getDay,
  locales: { [calendarCulture]: es },
};

export type CalendarView = 'month' | 'week' | 'day' | 'agenda';

/**
 * A selection on empty calendar space. A click (or double click) picks a
 * slot or a day; a drag over several slots picks a span.
 */
export type SlotChoice = { kind: 'click' | 'span'; start: Date; end: Date };

export function slotChoice(info: { start: Date; end: Date; action: 'select' | 'click' | 'doubleClick' }): SlotChoice {
  return { kind: info.action === 'select' ? 'span' : 'click', start: info.start, end: info.end };
}

/** The days the agenda lists from its date on, as the calendar's own agenda does. */
export const agendaDays = 30;

/** The time a view shows around `date`: from its first day's midnight up to, not including, the midnight after its last day. */
export function shownRange(view: CalendarView, date: Date): { start: Date; end: Date } {
  const monday = { weekStartsOn: 1 } as const;
  switch (view) {
    case 'month':
      return { start: startOfWeek(startOfMonth(date), monday), end: addDays(startOfDay(endOfWeek(endOfMonth(date), monday)), 1) };
    case 'week':
      return { start: startOfWeek(date, monday), end: addDays(startOfWeek(date, monday), 7) };
    case 'day':
      return { start: startOfDay(date), end: addDays(startOfDay(date), 1) };
    case 'agenda':
      return { start: startOfDay(date), end: addDays(startOfDay(date), agendaDays + 1) };
  }
}
