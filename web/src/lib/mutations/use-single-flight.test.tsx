import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { useSingleFlight } from './use-single-flight';

describe('useSingleFlight', () => {
  it.each([
    // [hold after success, outcome of the first write, does a later call send again]
    [false, 'succeeds', true],
    [true, 'succeeds', false],
    [true, 'fails', true],
  ] as const)('holdAfterSuccess %s, first write %s: a later call sends again: %s', async (holdAfterSuccess, outcome, sendsAgain) => {
    const write = vi.fn(async () => {
      if (outcome === 'fails' && write.mock.calls.length === 1) throw new Error('caído');
    });
    const { result } = renderHook(() => useSingleFlight(write, { holdAfterSuccess }));
    await act(async () => {
      await result.current();
    });
    let second = false;
    await act(async () => {
      second = await result.current();
    });
    expect(second).toBe(sendsAgain);
    expect(write).toHaveBeenCalledTimes(sendsAgain ? 2 : 1);
  });

  it('sends nothing while the first write is on its way', async () => {
    let finish = () => {};
    const write = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const { result } = renderHook(() => useSingleFlight(write));
    let first: Promise<boolean> = Promise.resolve(false);
    let second = true;
    await act(async () => {
      first = result.current();
      second = await result.current();
    });
    finish();
    expect(await first).toBe(true);
    expect(second).toBe(false);
    expect(write).toHaveBeenCalledTimes(1);
  });
});
