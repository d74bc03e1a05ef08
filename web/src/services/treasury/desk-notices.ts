// What a money screen says about the chosen shop's cash desk before money is
// registered through it: closed, or left open since yesterday. Neither stops
// the registration; the closed one offers to open the desk.

import { differenceInCalendarDays } from 'date-fns';
import { readInstant } from '@/lib/format/dates';

export type TreasuryDeskNotice = { kind: 'closed'; text: string; action: 'Abrir caja' } | { kind: 'yesterday'; text: string } | null;

/** `hasOpenDesk` undefined (still reading, or the read failed) says nothing. */
export function treasuryDeskNotice(openedAt: string | null | undefined, hasOpenDesk: boolean | undefined, now: Date = new Date()): TreasuryDeskNotice {
  if (hasOpenDesk === undefined) return null;
  if (!hasOpenDesk) return { kind: 'closed', text: 'La caja de este local está cerrada.', action: 'Abrir caja' };
  const opened = readInstant(openedAt);
  if (!opened) return null;
  return differenceInCalendarDays(now, opened) === 1 ? { kind: 'yesterday', text: 'La caja de este local fue abierta el día de ayer.' } : null;
}
