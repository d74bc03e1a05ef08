// A write that runs once at a time: a second click while the first request is
// on its way sends nothing (React state would let it through before the
// disabled button repaints). Answers whether the write went through.
//
// A write that ends the screen (create, then go back to the list) holds on
// after it succeeded (`holdAfterSuccess`): the way out renders later (a lazy
// screen, its reads), and a click in between must not send it again.

import { useCallback, useRef } from 'react';

export function useSingleFlight<A extends unknown[]>(
  write: (...args: A) => Promise<unknown>,
  { holdAfterSuccess = false }: { holdAfterSuccess?: boolean } = {},
): (...args: A) => Promise<boolean> {
  const running = useRef(false);
  const latest = useRef(write);
  latest.current = write;
  return useCallback(async (...args: A) => {
    if (running.current) return false;
    running.current = true;
    let succeeded = false;
    try {
      await latest.current(...args);
      succeeded = true;
      return true;
    } catch {
      return false;
    } finally {
      running.current = succeeded && holdAfterSuccess;
    }
  }, [holdAfterSuccess]);
}
