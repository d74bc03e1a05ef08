// Date texts of the documents. Kept here, small and exact, because a document
// must never fail to build: an unreadable date is written as empty text.
import { parseISO } from 'date-fns';

const MONTHS = ['ene', 'feb', 'mar', 'abr', 'may', 'jun', 'jul', 'ago', 'sep', 'oct', 'nov', 'dic'];
// A zone designator can only follow a time of day ("2025-03-05" ends in "-05").
const TIME_WITH_ZONE = /[T ]\d{2}(?::?\d{2}){0,2}(?:[.,]\d+)?\s*(?:Z|[+-]\d{2}(?::?\d{2})?)$/i;

const two = (n: number) => String(n).padStart(2, '0');

/** "05/03/2025 14:07hs" in local time. */
export function formatDayTime(date: Date): string {
  return `${two(date.getDate())}/${two(date.getMonth() + 1)}/${date.getFullYear()} ${two(date.getHours())}:${two(date.getMinutes())}hs`;
}

/** "05/mar/2025, 14:07hs" in local time. */
export function formatDayMonthTime(date: Date): string {
  return `${two(date.getDate())}/${MONTHS[date.getMonth()]}/${date.getFullYear()}, ${two(date.getHours())}:${two(date.getMinutes())}hs`;
}

function validDate(date: Date): Date | null {
  return Number.isNaN(date.getTime()) ? null : date;
}

/** A timestamp whose text without zone designator is a local time. */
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
  if (typeof value === 'number') return validDate(new Date(value));
  if (typeof value !== 'string' || value.trim() === '') return null;
  const text = value.trim();
  const parsed = validDate(parseISO(text));
  if (!parsed || TIME_WITH_ZONE.test(text)) return parsed;
  return new Date(
    Date.UTC(
      parsed.getFullYear(),
      parsed.getMonth(),
      parsed.getDate(),
      parsed.getHours(),
      parsed.getMinutes(),
      parsed.getSeconds(),
      parsed.getMilliseconds(),
    ),
  );
}
