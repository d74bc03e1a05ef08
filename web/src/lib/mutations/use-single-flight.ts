// A write that runs once at a time: a second click while the first request is
// on its way sends nothing (React state would let it through before the
// disabled button repaints). Answers whether the write went through.

import { useCallback, useRef } from 'react';

export function useSingleFlight<A extends unknown[]>(write: (...args: A) => Promise<unknown>): (...args: A) => Promise<boolean> {
  const running = useRef(false);
  const latest = useRef(write);
  latest.current = write;
  return useCallback(async (...args: A) => {
    if (running.current) return false;
    running.current = true;
    try {
      await latest.current(...args);
      return true;
    } catch {
      return false;
    } finally {
      running.current = false;
    }
  }, []);
}
