// Days shown on boards and tasks.

import { differenceInCalendarDays, format } from 'date-fns';
import { es } from 'date-fns/locale';
import { readInstant } from '@/lib/format/dates';

const read = (value: string | Date | null | undefined) => {
  return readInstant(value) ?? undefined;
};

/** "Hoy", "Ayer", "Hace n días" up to six days, else the day as "dd mmm yyyy" in Spanish. */
export function createdDayText(createdAt: string | Date | null | undefined, today: Date = new Date()): string {
  const date = read(createdAt);
  if (!date) return '';
  const days = differenceInCalendarDays(today, date);
  if (days === 0) return 'Hoy';
  if (days === 1) return 'Ayer';
  if (days >= 2 && days <= 6) return `Hace ${days} días`;
  return date.toLocaleDateString('es-ES', { day: '2-digit', month: 'short', year: 'numeric' });
}

/** A task is overdue once its end day is over. */
export function isOverdue(end: string | null | undefined, today: Date = new Date()): boolean {
  const date = read(end);
  return date !== undefined && differenceInCalendarDays(today, date) > 0;
}

export const taskDayText = (value: string | null | undefined) => {
  const date = read(value);
  return date ? format(date, 'dd MMM', { locale: es }) : '';
};
