import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { chartSeries } from '../logic/month-figures';
import { MonthChart } from './MonthCharts';

describe('MonthChart', () => {
  const series = chartSeries([
    { month: 3, value: '1250.00' },
    { month: 1, value: 800 },
    { month: 2, value: 1000 },
  ]);

  it('draws the months in order on the value axis, at the width it is given, and tells the pointed month', () => {
    vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(400);
    render(<MonthChart kind="line" name="Margen neto" data={series} />);
    const chart = screen.getByRole('img', { name: 'Margen neto' });
    expect(chart.getAttribute('width')).toBe('400');
    const texts = Array.from(chart.querySelectorAll('text')).map((text) => text.textContent);
    // Round ticks from 0 past the highest month (1.250), then the months in order.
    expect(texts).toEqual(['0', '500', '1K', '2K', 'Ene', 'Feb', 'Mar']);
    expect(chart.querySelectorAll('circle')).toHaveLength(3);
    vi.spyOn(chart, 'getBoundingClientRect').mockReturnValue({ left: 0 } as DOMRect);
    fireEvent.mouseMove(chart, { clientX: 390 });
    expect(screen.getByText('Margen neto : 1K').previousSibling?.textContent).toBe('Mar');
    fireEvent.mouseLeave(chart);
    expect(screen.queryByText('Margen neto : 1K')).toBeNull();
    vi.restoreAllMocks();
  });
});
