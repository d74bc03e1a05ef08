import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { rowAt, rowOffsets, visibleRows } from './row-window';
import { WindowedRows } from './WindowedRows';

describe('the rows a viewport covers', () => {
  // Rows of 10 px but "b", measured at 30: starts 0, 10, 40, 50, 60.
  const offsets = rowOffsets(['a', 'b', 'c', 'd', 'e'], new Map([['b', 30]]), 10);

  it('places each row after the measured and estimated heights before it', () => {
    expect(Array.from(offsets)).toEqual([0, 10, 40, 50, 60, 70]);
  });

  it.each([
    [0, 0],
    [9.9, 0],
    [10, 1],
    [39, 1],
    [40, 2],
    [69, 4],
    [500, 4],
  ])('position %d falls in row %d', (position, row) => {
    expect(rowAt(offsets, position)).toBe(row);
  });

  it.each([
    ['the top, no overscan', 0, 15, 0, { start: 0, end: 2 }],
    ['inside the tall row', 12, 20, 0, { start: 1, end: 2 }],
    ['overscan kept within the list', 40, 5, 3, { start: 0, end: 5 }],
    ['a viewport above the list', -100, 50, 0, { start: 0, end: 1 }],
  ])('%s', (_, top, height, overscan, range) => {
    expect(visibleRows(offsets, top, height, overscan)).toEqual(range);
  });

  it('an empty list covers nothing', () => {
    expect(visibleRows(rowOffsets([], new Map(), 10), 0, 100, 5)).toEqual({ start: 0, end: 0 });
  });
});

describe('WindowedRows', () => {
  const names = Array.from({ length: 10_000 }, (_, index) => `Cliente ${String(index + 1).padStart(5, '0')}`);
  const list = (items: readonly string[]) => <WindowedRows aria-label="clientes" className="max-h-60 overflow-auto" items={items} keyOf={(name) => name} estimate={20} overscan={2} renderRow={(name) => <li>{name}</li>} />;
  afterEach(() => vi.restoreAllMocks());

  it('draws a short list whole, with no stand-ins', () => {
    render(list(names.slice(0, 12)));
    expect(screen.getAllByRole('listitem').map((row) => row.textContent)).toEqual(names.slice(0, 12));
    expect(document.querySelectorAll('[data-spacer]')).toHaveLength(0);
  });

  it('draws the rows in view of 10,000 and stands in for the rest with their height, following the scroll', () => {
    vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockReturnValue(100);
    render(list(names));
    const box = screen.getByRole('list', { name: 'clientes' });
    const drawn = () => Array.from(box.querySelectorAll('li:not([data-spacer])')).map((row) => row.textContent);
    const spacers = () => Array.from(box.querySelectorAll<HTMLElement>('[data-spacer]')).map((spacer) => spacer.style.height);
    // 100 px of 20 px rows: rows 0 to 5, and 2 more under them.
    expect(drawn()).toEqual(names.slice(0, 8));
    expect(spacers()).toEqual([`${(10_000 - 8) * 20}px`]);

    vi.spyOn(HTMLElement.prototype, 'scrollTop', 'get').mockReturnValue(20 * 5000);
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation((step) => {
      step(0);
      return 1;
    });
    act(() => void fireEvent.scroll(box));
    expect(drawn()).toEqual(names.slice(4998, 5008));
    expect(spacers()).toEqual([`${4998 * 20}px`, `${(10_000 - 5008) * 20}px`]);
  });

  it('a shorter list (a search) is drawn from its own start', () => {
    const { rerender } = render(list(names));
    rerender(list(names.filter((name) => name.endsWith('7')).slice(0, 70)));
    expect(screen.getAllByRole('listitem')[0].textContent).toBe('Cliente 00007');
  });
});
