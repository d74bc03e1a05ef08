import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { StalledCall } from './call-limit';
import { limitedFetch } from './limited-fetch';

const limitMs = 60_000;

// A server that answers its head when told and then the body pieces it is
// given. It never looks at the abort signal, like a reader an abort does not
// reach: the limit must end the call all the same.
function slowServer() {
  let answerHead: (() => void) | undefined;
  let body: ReadableStreamDefaultController<Uint8Array> | undefined;
  let cancelled = false;
  let signal: AbortSignal | undefined;
  const fetchImpl = vi.fn(
    (_input: RequestInfo | URL, init?: RequestInit) =>
      new Promise<Response>((resolve) => {
        signal = init?.signal ?? undefined;
        const stream = new ReadableStream<Uint8Array>({
          start: (controller) => void (body = controller),
          cancel: () => void (cancelled = true),
        });
        answerHead = () => resolve(new Response(stream, { status: 200 }));
      }),
  ) as unknown as typeof fetch;
  return {
    fetchImpl,
    head: () => answerHead?.(),
    send: (text: string) => body?.enqueue(new TextEncoder().encode(text)),
    end: () => body?.close(),
    cancelled: () => cancelled,
    aborted: () => signal?.aborted ?? false,
  };
}

/** Where a promise stands without waiting for it. */
function watch<T>(promise: Promise<T>) {
  const state: { value?: T; error?: unknown; settled: boolean } = { settled: false };
  promise.then(
    (value) => Object.assign(state, { value, settled: true }),
    (error) => Object.assign(state, { error, settled: true }),
  );
  return state;
}

describe('limitedFetch', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('ends a call whose answer does not begin within the limit, at the limit', async () => {
    const server = slowServer();
    const call = watch(limitedFetch('/x', {}, { limitMs, fetchImpl: server.fetchImpl }));
    await vi.advanceTimersByTimeAsync(limitMs - 1);
    expect(call.settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(call.error).toBeInstanceOf(StalledCall);
    expect((call.error as Error).message).toBe('Operation too slow: nothing arrived for 60 seconds');
    expect(server.aborted()).toBe(true);
  });

  it.each([
    ['text', 'abcd'],
    ['bytes', 'abcd'],
  ] as const)('reads a body (%s) that trickles for three limits, and ends one that stops a limit after its last byte', async (read, whole) => {
    const trickle = slowServer();
    const answer = limitedFetch('/report', {}, { limitMs, fetchImpl: trickle.fetchImpl });
    trickle.head();
    const body = watch<string | Uint8Array>((await answer)[read]());
    for (const piece of whole) {
      await vi.advanceTimersByTimeAsync(limitMs * 0.9);
      trickle.send(piece);
    }
    trickle.end();
    await vi.advanceTimersByTimeAsync(0);
    const got = body.value instanceof Uint8Array ? new TextDecoder().decode(body.value) : body.value;
    expect(got).toBe(whole);
    expect(vi.getTimerCount()).toBe(0);

    const cut = slowServer();
    const stopped = limitedFetch('/report', {}, { limitMs, fetchImpl: cut.fetchImpl });
    cut.head();
    const rest = watch<string | Uint8Array>((await stopped)[read]());
    await vi.advanceTimersByTimeAsync(limitMs * 0.9);
    cut.send('a');
    await vi.advanceTimersByTimeAsync(limitMs - 1);
    expect(rest.settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(rest.error).toBeInstanceOf(StalledCall);
    expect(cut.cancelled()).toBe(true);
  });

  it('follows a stream while bytes come, stands the clock while its reader works, and ends it once the server falls silent', async () => {
    const stream = slowServer();
    const answer = limitedFetch('/events', {}, { limitMs, fetchImpl: stream.fetchImpl });
    stream.head();
    const seen: string[] = [];
    const reading = watch(
      (async () => {
        for await (const chunk of (await answer).chunks()) {
          seen.push(new TextDecoder().decode(chunk));
          // The reader takes longer than the limit over its chunk: that is not the server's silence.
          await new Promise((resolve) => setTimeout(resolve, limitMs * 2));
        }
      })(),
    );
    for (const event of ['one', 'two']) {
      await vi.advanceTimersByTimeAsync(limitMs * 0.5);
      stream.send(event);
      await vi.advanceTimersByTimeAsync(limitMs * 2);
    }
    expect(seen).toEqual(['one', 'two']);
    expect(reading.settled).toBe(false);
    await vi.advanceTimersByTimeAsync(limitMs);
    expect(reading.error).toBeInstanceOf(StalledCall);
  });

  it('ends with the caller\'s own abort, before the head and while the body comes', async () => {
    const early = slowServer();
    const caller = new AbortController();
    const call = watch(limitedFetch('/x', { signal: caller.signal }, { limitMs, fetchImpl: early.fetchImpl }));
    caller.abort(new DOMException('left the screen', 'AbortError'));
    await vi.advanceTimersByTimeAsync(0);
    expect((call.error as Error).message).toBe('left the screen');
    expect(early.aborted()).toBe(true);

    const late = slowServer();
    const leaving = new AbortController();
    const answer = limitedFetch('/x', { signal: leaving.signal }, { limitMs, fetchImpl: late.fetchImpl });
    late.head();
    const body = watch((await answer).text());
    late.send('a');
    leaving.abort(new DOMException('left the screen', 'AbortError'));
    await vi.advanceTimersByTimeAsync(0);
    expect(body.error).not.toBeInstanceOf(StalledCall);
    expect((body.error as Error).name).toBe('AbortError');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('lets a body nobody wants go, and leaves no clock running', async () => {
    const server = slowServer();
    const call = limitedFetch('/upload', { method: 'PUT', body: 'png' }, { limitMs, fetchImpl: server.fetchImpl });
    server.head();
    const answer = await call;
    expect(answer.response.status).toBe(200);
    answer.discard();
    await vi.advanceTimersByTimeAsync(0);
    expect(server.cancelled()).toBe(true);
    expect(vi.getTimerCount()).toBe(0);
    await vi.advanceTimersByTimeAsync(limitMs * 2);
    expect(server.aborted()).toBe(false);
  });
});
