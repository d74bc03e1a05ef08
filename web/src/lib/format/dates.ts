// Dates: shown with the Spanish locale, sent to the back office as local wall
// time in ISO 8601 form without a zone letter.

import { format, isValid } from 'date-fns';
import { es } from 'date-fns/locale';

export const defaultDatePattern = "dd/MMMM/yyyy HH:mm'hs'";

export type DateInput = Date | string | number | null | undefined;

function toDate(value: DateInput): Date | undefined {
  if (value === null || value === undefined || value === '') return undefined;
  const date = value instanceof Date ? value : new Date(value);
  return isValid(date) ? date : undefined;
}

/**
 * Formats a date. With `shift` on, the value's local parts are read as UTC
 * (the back office stores wall time as if it were UTC) and shown in local
 * time. A missing or unreadable value gives the empty text instead of throwing.
 */
export function formatDate(value: DateInput, pattern: string = defaultDatePattern, shift = true): string {
  const date = toDate(value);
  if (!date) return '';
  const shown = shift
    ? new Date(
        Date.UTC(
          date.getFullYear(),
          date.getMonth(),
          date.getDate(),
          date.getHours(),
          date.getMinutes(),
          date.getSeconds(),
          date.getMilliseconds(),
        ),
      )
    : date;
  return format(shown, pattern, { locale: es, weekStartsOn: 1, firstWeekContainsDate: 1 });
}

const pad = (value: number, width = 2) => String(value).padStart(width, '0');

/** "2025-03-05T14:30:00.000": the local wall time, as the back office takes dates. */
export function toLocalIsoString(date: Date): string {
  return (
    `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}` +
    `T${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}.${pad(date.getMilliseconds(), 3)}`
  );
}

/** The date part of an ISO text ("2025-03-05"), or null for no text. */
export function datePart(text: string | null | undefined): string | null {
  if (!text) return null;
  return text.split('T')[0];
}
