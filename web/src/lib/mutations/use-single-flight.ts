// A write that runs once at a time: a second click while the first request is
// on its way sends nothing (React state would let it through before the
// disabled button repaints). Answers whether the write went through.
//
// The flight lets go only once the screen has rendered what the write changed
// (a success face, a closed dialog, a refused form): between the answer and
// that render the old button is still on screen, and a click on it must not
// send the write again.
//
// A write that ends the screen (create, then go to the list) holds on after it
// succeeded (`holdAfterSuccess`): the way out renders later (a lazy screen, its
// reads, while the old screen stays), and a click in between must not send it
// again. A write that failed or was not sent (it throws) may always be sent again.

import { useCallback, useLayoutEffect, useRef, useState } from 'react';

export function useSingleFlight<A extends unknown[]>(
  write: (...args: A) => Promise<unknown>,
  { holdAfterSuccess = false }: { holdAfterSuccess?: boolean } = {},
): (...args: A) => Promise<boolean> {
  const running = useRef(false);
  const releaseOnRender = useRef(false);
  const latest = useRef(write);
  latest.current = write;
  const [landed, setLanded] = useState(0);
  useLayoutEffect(() => {
    if (!releaseOnRender.current) return;
    releaseOnRender.current = false;
    running.current = false;
  }, [landed]);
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
      if (!(succeeded && holdAfterSuccess)) {
        releaseOnRender.current = true;
        setLanded((count) => count + 1);
      }
    }
  }, [holdAfterSuccess]);
}
