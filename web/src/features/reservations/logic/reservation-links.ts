// What the calendar hands to the creation form, and the notice the form reads
// back: days and times are local wall time, written without a zone.

import { format } from 'date-fns';
import { es } from 'date-fns/locale';
import { clockText } from '@/domain/reservations/time-spans';
import { localDayText, readDay, readInstant, toLocalIsoString } from '@/lib/format/dates';
import type { SlotChoice } from '@/ui/calendar/calendar-setup';
import { destinations } from '@/lib/destinations';

export const createReservationPath = destinations.reservasCrear.href();

/** A click opens the form on that day; a dragged span with its start and end. */
export function creationLink(choice: SlotChoice): string {
  if (choice.kind === 'click') return `${createReservationPath}?date=${encodeURIComponent(localDayText(choice.start))}`;
  return `${createReservationPath}?start=${encodeURIComponent(toLocalIsoString(choice.start))}&end=${encodeURIComponent(toLocalIsoString(choice.end))}`;
}

export type CreationParams = { day: Date | null; start: Date | null; end: Date | null };

export function readCreationParams(params: URLSearchParams): CreationParams {
  const start = readInstant(params.get('start'));
  const end = readInstant(params.get('end'));
  const span = start && end && end > start ? { start, end } : { start: null, end: null };
  const day = readDay(span.start ?? params.get('date'));
  return { day, ...span };
}

/** "{when}" of the notice; null when the form was opened without a day. */
export function creationWhen({ day, start, end }: CreationParams): string | null {
  if (start && end) return `${format(start, "EEEE, d 'de' MMMM", { locale: es })}, de ${clockText(start)} a ${clockText(end)}`;
  return day ? format(day, "EEEE, d 'de' MMMM 'de' yyyy", { locale: es }) : null;
}

export function creationNotice(when: string): string {
  return `Estás creando una reserva para el ${when}. Seleccioná el servicio y recurso, y la fecha y hora aparecerán precargadas.`;
}

/** An exception's day: "Lunes 24 de marzo, 2025"; the text itself when it is not a day. */
export function exceptionDayText(text: string): string {
  const day = readDay(text);
  if (!day) return text;
  const written = format(day, "EEEE d 'de' MMMM, yyyy", { locale: es });
  return written.charAt(0).toUpperCase() + written.slice(1);
}
