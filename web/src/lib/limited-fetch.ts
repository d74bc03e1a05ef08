// The page's own fetches to the back office (uploads to signed addresses,
// the assistant's calls and streams, chat files, the file viewer) under the
// one limit: the answer's head must come within it (fetch does not tell
// connecting from waiting), and its body goes on for as long as bytes keep
// arriving, ending once none came for the limit.
//
// The answer is fetch's own Response, never rebuilt or patched (a body
// rebuilt as a new stream never arrived in the window's WebKit): its body is
// read here through its reader, each read raced against the limit, so a call
// ends even where an abort does not reach a reader.

import { callLimit, stallLimitMs } from './call-limit';

export type LimitOptions = { limitMs?: number; fetchImpl?: typeof fetch };

export type LimitedAnswer = {
  /** fetch's own answer: status, headers. Read its body only through the functions below. */
  response: Response;
  /** The whole body, each wait for bytes under the limit. */
  bytes: () => Promise<Uint8Array>;
  text: () => Promise<string>;
  /** The body as it arrives; the clock stands while the caller handles a chunk. */
  chunks: () => AsyncGenerator<Uint8Array>;
  /** The body is not wanted: it is let go and the clock stops. */
  discard: () => void;
};

/** A promise that rejects with the signal's reason once it aborts. */
function abortOf(signal: AbortSignal): Promise<never> {
  const aborted = new Promise<never>((_resolve, reject) => {
    if (signal.aborted) reject(signal.reason);
    else signal.addEventListener('abort', () => reject(signal.reason), { once: true });
  });
  aborted.catch(() => undefined);
  return aborted;
}

export async function limitedFetch(input: RequestInfo | URL, init: RequestInit = {}, { limitMs = stallLimitMs, fetchImpl = fetch }: LimitOptions = {}): Promise<LimitedAnswer> {
  const limit = callLimit(init.signal, limitMs);
  const ended = abortOf(limit.signal);
  const within = <T,>(step: Promise<T>): Promise<T> => Promise.race([step, ended]);
  let response: Response;
  try {
    response = await within(fetchImpl(input, { ...init, signal: limit.signal }));
  } catch (error) {
    limit.done();
    throw limit.failure(error);
  }
  // Until the caller reads the body, nothing is waited for.
  limit.hold();

  let reading = false;
  async function* chunks(): AsyncGenerator<Uint8Array> {
    if (reading) throw new Error('The answer is already being read');
    reading = true;
    const body = response.body;
    if (!body) return limit.done();
    const reader = body.getReader();
    let finished = false;
    try {
      for (;;) {
        limit.restart();
        const { done, value } = await within(reader.read());
        limit.hold();
        if (done) {
          finished = true;
          return;
        }
        yield value;
      }
    } catch (error) {
      throw limit.failure(error);
    } finally {
      limit.done();
      if (!finished) reader.cancel().catch(() => undefined);
    }
  }

  const bytes = async () => {
    const pieces: Uint8Array[] = [];
    for await (const piece of chunks()) pieces.push(piece);
    const whole = new Uint8Array(pieces.reduce((sum, piece) => sum + piece.length, 0));
    let at = 0;
    for (const piece of pieces) {
      whole.set(piece, at);
      at += piece.length;
    }
    return whole;
  };

  return {
    response,
    bytes,
    text: async () => new TextDecoder().decode(await bytes()),
    chunks,
    discard: () => {
      limit.done();
      if (!reading) response.body?.cancel().catch(() => undefined);
      reading = true;
    },
  };
}
