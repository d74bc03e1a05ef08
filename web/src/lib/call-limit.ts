// Every back-office call ends: one that hears nothing for the stall limit
// fails, while a stream goes on as long as its reader reads. The native
// commands keep the same limit (HttpRequest::default_stall_limit,
// docs/back-office-access.md).

export const stallLimitMs = 60_000;

/** The failure of a call that heard nothing for the limit; its message reads like the native one. */
export class StalledCall extends Error {
  constructor(limitMs: number) {
    super(`Operation too slow: nothing arrived for ${Math.round(limitMs / 1000)} seconds`);
    this.name = 'TimeoutError';
  }
}

/**
 * A signal that aborts a call once the limit has passed with nothing heard
 * (or the caller's own signal aborts): the caller passes `signal` to fetch,
 * reads the answer, then calls `done`. `restart` starts the limit again when
 * bytes arrive, `hold` stops the clock while the caller, not the server, has
 * the turn. A call ended by the limit is `failure(error)`'s StalledCall.
 */
export function callLimit(outer?: AbortSignal | null, limitMs = stallLimitMs) {
  const controller = new AbortController();
  let stalled: StalledCall | undefined;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const passOn = () => controller.abort(outer?.reason);
  if (outer?.aborted) passOn();
  else outer?.addEventListener('abort', passOn, { once: true });
  const restart = () => {
    clearTimeout(timer);
    if (controller.signal.aborted) return;
    timer = setTimeout(() => {
      stalled = new StalledCall(limitMs);
      controller.abort(stalled);
    }, limitMs);
  };
  restart();
  return {
    signal: controller.signal,
    /** The failure to report: the stall when the limit ended the call, else the error itself. */
    failure: (error: unknown) => stalled ?? error,
    restart,
    hold: () => clearTimeout(timer),
    done: () => {
      clearTimeout(timer);
      outer?.removeEventListener('abort', passOn);
    },
  };
}
