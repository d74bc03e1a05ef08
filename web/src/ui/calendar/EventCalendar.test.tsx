import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { localizerConfig, shownRange, slotChoice, type CalendarView } from './calendar-setup';
import { EventCalendar } from './EventCalendar';

describe('slotChoice', () => {
  const start = new Date(2025, 2, 17, 21, 30);
  const end = new Date(2025, 2, 17, 22, 0);
  it.each([
    ['click', 'click'],
    ['doubleClick', 'click'],
    ['select', 'span'],
  ] as const)('%s is a %s', (action, kind) => {
    expect(slotChoice({ start, end, action })).toEqual({ kind, start, end });
  });
});

describe('shownRange', () => {
  const day = (month: number, date: number) => new Date(2025, month - 1, date);
  // Wednesday 19 March 2025.
  it.each<[CalendarView, Date, Date]>([
    ['day', day(3, 19), day(3, 20)],
    ['week', day(3, 17), day(3, 24)],
    // March 2025 starts on a Saturday and ends on a Monday: the grid runs from Monday 24 February to Sunday 6 April.
    ['month', day(2, 24), day(4, 7)],
    ['agenda', day(3, 19), day(4, 19)],
  ])('%s: from %s up to %s', (view, start, end) => {
    expect(shownRange(view, new Date(2025, 2, 19, 15, 30))).toEqual({ start, end });
  });
});

// The calendar's first render is slow under jsdom on a busy machine.
describe('EventCalendar', { timeout: 30000 }, () => {
  it('starts its weeks on Monday', () => {
    expect(localizerConfig.startOfWeek(new Date(2025, 2, 19))).toEqual(new Date(2025, 2, 17));
    expect(localizerConfig.startOfWeek(new Date(2025, 2, 23))).toEqual(new Date(2025, 2, 17));
  });

  it('shows its events with Spanish labels and hands a clicked event back', async () => {
    const onEventClick = vi.fn();
    const event = { id: 'r1', title: 'Corte — Ana', start: new Date(2025, 2, 17, 22, 0), end: new Date(2025, 2, 17, 23, 0), color: '#6366f1' };
    render(<EventCalendar events={[event]} defaultView="week" defaultDate={new Date(2025, 2, 19)} onEventClick={onEventClick} />);
    fireEvent.click(await screen.findByText('Corte — Ana', {}, { timeout: 20000 }));
    expect(onEventClick).toHaveBeenCalledWith(event);
    for (const label of ['Hoy', 'Mes', 'Semana', 'Día', 'Agenda']) expect(screen.getByRole('button', { name: label })).toBeTruthy();
    // Monday is the first column.
    const firstDay = screen.getAllByRole('columnheader').map((cell) => cell.textContent ?? '').find((text) => /\d/.test(text));
    expect(firstDay).toMatch(/17.*lun/i);
  });

  // Twelve events in one hour: each view shows what it has room for and sums up the rest.
  it.each([
    ['week', 10, 'Miércoles 19 de marzo, de 10:00 a 11:00'],
    ['day', 7, 'Miércoles 19 de marzo, de 10:00 a 11:00'],
    ['month', 10, 'Miércoles 19 de marzo'],
    ['agenda', 3, 'Miércoles 19 de marzo'],
  ] as const)('%s: a crowded time shows "+%i más", which lists the rest; an event picked there is handed back', async (view, hiddenCount, heading) => {
    const onEventClick = vi.fn();
    const events = Array.from({ length: 12 }, (_, index) => ({ id: `r${index}`, title: `Turno ${index}`, start: new Date(2025, 2, 19, 10, 0), end: new Date(2025, 2, 19, 11, 0) }));
    render(<EventCalendar events={events} defaultView={view} defaultDate={new Date(2025, 2, 19)} onEventClick={onEventClick} />);
    fireEvent.click(await screen.findByText(`+${hiddenCount} más`, {}, { timeout: 20000 }));
    const list = await screen.findByRole('dialog');
    expect(within(list).getByRole('heading', { name: heading })).toBeTruthy();
    const listed = within(list).getAllByRole('button').filter((button) => button.textContent?.includes('Turno'));
    const hidden = events.slice(events.length - hiddenCount);
    expect(listed.map((button) => button.textContent)).toEqual(hidden.map((event) => `10:00 – 11:00${event.title}`));
    // The shown ones are in the view, not in the list.
    expect(screen.getAllByText('Turno 0')).toHaveLength(1);
    fireEvent.click(listed[0]);
    expect(onEventClick).toHaveBeenCalledWith(hidden[0]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('tells the time it shows as the user moves it, once per move', async () => {
    const onRangeChange = vi.fn();
    render(<EventCalendar events={[]} defaultView="week" defaultDate={new Date(2025, 2, 19)} onRangeChange={onRangeChange} />);
    fireEvent.click(await screen.findByRole('button', { name: 'Mes' }, { timeout: 20000 }));
    fireEvent.click(screen.getByRole('button', { name: '›' }));
    expect(onRangeChange.mock.calls.map(([range]) => [range.start.toDateString(), range.end.toDateString()])).toEqual([
      [new Date(2025, 2, 17).toDateString(), new Date(2025, 2, 24).toDateString()],
      [new Date(2025, 1, 24).toDateString(), new Date(2025, 3, 7).toDateString()],
      [new Date(2025, 2, 31).toDateString(), new Date(2025, 4, 5).toDateString()],
    ]);
  });

  it("draws the week's hours column with its width from the first paint, and hands that width to the page's later calendars", async () => {
    // No animation frame runs: what the library would measure in one never arrives.
    const frames = vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 0);
    let hoursWidth = 50;
    const box = vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (this: Element) {
      return { width: this.matches('.rbc-time-gutter') ? hoursWidth : 0, height: 0, top: 0, left: 0, right: 0, bottom: 0, x: 0, y: 0, toJSON: () => ({}) } as DOMRect;
    });
    try {
      const headerGutter = () => document.querySelector<HTMLElement>('.rbc-time-header-gutter')?.style.width;
      const first = render(<EventCalendar events={[]} defaultView="week" defaultDate={new Date(2025, 2, 19)} />);
      await screen.findByRole('button', { name: 'Semana' }, { timeout: 20000 });
      expect(headerGutter()).toBe('50px');
      first.unmount();
      // A later calendar is not measured again (a measure now would find nothing).
      hoursWidth = 0;
      render(<EventCalendar events={[]} defaultView="day" defaultDate={new Date(2025, 2, 19)} />);
      await screen.findByRole('button', { name: 'Semana' }, { timeout: 20000 });
      expect(headerGutter()).toBe('50px');
    } finally {
      frames.mockRestore();
      box.mockRestore();
    }
  });
});
