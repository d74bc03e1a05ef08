// What the client-and-shop step says about the chosen shop's cash desk.

import { differenceInCalendarDays, formatDistance } from 'date-fns';
import { es } from 'date-fns/locale';
import { readInstant } from '@/lib/format/dates';

export type DeskNotice = { text: string; action: 'Abrir caja' | 'Cerrar caja' } | null;

/** `openedAt` of the shop's open desk, or null when none is open. */
export function cashDeskNotice(openedAt: string | null | undefined, hasOpenDesk: boolean, now: Date = new Date()): DeskNotice {
  if (!hasOpenDesk) return { text: 'La caja de este local está cerrada.', action: 'Abrir caja' };
  const opened = readInstant(openedAt);
  if (!opened) return null;
  const days = differenceInCalendarDays(now, opened);
  if (days === 1) return { text: 'La caja de este local fue abierta el día de ayer y no se ha cerrado aún.', action: 'Cerrar caja' };
  if (days > 1) {
    const since = formatDistance(opened, now, { locale: es, addSuffix: true });
    return { text: `La caja de este local está abierta, pero fue abierta ${since}.`, action: 'Cerrar caja' };
  }
  return null;
}
