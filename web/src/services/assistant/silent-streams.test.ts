import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { StalledCall } from '@/lib/call-limit';
import { streamBulkAnalysis } from './bulk-analysis';
import { streamChat } from './chat-stream';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const limitMs = 60_000;

// The assistant's two event streams: each event as the service sends it, and
// what the stream hands its reader for it.
const streams = [
  {
    name: 'the chat answer',
    event: (n: number) => `data: {"type":"text-delta","delta":"${n}"}\n\n`,
    follow: async (seen: string[]) =>
      streamChat({ messages: [] }, { token: 'tok', businessId: 'biz' }, { root: 'http://127.0.0.1:9', onParts: (parts) => seen.push(String(parts[0]?.text)) }),
  },
  {
    name: 'the bulk analysis',
    event: (n: number) => `event: phase_started\ndata: {"phase":"p${n}"}\n\n`,
    follow: async (seen: string[]) => {
      for await (const event of streamBulkAnalysis('job-1')) seen.push(String(event.phase));
    },
  },
];

/** A service that sends its events when told, and never ends the body on its own. */
function eventService() {
  let body: ReadableStreamDefaultController<Uint8Array> | undefined;
  vi.stubGlobal(
    'fetch',
    vi.fn(async () => new Response(new ReadableStream<Uint8Array>({ start: (controller) => void (body = controller) }), { status: 200 })),
  );
  return { send: (text: string) => body?.enqueue(new TextEncoder().encode(text)) };
}

describe.each(streams)('$name', ({ event, follow }) => {
  beforeEach(() => {
    vi.useFakeTimers();
    settings.clear();
    settings.set('token', 'tok');
    settings.set('businessId', 'biz');
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('goes on while events keep coming, past the limit many times, and ends a limit after the last one', async () => {
    const service = eventService();
    const seen: string[] = [];
    let failure: unknown;
    const following = follow(seen).catch((error) => void (failure = error));
    for (let n = 1; n <= 4; n += 1) {
      await vi.advanceTimersByTimeAsync(limitMs - 10_000);
      service.send(event(n));
    }
    await vi.advanceTimersByTimeAsync(limitMs - 1);
    expect(failure).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    await following;
    expect(failure).toBeInstanceOf(StalledCall);
    expect(seen.at(-1)).toMatch(/4$/);
  });
});
