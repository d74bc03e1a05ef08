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

function messageOf(error: unknown): string {
  if (typeof error === 'string') return error;
  return error instanceof Error ? error.message : '';
}

// A failure before any connection was made: nothing reached the server, and
// it came back at once (a refusal or an unknown name, not a time-out).
const unreachedMarkers = [/Couldn't connect to server/i, /Could not connect to server/i, /Could not resolve host/i, /Connection refused/i];

/** True when the failed call never reached the back office. */
export function neverReachedServer(error: unknown): boolean {
  const message = messageOf(error);
  return unreachedMarkers.some((marker) => marker.test(message));
}

/**
 * react-query's retry for reads: up to three more tries, and only after a
 * failure that never reached the server, which comes back at once, so the
 * tries fit well within the limit. A time-out has spent the call's limit and
 * an answer is the server's word: the screen shows them with its own retry.
 */
export const retryUnreached = (failureCount: number, error: unknown): boolean => failureCount < 3 && neverReachedServer(error);
