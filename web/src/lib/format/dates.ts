// Dates on the page follow one rule. A calendar day (a due date, a delivery
// day, a birthday, a "fecha" field) is a local day: written as "YYYY-MM-DD…"
// and read back as the day written, whatever time or zone follows it. A moment
// the back office stamps (created, opened, closed, received) is an instant:
// text with a zone or "Z" is that instant, text without one is local wall time
// (the form the page itself sends). Screens read every date through
// `readDay` or `readInstant` and print it with `formatDay` or `formatInstant`.

import { format, isValid, parseISO } from 'date-fns';
import { es } from 'date-fns/locale';

export const defaultDatePattern = "dd/MMMM/yyyy HH:mm'hs'";
export const dayPattern = 'dd/MM/yyyy';

/** Prints a date already read; the empty text for none, never a throw. */
export function formatDate(date: Date | null | undefined, pattern: string = defaultDatePattern): string {
  if (!date || !isValid(date)) return '';
  return format(date, pattern, { locale: es, weekStartsOn: 1, firstWeekContainsDate: 1 });
}

function validDate(date: Date): Date | null {
  return Number.isNaN(date.getTime()) ? null : date;
}

/**
 * A moment: a Date, milliseconds, or an ISO text. With a zone designator the
 * text is that instant; without one it is local wall time. Null when unreadable.
 */
export function readInstant(value: unknown): Date | null {
  if (value instanceof Date) return validDate(value);
  if (typeof value === 'number') return validDate(new Date(value));
  if (typeof value !== 'string' || value.trim() === '') return null;
  return validDate(parseISO(value.trim()));
}

/**
 * The local day at 12:00 of `year`, `month` (1–12) and `day`, built from its
 * parts: `new Date(y, m, d)` reads a year below 100 as 19yy and rolls 31/02
 * over into March; here both are null. Noon stays inside the day in every zone.
 */
export function dayFromParts(year: number, month: number, day: number): Date | null {
  if (![year, month, day].every(Number.isInteger) || year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return null;
  const date = new Date(2000, 0, 1, 12);
  date.setFullYear(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day ? date : null;
}

const WRITTEN_DAY = /^(\d{4})-(\d{2})-(\d{2})(?:$|[T ])/;

/**
 * A calendar day: the day written at the start of an ISO text
 * ("2027-01-15", "2027-01-15T00:00:00.000", "2027-01-15T00:00:00+00:00" are all
 * 15 January, never moved by the zone), or the local day of a Date or of
 * milliseconds; at 12:00 local time. Null when unreadable.
 */
export function readDay(value: unknown): Date | null {
  if (value instanceof Date || typeof value === 'number') {
    const date = readInstant(value);
    return date ? dayFromParts(date.getFullYear(), date.getMonth() + 1, date.getDate()) : null;
  }
  const match = typeof value === 'string' ? WRITTEN_DAY.exec(value.trim()) : null;
  return match ? dayFromParts(Number(match[1]), Number(match[2]), Number(match[3])) : null;
}

/** A moment as the page shows it, by default "05/marzo/2025 14:30hs". */
export const formatInstant = (value: unknown, pattern: string = defaultDatePattern) => formatDate(readInstant(value), pattern);

/** A calendar day as the page shows it, by default "05/03/2025". */
export const formatDay = (value: unknown, pattern: string = dayPattern) => formatDate(readDay(value), pattern);

/** A moment as "05/03/2025 14:07hs". */
export const formatDayTime = (value: unknown) => formatInstant(value, "dd/MM/yyyy HH:mm'hs'");

/** A moment as "05/mar/2025, 14:07hs". */
export const formatDayMonthTime = (value: unknown) => formatInstant(value, "dd/MMM/yyyy, HH:mm'hs'");

const pad = (value: number, width = 2) => String(value).padStart(width, '0');

/** "2025-03-05T14:30:00.000": the local wall time, as the back office takes dates. */
export function toLocalIsoString(date: Date): string {
  return (
    `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}` +
    `T${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}.${pad(date.getMilliseconds(), 3)}`
  );
}

/** The date part of an ISO text ("2025-03-05"), or null for no text. */
export function datePart(text: unknown): string | null {
  if (typeof text !== 'string' || !text) return null;
  return text.split('T')[0];
}

/** The local day of a moment as "YYYY-MM-DD". */
export function localDayText(date: Date): string {
  return toLocalIsoString(date).slice(0, 10);
}

export type TypedDay = { day: string } | { error: string } | { empty: true };

const TYPED_DAY = /^(\d{1,2})[/.-](\d{1,2})[/.-](\d{4})$|^(\d{2})(\d{2})(\d{4})$/;

/**
 * A day typed as dd/mm/aaaa ("20/12/2026", also "20-12-2026", "20.12.2026",
 * "20122026" or single-digit day and month): its "YYYY-MM-DD", or the Spanish
 * text that says why it is refused. Day first, always: never read as mm/dd.
 */
export function readTypedDay(text: unknown): TypedDay {
  const trimmed = typeof text === 'string' ? text.trim() : '';
  if (trimmed === '') return { empty: true };
  const match = TYPED_DAY.exec(trimmed);
  if (!match) return { error: 'Ingresá la fecha como dd/mm/aaaa' };
  const [day, month, year] = (match[1] ? match.slice(1, 4) : match.slice(4, 7)).map(Number);
  if (year < 1000) return { error: 'El año debe tener cuatro cifras' };
  const date = dayFromParts(year, month, day);
  if (!date) return { error: `La fecha ${pad(day)}/${pad(month)}/${year} no existe` };
  return { day: localDayText(date) };
}

/** "2026-12-20" → "20/12/2026" (what a date field shows); the empty text for anything else. */
export const typedDayText = (day: unknown) => (typeof day === 'string' && WRITTEN_DAY.test(day) ? formatDay(day) : '');

/** True for a date field's value that is a real day ("YYYY-MM-DD"). */
export const isDayText = (value: unknown): value is string => typeof value === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(value) && readDay(value) !== null;

/** Why a date field's value is not a day (it holds what was typed), or null for a day or an empty field. */
export function dayTextError(value: unknown): string | null {
  if (!value || typeof value !== 'string' || isDayText(value)) return null;
  const read = readTypedDay(value);
  return 'error' in read ? read.error : 'Ingresá la fecha como dd/mm/aaaa';
}
