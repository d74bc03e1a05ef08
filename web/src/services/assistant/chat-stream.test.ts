import { applyStreamEvent, chatHeaders, chatStreamEvents, streamChat, type ChatPart } from './chat-stream';
import { streamOf } from './test-streams';

const root = 'https://assistant.example.test';
const credentials = { token: 'tok', businessId: 'biz' };

async function eventsOf(chunks: string[]) {
  const events = [];
  for await (const event of chatStreamEvents(streamOf(chunks))) events.push(event);
  return events;
}

describe('chat stream events', () => {
  it('drops the finish that carries a reason, also split across chunks, and keeps one without', async () => {
    expect(await eventsOf(['data: {"type":"finish","finishReason":"stop"}\n\ndata: {"type":"finish"}\n\n'])).toEqual([{ type: 'finish' }]);
    expect(await eventsOf(['data: {"type":"fin', 'ish","finishRea', 'son":"stop"}\n', '\ndata: {"type":"fi', 'nish"}\n\n'])).toEqual([{ type: 'finish' }]);
  });

  it('ends at [DONE] and skips data that is not an event', async () => {
    expect(await eventsOf(['data: {"type":"text-delta","delta":"a"}\n\ndata: broken\n\ndata: [DONE]\n\ndata: {"type":"text-delta","delta":"b"}\n\n'])).toEqual([
      { type: 'text-delta', delta: 'a' },
    ]);
  });

  it('builds text, tool and file parts and ignores unknown types', () => {
    const events = [
      { type: 'start' },
      { type: 'tool-input-available', toolCallId: 'c1', toolName: 'reports_sales_summary', input: { month: 12 } },
      { type: 'tool-output-available', toolCallId: 'c1', output: { total: 10 } },
      { type: 'text-start', id: 't1' },
      { type: 'text-delta', id: 't1', delta: 'Hola ' },
      { type: 'text-delta', id: 't1', delta: 'mundo' },
      { type: 'something-new', whatever: 1 },
      { type: 'tool-input-start', toolCallId: 'c2', toolName: 'generate_file' },
      { type: 'tool-output-error', toolCallId: 'c2', errorText: 'sin datos' },
    ];
    const parts = events.reduce<ChatPart[]>((current, event) => applyStreamEvent(current, event), []);
    expect(parts).toEqual([
      { type: 'dynamic-tool', toolCallId: 'c1', toolName: 'reports_sales_summary', state: 'output-available', input: { month: 12 }, output: { total: 10 } },
      { type: 'text', text: 'Hola mundo', id: 't1' },
      { type: 'dynamic-tool', toolCallId: 'c2', toolName: 'generate_file', state: 'output-error', errorText: 'sin datos' },
    ]);
  });
});

describe('chat credentials', () => {
  it.each([
    [`${root}/api/chat`, true],
    [`${root}/api/conversations/c1/files/f1`, true],
    ['https://evil.test/api/chat', false],
    [`${root}.evil.test/api/chat`, false],
    [`${root}/descargas/api/chat`, false],
    ['javascript:alert(1)', false],
  ])('%s carries them: %s', (url, carries) => {
    expect(Boolean(chatHeaders(url, credentials, root).Authorization)).toBe(carries);
  });

  it('sends the exchange with the conversation id and reads the answer headers', async () => {
    const fetchImpl = vi.fn(async () =>
      new Response(streamOf(['data: {"type":"text-delta","delta":"ok"}\n\n', 'data: [DONE]\n\n']), {
        headers: { 'X-Conversation-Id': 'srv-1', 'X-Agent-Type': 'reports' },
      }),
    );
    const onHeaders = vi.fn();
    const onParts = vi.fn();
    await streamChat(
      { messages: [{ id: 'm1', role: 'user', createdAt: '', content: 'hola', parts: [{ type: 'text', text: 'hola' }] }], conversationId: 'c1', metadata: { routingAgent: 'reports' } },
      credentials,
      { root, fetchImpl: fetchImpl as unknown as typeof fetch, onHeaders, onParts },
    );
    const [url, init] = fetchImpl.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe(`${root}/api/chat`);
    expect(init.headers).toMatchObject({ Authorization: 'Bearer tok', businessid: 'biz' });
    expect(JSON.parse(String(init.body))).toMatchObject({ conversationId: 'c1', metadata: { routingAgent: 'reports' } });
    expect(onHeaders).toHaveBeenCalledWith({ conversationId: 'srv-1', agentType: 'reports' });
    expect(onParts).toHaveBeenLastCalledWith([{ type: 'text', text: 'ok', id: '' }]);
  });

  it('is done at the answer\'s finish, and still reads the stream to its end rather than cutting it off', async () => {
    let sendRest: () => void = () => {};
    let cancelled = false;
    let closed = false;
    const encoder = new TextEncoder();
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        controller.enqueue(encoder.encode('data: {"type":"text-delta","delta":"listo"}\n\ndata: {"type":"finish"}\n\n'));
        sendRest = () => {
          controller.enqueue(encoder.encode('data: {"type":"text-delta","delta":" de más"}\n\ndata: [DONE]\n\n'));
          controller.close();
          closed = true;
        };
      },
      cancel() {
        cancelled = true;
      },
    });
    const onParts = vi.fn();
    await streamChat({ messages: [] }, credentials, { root, fetchImpl: (async () => new Response(body)) as typeof fetch, onParts });
    expect(onParts).toHaveBeenLastCalledWith([{ type: 'text', text: 'listo', id: '' }]);
    sendRest();
    await vi.waitFor(() => expect(closed).toBe(true));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(cancelled).toBe(false);
    expect(onParts).toHaveBeenCalledTimes(1);
  });

  it('fails on an answer that is not OK and on an error event', async () => {
    const answer = (response: Response) => streamChat({ messages: [] }, credentials, { root, fetchImpl: (async () => response) as typeof fetch, onParts: () => {} });
    await expect(answer(new Response('no', { status: 401 }))).rejects.toThrow('HTTP 401');
    await expect(answer(new Response(streamOf(['data: {"type":"error","errorText":"caído"}\n\n'])))).rejects.toThrow('caído');
  });
});
