// Dates: shown with the Spanish locale, sent to the back office as local wall
// time in ISO 8601 form without a zone letter.

import { format, isValid, parseISO } from 'date-fns';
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
  const shown = shift ? wallTimeAsUtc(date) : date;
  return format(shown, pattern, { locale: es, weekStartsOn: 1, firstWeekContainsDate: 1 });
}

/** The moment whose UTC parts are the local parts of `date`. */
function wallTimeAsUtc(date: Date): Date {
  return new Date(
    Date.UTC(
      date.getFullYear(),
      date.getMonth(),
      date.getDate(),
      date.getHours(),
      date.getMinutes(),
      date.getSeconds(),
      date.getMilliseconds(),
    ),
  );
}

/** "05/03/2025 14:07hs" in local time. */
export function formatDayTime(date: DateInput): string {
  return formatDate(date, "dd/MM/yyyy HH:mm'hs'", false);
}

/** "05/mar/2025, 14:07hs" in local time. */
export function formatDayMonthTime(date: DateInput): string {
  return formatDate(date, "dd/MMM/yyyy, HH:mm'hs'", false);
}

// A zone designator can only follow a time of day ("2025-03-05" ends in "-05").
const TIME_WITH_ZONE = /[T ]\d{2}(?::?\d{2}){0,2}(?:[.,]\d+)?\s*(?:Z|[+-]\d{2}(?::?\d{2})?)$/i;

function validDate(date: Date): Date | null {
  return Number.isNaN(date.getTime()) ? null : date;
}

/**
 * A timestamp from a record: milliseconds, or an ISO text whose form without
 * zone designator is a local time. Anything else is null, so that a document
 * writes an empty date rather than failing to build.
 */
export function readLocalTimestamp(value: unknown): Date | null {
  if (typeof value === 'number') return validDate(new Date(value));
  if (typeof value !== 'string' || value.trim() === '') return null;
  return validDate(parseISO(value.trim()));
}

/**
 * A timestamp as the back office stores it: a text without zone designator is
 * a UTC time; a text with one is read as it says.
 */
export function readUtcTimestamp(value: unknown): Date | null {
  const parsed = readLocalTimestamp(value);
  if (!parsed || typeof value !== 'string' || TIME_WITH_ZONE.test(value.trim())) return parsed;
  return wallTimeAsUtc(parsed);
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

/** "2025-03-17" as that local day at 12:00 (`new Date("2025-03-17")` is UTC midnight: the evening before here). Null for any other text. */
export function readLocalDay(text: string | null | undefined): Date | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text?.trim() ?? '');
  if (!match) return null;
  const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]), 12);
  return date.getMonth() === Number(match[2]) - 1 ? date : null;
}

/** The local day of a moment as "YYYY-MM-DD". */
export function localDayText(date: Date): string {
  return toLocalIsoString(date).slice(0, 10);
}
