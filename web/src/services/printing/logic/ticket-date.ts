import { formatDate } from '@/lib/format/dates';

/** The moment of a sale as receipts print it: "dd/MM/yyyy HH:mm", local time. */
export function ticketDateText(when: Date = new Date()): string {
  return formatDate(when, 'dd/MM/yyyy HH:mm');
}
