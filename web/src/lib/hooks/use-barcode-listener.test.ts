// @vitest-environment jsdom
import { renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useBarcodeListener } from './use-barcode-listener';

const press = (key: string) => window.dispatchEvent(new KeyboardEvent('keydown', { key }));

/** Types the keys `gap` ms apart, then waits `pause` ms and presses Enter. */
function scan(keys: string, gap: number, pause = gap) {
  [...keys].forEach((key, index) => {
    if (index) vi.advanceTimersByTime(gap);
    press(key);
  });
  vi.advanceTimersByTime(pause);
  press('Enter');
}

describe('keyboard barcode listener', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each([
    ['six keys 150 ms apart', '779001', 150, 150, ['779001']],
    ['five keys', '77900', 150, 150, []],
    ['a long code typed fast', '7790010000123', 20, 20, ['7790010000123']],
    ['keys 200 ms apart start over each time', '779001', 200, 150, []],
    ['Enter after 500 ms idle finds nothing', '779001', 150, 500, []],
  ])('%s', (_, keys, gap, pause, codes) => {
    const onScan = vi.fn();
    renderHook(() => useBarcodeListener(onScan));
    scan(keys, gap, pause);
    expect(onScan.mock.calls.map(([code]) => code)).toEqual(codes);
  });

  it('hears nothing while disabled or once unmounted', () => {
    const onScan = vi.fn();
    const { rerender, unmount } = renderHook(({ enabled }) => useBarcodeListener(onScan, { enabled }), { initialProps: { enabled: false } });
    scan('779001', 10);
    rerender({ enabled: true });
    scan('779002', 10);
    unmount();
    scan('779003', 10);
    expect(onScan.mock.calls).toEqual([['779002']]);
  });
});
