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

type LimitOptions = { limitMs?: number; fetchImpl?: typeof fetch };

// The ways of reading a whole body at once; a stream read through `body`
// goes on for as long as its caller reads it.
const wholeBodyReads = ['text', 'json', 'arrayBuffer', 'blob'] as const;

/**
 * `fetch` under the stall limit: aborted when its answer's head has not come
 * within the limit, or, read whole (text, json, arrayBuffer, blob), its body
 * within the limit after that. The caller's own signal still aborts it. A
 * stall rejects with `StalledCall`. The answer itself is the one fetch gave
 * (a body rebuilt as a new stream never arrived in the window's WebKit).
 */
export async function limitedFetch(input: RequestInfo | URL, init: RequestInit = {}, { limitMs = stallLimitMs, fetchImpl = fetch }: LimitOptions = {}): Promise<Response> {
  const controller = new AbortController();
  const outer = init.signal;
  const passOn = () => controller.abort(outer?.reason);
  if (outer?.aborted) passOn();
  else outer?.addEventListener('abort', passOn, { once: true });
  let timer: ReturnType<typeof setTimeout> | undefined;
  let stalled: StalledCall | undefined;
  const arm = () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      stalled = new StalledCall(limitMs);
      controller.abort(stalled);
    }, limitMs);
  };
  const limited = async <T,>(call: () => Promise<T>): Promise<T> => {
    arm();
    try {
      return await call();
    } catch (error) {
      throw stalled ?? error;
    } finally {
      clearTimeout(timer);
    }
  };
  const response = await limited(() => fetchImpl(input, { ...init, signal: controller.signal }));
  for (const name of wholeBodyReads) {
    const read = response[name].bind(response) as () => Promise<unknown>;
    Object.defineProperty(response, name, { value: () => limited(read) });
  }
  return response;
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
