import { analysisEvent, belongsElsewhere, maskSampleRows, maskedEmail } from './bulk-analysis';
import { EventBlockSplitter, parseEventBlock, readEventStream } from './event-stream';
import { streamOf } from './test-streams';

async function eventsOf(chunks: string[]) {
  const events = [];
  for await (const event of readEventStream(streamOf(chunks))) events.push(event);
  return events;
}

describe('event stream reading', () => {
  it('names events and joins data lines without a separator', () => {
    expect(parseEventBlock('event: phase_started\ndata: {"phase":"mapping"}')).toEqual({ name: 'phase_started', data: '{"phase":"mapping"}' });
    expect(parseEventBlock('data: {"a":\ndata: 1}\n: comment')).toEqual({ name: 'message', data: '{"a":1}' });
  });

  it.each([
    ['LF blocks', ['data: 1\n\ndata: 2\n\n'], ['1', '2']],
    ['CRLF blocks', ['data: 1\r\n\r\ndata: 2\r\n\r\n'], ['1', '2']],
    ['a chunk boundary inside an event', ['data: {"pha', 'se":1}\n', '\ndata: 2\n\n'], ['{"phase":1}', '2']],
    ['a final event without its blank line', ['data: 1\n\ndata: 2'], ['1', '2']],
  ])('splits %s', async (_name, chunks, expected) => {
    expect((await eventsOf(chunks)).map((event) => event.data)).toEqual(expected);
  });

  it('decodes a character whose bytes arrive in two chunks', async () => {
    // "ñ" is 0xC3 0xB1: its two bytes come in different chunks.
    const bytes = [new TextEncoder().encode('data: a'), new Uint8Array([0xc3]), new Uint8Array([0xb1, 0x6f, 0x0a, 0x0a])];
    const stream = new ReadableStream<Uint8Array>({
      start(controller) {
        for (const chunk of bytes) controller.enqueue(chunk);
        controller.close();
      },
    });
    const events = [];
    for await (const event of readEventStream(stream)) events.push(event.data);
    expect(events).toEqual(['año']);
  });

  it('keeps an incomplete block for the next push', () => {
    const splitter = new EventBlockSplitter();
    expect(splitter.push('data: 1\n')).toEqual([]);
    expect(splitter.push('\ndata: 2')).toEqual(['data: 1']);
    expect(splitter.end()).toEqual(['data: 2']);
  });
});

describe('analysis events', () => {
  it('takes the event name unless the data has its own type, and skips empty or broken data', () => {
    expect(analysisEvent('phase_started', '{"phase":"mapping"}')).toEqual({ type: 'phase_started', phase: 'mapping' });
    expect(analysisEvent('message', '{"type":"completed","jobId":"j"}')).toEqual({ type: 'completed', jobId: 'j' });
    expect(analysisEvent('message', '')).toBeUndefined();
    expect(analysisEvent('message', '{broken')).toBeUndefined();
  });

  it('ends the stream on an event of another job or business', () => {
    expect(belongsElsewhere({ type: 'completed', jobId: 'j', businessId: 'b' }, 'j', 'b')).toBe(false);
    expect(belongsElsewhere({ type: 'completed', jobId: 'k', businessId: 'b' }, 'j', 'b')).toBe(true);
    expect(belongsElsewhere({ type: 'completed', jobId: 'k' }, 'j', 'b')).toBe(false);
  });

  it('masks e-mail addresses of the sample rows only', () => {
    expect(maskSampleRows([{ email: 'ana@x.com', name: 'Ana', price: 5 }])).toEqual([{ email: maskedEmail, name: 'Ana', price: 5 }]);
  });
});
