// The time column of the notifications page: the hour for today's, day and
// month for this month's, the full date for older ones (local time).

import { format, isSameDay, isSameMonth } from 'date-fns';
import { es } from 'date-fns/locale';
import { readInstant } from '@/lib/format/dates';

export function notificationTime(createdAt: string | undefined, now: Date = new Date()): string {
  if (!createdAt) return '';
  const date = readInstant(createdAt);
  if (!date) return '';
  const pattern = isSameDay(date, now) ? 'HH:mm' : isSameMonth(date, now) ? 'd MMM' : 'dd/MM/yyyy';
  return format(date, pattern, { locale: es });
}
