import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { localizerConfig, slotChoice } from './calendar-setup';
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
});
