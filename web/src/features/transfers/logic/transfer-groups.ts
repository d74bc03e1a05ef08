// The list's groups: transfers by the local day they were asked for, newest
// day first and newest first inside a day, each headed by the day as it
// reads from today ("Hoy", "Hace 2 días") and its date.

import { differenceInCalendarDays, format, formatDistance, startOfDay } from 'date-fns';
import { es } from 'date-fns/locale';
import { readInstant } from '@/lib/format/dates';
import { upperFirst } from '@/lib/format/text';

export type DayGroup<T> = { day: string; title: string; items: T[] };

const dayKey = (date: Date) => format(date, 'yyyy-MM-dd');

/** "Hoy (16/12/2026)", "Hace 1 día (15/12/2026)". */
export function dayTitle(day: Date, now: Date): string {
  const relative = differenceInCalendarDays(now, day) === 0 ? 'hoy' : formatDistance(startOfDay(day), startOfDay(now), { addSuffix: true, locale: es });
  return `${upperFirst(relative)} (${format(day, 'dd/MM/yyyy')})`;
}

/** Rows without a readable date go last, in a group of their own. */
export function groupByLocalDay<T extends { createdAt?: string | null }>(rows: readonly T[], now: Date = new Date()): DayGroup<T>[] {
  const dated = rows.map((row) => ({ row, at: readInstant(row.createdAt) }));
  dated.sort((a, b) => (b.at?.getTime() ?? Number.NEGATIVE_INFINITY) - (a.at?.getTime() ?? Number.NEGATIVE_INFINITY));
  const groups = new Map<string, DayGroup<T>>();
  for (const { row, at } of dated) {
    const key = at ? dayKey(at) : '';
    let group = groups.get(key);
    if (!group) {
      group = { day: key, title: at ? dayTitle(at, now) : 'Sin fecha', items: [] };
      groups.set(key, group);
    }
    group.items.push(row);
  }
  return [...groups.values()];
}
