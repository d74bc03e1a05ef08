import { describe, expect, it } from 'vitest';
import { boundedDays, boundedLanes, eventsForView, isMore, moreSpan, type MoreEntry, type Shown, type Timed } from './crowded';
import { eventTimeText, moreListTitle } from './MoreList';

// Monday 17 March 2025, local time.
const at = (hour: number, minute = 0, date = 17) => new Date(2025, 2, date, hour, minute);
const event = (id: string, from: [number, number?], to: [number, number?], date = 17): Timed => ({ id, start: at(from[0], from[1] ?? 0, date), end: at(to[0], to[1] ?? 0, date) });
const ids = (entries: Shown<Timed>[]) => entries.filter((entry) => !isMore(entry)).map((entry) => entry.id);
const summaries = (entries: Shown<Timed>[]) => entries.filter(isMore) as MoreEntry<Timed>[];

/** The most boxes drawn over one moment: what a day column has to fit side by side. */
function mostAtOnce(entries: Shown<Timed>[]): number {
  const points = entries.flatMap((entry) => [{ at: entry.start.getTime(), step: 1 }, { at: entry.end.getTime(), step: -1 }]);
  points.sort((a, b) => a.at - b.at || a.step - b.step);
  let now = 0;
  let most = 0;
  for (const point of points) most = Math.max(most, (now += point.step));
  return most;
}

describe('the week and day views on a crowded day', () => {
  it('keeps every event where they fit in the lanes', () => {
    const events = [event('a', [9], [10]), event('b', [9], [10]), event('c', [9, 30], [10, 30]), event('d', [10], [11]), event('e', [10, 30], [11, 30])];
    // At most three at once (a, b, c at 9:30): all are kept, none summed up.
    const shown = boundedLanes(events, 3);
    expect(summaries(shown)).toEqual([]);
    expect(ids(shown).sort()).toEqual(['a', 'b', 'c', 'd', 'e']);
  });

  it("sums up what does not fit in the hour it starts in, and draws no more than the lanes at any moment", () => {
    // The bench's shop: twelve at once every hour from 8:00 to 20:00.
    const events = Array.from({ length: 12 * 12 }, (_, index) => event(`r${index}`, [8 + (index % 12)], [9 + (index % 12)]));
    const shown = boundedLanes(events, 3);
    expect(mostAtOnce(shown)).toBeLessThanOrEqual(3);
    const more = summaries(shown);
    expect(more.map((entry) => [entry.start.getHours(), entry.end.getHours(), entry.title])).toEqual(Array.from({ length: 12 }, (_, hour) => [8 + hour, 9 + hour, '+10 más']));
    // Nothing lost, nothing twice.
    const all = [...ids(shown), ...more.flatMap((entry) => entry.hidden.map((hidden) => hidden.id))];
    expect(all.sort()).toEqual(events.map((entry) => entry.id).sort());
    expect(new Set(shown.map((entry) => entry.id)).size).toBe(shown.length);
  });

  it.each([
    // Staggered half hours: a chain of overlaps all day long, two at any moment.
    ['a staggered chain', Array.from({ length: 20 }, (_, index) => event(`s${index}`, [8 + Math.floor(index / 2), (index % 2) * 30], [9 + Math.floor(index / 2), (index % 2) * 30]))],
    // A long booking under many short ones.
    ['a long one under short ones', [event('long', [8], [18]), ...Array.from({ length: 30 }, (_, index) => event(`short${index}`, [8 + Math.floor(index / 3)], [9 + Math.floor(index / 3)]))]],
    // Every event the same hour.
    ['one hour, many events', Array.from({ length: 50 }, (_, index) => event(`same${index}`, [14], [15]))],
  ])('%s: never more boxes at once than the lanes, every event shown or listed once', (_name, events) => {
    for (const lanes of [2, 3, 6]) {
      const shown = boundedLanes(events, lanes);
      expect(mostAtOnce(shown)).toBeLessThanOrEqual(lanes);
      const listed = summaries(shown).flatMap((entry) => entry.hidden.map((hidden) => hidden.id));
      expect([...ids(shown), ...listed].sort()).toEqual(events.map((entry) => entry.id).sort());
    }
  });

  it('lists the hidden events of an hour in the order they start, and keeps the longer one in view', () => {
    const events = [event('late', [9, 40], [10]), event('long', [9], [12]), event('early', [9, 10], [9, 50]), event('b', [9], [10]), event('c', [9, 5], [10])];
    const shown = boundedLanes(events, 3);
    expect(ids(shown)).toEqual(['long', 'b']);
    expect(summaries(shown).map((entry) => entry.hidden.map((hidden) => hidden.id))).toEqual([['c', 'early', 'late']]);
  });

  it('leaves events that span days alone and never stretches a summary past midnight', () => {
    const overnight = { id: 'night', start: at(22), end: at(2, 0, 18) };
    const allDay = { id: 'all', start: at(0), end: at(0), allDay: true };
    const events = [overnight, allDay, ...Array.from({ length: 5 }, (_, index) => event(`late${index}`, [23], [23, 59]))];
    const shown = boundedLanes(events, 3);
    expect(ids(shown)).toEqual(expect.arrayContaining(['night', 'all']));
    const [more] = summaries(shown);
    expect(more.start).toEqual(at(23));
    expect(more.end.getDate()).toBe(17);
    expect(more.hidden).toHaveLength(3);
  });
});

describe('the month on a crowded day', () => {
  it('keeps a day with room as it is and sums up the rest of a full one after its first events', () => {
    const quiet = [event('q1', [9], [10], 18), event('q2', [11], [12], 18), event('q3', [15], [16], 18)];
    const busy = [event('b3', [12], [13]), event('b1', [8], [9]), { ...event('b0', [0], [0]), allDay: true }, event('b2', [10], [11]), event('b4', [18], [19])];
    const shown = boundedDays([...quiet, ...busy], 3);
    expect(ids(shown).sort()).toEqual(['b0', 'b1', 'q1', 'q2', 'q3']);
    const [more] = summaries(shown);
    expect(more.title).toBe('+3 más');
    expect(more.hidden.map((hidden) => hidden.id)).toEqual(['b2', 'b3', 'b4']);
    // It sorts after the day's shown entries: not before the latest hidden one's start, on the same day.
    expect(more.start).toEqual(at(18));
    expect(more.end).toEqual(at(19));
  });
});

describe('what each view is handed', () => {
  const crowded = Array.from({ length: 40 }, (_, index) => event(`r${index}`, [8 + (index % 4)], [9 + (index % 4)]));
  it.each([
    ['week', 3],
    ['day', 6],
    ['month', 3],
    ['agenda', 10],
  ] as const)('%s: at most %i boxes at once', (view, room) => {
    expect(mostAtOnce(eventsForView(crowded, view))).toBeLessThanOrEqual(room);
  });

  it('the agenda gives a "+N más" the span of what it lists', () => {
    const [more] = summaries(eventsForView(crowded, 'agenda'));
    expect(more.title).toBe('+31 más');
    expect(moreSpan(more)).toEqual({ start: at(8), end: at(12) });
  });
});

describe('the list of a "+N más"', () => {
  it.each([
    ['hour', "Lunes 17 de marzo, de 09:00 a 10:00"],
    ['day', 'Lunes 17 de marzo'],
  ] as const)('is titled by its %s in Spanish', (span, title) => {
    expect(moreListTitle({ start: at(9), end: at(10), span })).toBe(title);
  });

  it('gives each event its times, or "Todo el día"', () => {
    expect(eventTimeText({ start: at(9, 5), end: at(10, 30) })).toBe('09:05 – 10:30');
    expect(eventTimeText({ start: at(0), end: at(0), allDay: true })).toBe('Todo el día');
  });
});
