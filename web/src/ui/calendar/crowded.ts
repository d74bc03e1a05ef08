// A busy shop's calendar: a day may hold a hundred bookings, and no week
// column can show a hundred boxes side by side (nor draw them in time). The
// events handed to the calendar's views are bounded here, once per answer and
// view: what does not fit is summed up in a "+N más" entry that lists it.
//  - week and day: at most `lanes` boxes at any moment, the "+N más" among
//    them; the bookings left over are summed up per hour they start in, one
//    box over that hour (so two summaries never overlap each other);
//  - month and agenda: at most `perDay` entries a day, the last a "+N más"
//    (a month of a busy shop would otherwise list thousands of rows).
// Events that span days (or end on the next day) are left as they are: the
// views draw them in their own row.

import type { CalendarView } from './calendar-setup';

export type Timed = { id: string; start: Date; end: Date; allDay?: boolean };

/** The entry standing for events the view has no room for; `hidden` in the order they start. */
export type MoreEntry<E> = { id: string; title: string; start: Date; end: Date; allDay: false; hidden: E[]; span: 'hour' | 'day' };

export type Shown<E> = E | MoreEntry<E>;

/** Boxes side by side at one time in the week and day views, and entries per day in the month and the agenda, "+N más" included. */
export const roomFor = { week: 3, day: 6, month: 3, agenda: 10 } as const;

const hourMs = 3_600_000;

export function isMore<E>(entry: Shown<E>): entry is MoreEntry<E> {
  return typeof entry === 'object' && entry !== null && 'hidden' in entry && Array.isArray((entry as MoreEntry<E>).hidden);
}

export function moreTitle(count: number): string {
  return `+${count} más`;
}

/** The day's last millisecond: a box ending later would be moved to the views' all-day row. */
function lastOfDay(date: Date): Date {
  return new Date(new Date(date.getFullYear(), date.getMonth(), date.getDate() + 1).getTime() - 1);
}

function sameDay(a: Date, b: Date): boolean {
  return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
}

/** Earlier start first, then the longer; equal ones keep their order. */
function byStart<E extends Timed>(events: readonly E[]): E[] {
  const keyed = events.map((event, index) => ({ event, index, start: event.start.getTime(), end: event.end.getTime() }));
  keyed.sort((a, b) => a.start - b.start || b.end - a.end || a.index - b.index);
  return keyed.map((entry) => entry.event);
}

/**
 * The week's and day's events with at most `lanes` boxes at any moment. Where
 * more overlap, the first `lanes - 1` lanes keep theirs (each event in the
 * first lane free at its start) and every other event goes into the
 * "+N más" of the hour it starts in.
 */
export function boundedLanes<E extends Timed>(events: readonly E[], lanes: number): Shown<E>[] {
  const shown: Shown<E>[] = [];
  const timed: E[] = [];
  for (const event of events) (event.allDay || !sameDay(event.start, event.end) ? shown : timed).push(event);
  const sorted = byStart(timed);
  const hiddenByHour = new Map<number, E[]>();
  let first = 0;
  while (first < sorted.length) {
    // A run of events each overlapping the run before it.
    let last = first;
    let runEnd = sorted[first].end.getTime();
    while (last + 1 < sorted.length && sorted[last + 1].start.getTime() < runEnd) {
      last += 1;
      runEnd = Math.max(runEnd, sorted[last].end.getTime());
    }
    const run = sorted.slice(first, last + 1);
    first = last + 1;
    if (lanesNeeded(run) <= lanes) {
      shown.push(...run);
      continue;
    }
    const laneEnds: number[] = [];
    for (const event of run) {
      const start = event.start.getTime();
      let lane = laneEnds.findIndex((end) => end <= start);
      if (lane < 0 && laneEnds.length < lanes - 1) lane = laneEnds.push(0) - 1;
      if (lane >= 0) {
        laneEnds[lane] = event.end.getTime();
        shown.push(event);
        continue;
      }
      const hour = new Date(event.start);
      hour.setMinutes(0, 0, 0);
      const key = hour.getTime();
      const bucket = hiddenByHour.get(key);
      if (bucket) bucket.push(event);
      else hiddenByHour.set(key, [event]);
    }
  }
  for (const [hourStart, hidden] of hiddenByHour) {
    const start = new Date(hourStart);
    // The box covers its hour, never past the day.
    const end = new Date(Math.min(hourStart + hourMs, lastOfDay(start).getTime()));
    shown.push({ id: `more:${hourStart}`, title: moreTitle(hidden.length), start, end, allDay: false, hidden, span: 'hour' });
  }
  return shown;
}

/** The most events of a run overlapping at one moment (each takes the first lane free at its start). */
function lanesNeeded(run: readonly Timed[]): number {
  const laneEnds: number[] = [];
  for (const event of run) {
    const start = event.start.getTime();
    const lane = laneEnds.findIndex((end) => end <= start);
    if (lane >= 0) laneEnds[lane] = event.end.getTime();
    else laneEnds.push(event.end.getTime());
  }
  return laneEnds.length;
}

/**
 * The month's events with at most `perDay` entries a day: where a day has more,
 * its first `perDay - 1` (all-day ones first, then by start) and a "+N más"
 * of the rest, which sorts after them.
 */
export function boundedDays<E extends Timed>(events: readonly E[], perDay: number): Shown<E>[] {
  const shown: Shown<E>[] = [];
  const byDay = new Map<number, E[]>();
  for (const event of events) {
    if (!sameDay(event.start, event.end)) {
      shown.push(event);
      continue;
    }
    const day = new Date(event.start.getFullYear(), event.start.getMonth(), event.start.getDate()).getTime();
    const list = byDay.get(day);
    if (list) list.push(event);
    else byDay.set(day, [event]);
  }
  for (const [day, list] of byDay) {
    if (list.length <= perDay) {
      shown.push(...list);
      continue;
    }
    const sorted = byStart(list.filter((event) => event.allDay)).concat(byStart(list.filter((event) => !event.allDay)));
    const hidden = sorted.slice(perDay - 1);
    shown.push(...sorted.slice(0, perDay - 1));
    // Its start and end are the latest of the hidden ones: the view sorts it after the day's shown entries.
    const latest = hidden.reduce((found, event) => (event.start > found.start || (event.start.getTime() === found.start.getTime() && event.end > found.end) ? event : found));
    const end = latest.end > latest.start ? latest.end : lastOfDay(latest.start);
    shown.push({ id: `more:${day}`, title: moreTitle(hidden.length), start: latest.start, end, allDay: false, hidden: byStart(hidden), span: 'day' });
  }
  return shown;
}

/** What a view is handed. */
export function eventsForView<E extends Timed>(events: readonly E[], view: CalendarView): Shown<E>[] {
  return view === 'week' || view === 'day' ? boundedLanes(events, roomFor[view]) : boundedDays(events, roomFor[view]);
}

/** The time a "+N más" covers: from the first of its events' start to the last one's end. */
export function moreSpan(entry: MoreEntry<Timed>): { start: Date; end: Date } {
  const end = entry.hidden.reduce((latest, event) => (event.end > latest ? event.end : latest), entry.hidden[0].end);
  return { start: entry.hidden[0].start, end };
}
