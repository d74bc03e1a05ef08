import { describe, expect, it } from 'vitest';
import { dueDateEvents, dueDateState } from './due-dates';

describe('due dates', () => {
  const now = new Date(2026, 11, 16, 9, 30);
  it.each([
    ['2026-12-16T23:00:00', 'today'],
    ['2026-12-15T23:59:00', 'overdue'],
    ['2026-12-17T00:00:00', 'current'],
  ])('%s is %s', (date, state) => expect(dueDateState(date, now)).toBe(state));

  it.each([
    [new Date(2026, 11, 16, 23, 59), 'today'],
    [new Date(2026, 11, 17, 0, 1), 'overdue'],
    [new Date(2026, 11, 15, 23, 59), 'current'],
  ])('a due date of the 16th read at %s is %s', (at, state) => expect(dueDateState('2026-12-16T00:00:00', at)).toBe(state));

  it('gives an event per due date of each unpaid purchase', () => {
    const events = dueDateEvents([
      { id: 'p1', rel_supplier: { name: 'Distrinorte' }, dueDates: [{ dueDate: '2026-12-16T00:00:00' }, { dueDate: '2026-12-23T00:00:00' }] },
      { id: 'p2', paymentStatus: 'paid', dueDates: [{ dueDate: '2026-12-16T00:00:00' }] },
    ]);
    expect(events.map((event) => [event.title, event.start.getDate()])).toEqual([['Compra (Distrinorte)', 16], ['Compra (Distrinorte)', 23]]);
  });
});
