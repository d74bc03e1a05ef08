import { limitedFetch, retryUnreached, StalledCall } from './call-limit';

// A server that answers a head when told and then the body pieces it is given;
// it honours the request's abort signal as fetch does.
function slowServer() {
  let answerHead: (() => void) | undefined;
  let body: ReadableStreamDefaultController<Uint8Array> | undefined;
  const fetchImpl = vi.fn(
    (_input: RequestInfo | URL, init?: RequestInit) =>
      new Promise<Response>((resolve, reject) => {
        const signal = init?.signal;
        const aborted = () => reject(signal?.reason ?? new DOMException('aborted', 'AbortError'));
        signal?.addEventListener('abort', () => {
          aborted();
          body?.error(signal.reason);
        });
        answerHead = () =>
          resolve(new Response(new ReadableStream<Uint8Array>({ start: (controller) => void (body = controller) }), { status: 200 }));
      }),
  ) as unknown as typeof fetch;
  const send = (text: string) => body?.enqueue(new TextEncoder().encode(text));
  return { fetchImpl, head: () => answerHead?.(), send, end: () => body?.close() };
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const limitMs = 200;

describe('limitedFetch', () => {
  it('fails a call whose answer does not begin within the limit', async () => {
    const server = slowServer();
    await expect(limitedFetch('/x', {}, { limitMs, fetchImpl: server.fetchImpl })).rejects.toBeInstanceOf(StalledCall);
  });

  it('reads a body that comes within the limit, and fails one that stops', async () => {
    const whole = slowServer();
    const call = limitedFetch('/report', {}, { limitMs, fetchImpl: whole.fetchImpl });
    whole.head();
    const text = (await call).text();
    for (const piece of ['a', 'b', 'c', 'd', 'e']) {
      await pause(limitMs / 10);
      whole.send(piece);
    }
    whole.end();
    expect(await text).toBe('abcde');

    const cut = slowServer();
    const stopped = limitedFetch('/report', {}, { limitMs, fetchImpl: cut.fetchImpl });
    cut.head();
    const rest = (await stopped).text();
    cut.send('a');
    await expect(rest).rejects.toBeInstanceOf(StalledCall);
  });

  it('lets a stream read through its body go on past the limit', async () => {
    const stream = slowServer();
    const call = limitedFetch('/events', {}, { limitMs, fetchImpl: stream.fetchImpl });
    stream.head();
    const reader = (await call).body!.getReader();
    await pause(limitMs * 2);
    stream.send('late');
    expect(new TextDecoder().decode((await reader.read()).value)).toBe('late');
  });

  it('still ends when the caller aborts', async () => {
    const server = slowServer();
    const caller = new AbortController();
    const call = limitedFetch('/x', { signal: caller.signal }, { limitMs: 60_000, fetchImpl: server.fetchImpl });
    caller.abort(new DOMException('left the screen', 'AbortError'));
    await expect(call).rejects.toThrow('left the screen');
  });
});

describe('retryUnreached', () => {
  it.each([
    ['a refused connection', 'HTTP request failed: Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn\'t connect to server', 0, true],
    ['an unknown host', 'HTTP request failed: Could not resolve host: api.example', 2, true],
    ['the fourth refusal', 'HTTP request failed: Couldn\'t connect to server', 3, false],
    ['a stalled call', 'HTTP request failed: Operation too slow: nothing arrived for 60 seconds', 0, false],
    ['a connect time-out', 'HTTP request failed: Connection timed out after 15001 milliseconds', 0, false],
    ['an answer', 'HTTP API error: HTTP 503 — caído', 0, false],
  ])('%s', (_name, message, failures, expected) => {
    expect(retryUnreached(failures, new Error(message))).toBe(expected);
  });
});
