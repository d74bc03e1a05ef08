// When the library draws: it lays out every event on each of its renders, so
// the screen's own renders must not reach it. The library is stood in for by a
// component that records what it was handed.
import { act, fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { CalendarEvent } from './calendar-setup';

const drawn = vi.hoisted(() => [] as { events: { id: string }[] }[]);

vi.mock('@/lib/lazy-libraries', () => ({
  loadCalendar: async () => ({
    dateFnsLocalizer: () => ({}),
    Calendar: (props: { events: CalendarEvent[]; onSelectEvent: (event: CalendarEvent) => void }) => {
      drawn.push({ events: props.events });
      return (
        <div>
          {props.events.map((event) => (
            <button key={event.id} type="button" onClick={() => props.onSelectEvent(event)}>
              {event.title}
            </button>
          ))}
        </div>
      );
    },
  }),
}));

const { EventCalendar } = await import('./EventCalendar');

const day = new Date(2025, 2, 19);
const events = [{ id: 'r1', title: 'Corte — Ana', start: new Date(2025, 2, 19, 10), end: new Date(2025, 2, 19, 11) }];

describe('what reaches the calendar library', () => {
  it('draws the grid first and its events after, then leaves the library alone while only the handlers change', async () => {
    drawn.length = 0;
    const first = vi.fn();
    const { rerender } = render(<EventCalendar events={events} defaultView="week" defaultDate={day} onEventClick={first} onSlotSelect={() => {}} />);
    await screen.findByText('Corte — Ana');
    expect(drawn[0].events).toEqual([]);
    expect(drawn.at(-1)?.events).toEqual(events);
    const draws = drawn.length;
    // The screen renders again (its dialog opens) with handlers made anew.
    const latest = vi.fn();
    rerender(<EventCalendar events={events} defaultView="week" defaultDate={day} onEventClick={latest} onSlotSelect={() => {}} />);
    await act(async () => {});
    expect(drawn.length).toBe(draws);
    // The calendar still hands a click to the screen's latest handler.
    fireEvent.click(screen.getByText('Corte — Ana'));
    expect(latest).toHaveBeenCalledWith(events[0]);
    expect(first).not.toHaveBeenCalled();
    // New events are drawn.
    const next = [{ ...events[0], id: 'r2', title: 'Color — Bea' }];
    rerender(<EventCalendar events={next} defaultView="week" defaultDate={day} onEventClick={latest} onSlotSelect={() => {}} />);
    await screen.findByText('Color — Bea');
    expect(drawn.at(-1)?.events).toEqual(next);
  });
});
