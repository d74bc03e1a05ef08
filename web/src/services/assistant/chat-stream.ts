// Our own client of the assistant's chat stream: a POST to "/api/chat"
// answered with server-sent events "data: {json}" that end with "[DONE]".
// Events become the parts of the assistant's message: text, tool calls with
// their results, and generated files. Types we do not know are ignored.
//
// Credentials go only to the configured assistant service under "/api/chat"
// and its conversation routes, attached by this client's own fetch: a link in
// an answer that merely contains such a path never receives them.

import { assistantRoot } from '@/lib/config';
import { limitedFetch } from '@/lib/limited-fetch';
import { readEventStream } from './event-stream';

export type ChatPart = {
  type: string;
  text?: string;
  toolName?: string;
  toolCallId?: string;
  state?: string;
  input?: unknown;
  output?: unknown;
  result?: unknown;
  errorText?: string;
  [key: string]: unknown;
};

export type ChatMessage = {
  id: string;
  role: 'user' | 'assistant';
  createdAt: string;
  content: string;
  parts: ChatPart[];
};

export type ChatStatus = 'ready' | 'submitted' | 'streaming' | 'error';

export type StreamEvent = { type: string; [key: string]: unknown };

/** Whether the user's credentials may go with a request to this URL. */
export function mayCarryChatCredentials(url: string, root: string = assistantRoot): boolean {
  try {
    const target = new URL(url);
    const home = new URL(root);
    if (target.origin !== home.origin) return false;
    const base = home.pathname.replace(/\/+$/, '');
    const path = target.pathname.startsWith(base) ? target.pathname.slice(base.length) : '';
    return /^\/api\/(chat|conversations)(\/|$)/.test(path);
  } catch {
    return false;
  }
}

export type ChatCredentials = { token: string; businessId: string };

export function chatHeaders(url: string, credentials: ChatCredentials, root: string = assistantRoot): Record<string, string> {
  if (!mayCarryChatCredentials(url, root)) return {};
  return { Authorization: `Bearer ${credentials.token}`, businessid: credentials.businessId };
}

/**
 * The finish event that carries a finishReason is dropped before the stream
 * reaches the client; one without a reason passes.
 */
export function isDroppedFinish(data: string): boolean {
  try {
    const event = JSON.parse(data) as { type?: unknown; finishReason?: unknown };
    return event?.type === 'finish' && event.finishReason !== undefined;
  } catch {
    return false;
  }
}

/** The JSON events of an answer body, up to "[DONE]". */
export async function* chatStreamEvents(body: ReadableStream<Uint8Array> | AsyncIterable<Uint8Array>): AsyncGenerator<StreamEvent> {
  for await (const { data } of readEventStream(body)) {
    if (data.trim() === '[DONE]') return;
    if (!data || isDroppedFinish(data)) continue;
    let event: unknown;
    try {
      event = JSON.parse(data);
    } catch {
      continue;
    }
    if (event && typeof event === 'object' && typeof (event as StreamEvent).type === 'string') yield event as StreamEvent;
  }
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');

function withToolPart(parts: ChatPart[], toolCallId: string, change: (part: ChatPart) => ChatPart, toolName?: string): ChatPart[] {
  const index = parts.findIndex((part) => part.toolCallId === toolCallId && part.type !== 'text');
  if (index < 0) return [...parts, change({ type: 'dynamic-tool', toolCallId, toolName: toolName ?? '', state: 'executing' })];
  return parts.map((part, at) => (at === index ? change(part) : part));
}

/** The parts after one event; "finish" and "error" are the caller's. */
export function applyStreamEvent(parts: ChatPart[], event: StreamEvent): ChatPart[] {
  switch (event.type) {
    case 'text-start':
      return [...parts, { type: 'text', text: '', id: text(event.id) }];
    case 'text-delta': {
      const id = text(event.id);
      let index = -1;
      for (let at = parts.length - 1; at >= 0; at -= 1) {
        if (parts[at].type === 'text' && (!id || parts[at].id === id)) {
          index = at;
          break;
        }
      }
      const delta = text(event.delta);
      if (index < 0) return [...parts, { type: 'text', text: delta, id }];
      return parts.map((part, at) => (at === index ? { ...part, text: `${part.text ?? ''}${delta}` } : part));
    }
    case 'tool-input-start':
    case 'tool-input-available':
      return withToolPart(
        parts,
        text(event.toolCallId),
        (part) => ({ ...part, toolName: text(event.toolName) || part.toolName, state: 'executing', ...(event.input !== undefined ? { input: event.input } : {}) }),
        text(event.toolName),
      );
    case 'tool-output-available':
      return withToolPart(parts, text(event.toolCallId), (part) => ({ ...part, state: 'output-available', output: event.output }));
    case 'tool-output-error':
      return withToolPart(parts, text(event.toolCallId), (part) => ({ ...part, state: 'output-error', errorText: text(event.errorText) || 'Error' }));
    default:
      return parts;
  }
}

export type ChatRequest = {
  messages: ChatMessage[];
  conversationId?: string | null;
  metadata?: Record<string, unknown>;
};

export type ChatAnswerHeaders = { conversationId: string | null; agentType: string | null };

/**
 * Sends the exchange and follows the answer: `onHeaders` once the answer
 * starts, `onParts` after every event. Resolves when the stream ends; rejects
 * on a failed answer or an "error" event; an abort rejects with the abort.
 * The stream goes on while bytes keep arriving and fails once none came for
 * the page's limit (lib/limited-fetch.ts).
 */
export async function streamChat(
  request: ChatRequest,
  credentials: ChatCredentials,
  { signal, onHeaders, onParts, renewToken, root = assistantRoot, fetchImpl = fetch }: {
    signal?: AbortSignal;
    /** A new access token after the stream was refused one; undefined when there is none. */
    renewToken?: () => Promise<string | undefined>;
    onHeaders?: (headers: ChatAnswerHeaders) => void;
    onParts: (parts: ChatPart[]) => void;
    root?: string;
    fetchImpl?: typeof fetch;
  },
): Promise<void> {
  const url = `${root}/api/chat`;
  const body = {
    messages: request.messages.map(({ id, role, content, parts }) => ({ id, role, content, parts })),
    ...(request.conversationId ? { conversationId: request.conversationId } : {}),
    ...(request.metadata ? { metadata: request.metadata } : {}),
  };
  const open = (token: string) =>
    limitedFetch(
      url,
      {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Accept: 'text/event-stream', ...chatHeaders(url, { ...credentials, token }, root) },
        body: JSON.stringify(body),
        signal,
      },
      { fetchImpl },
    );
  let answer = await open(credentials.token);
  if (answer.response.status === 401 && renewToken) {
    // Nothing of a refused answer has been shown: the exchange starts again with the new token.
    const token = await renewToken();
    if (token) {
      answer.discard();
      answer = await open(token);
    }
  }
  const { response } = answer;
  if (!response.ok || !response.body) {
    answer.discard();
    throw new Error(`HTTP ${response.status}`);
  }
  onHeaders?.({ conversationId: response.headers.get('X-Conversation-Id'), agentType: response.headers.get('X-Agent-Type') });
  let parts: ChatPart[] = [];
  const events = chatStreamEvents(answer.chunks());
  for (;;) {
    const { done, value: event } = await events.next();
    if (done) return;
    if (event.type === 'error') throw new Error(text(event.errorText) || 'Error del asistente');
    if (event.type === 'finish') {
      // The answer is whole; the rest of the stream (its "[DONE]") is still
      // read, not cut off: a service may take a stream closed before its end
      // for an answer the user never got.
      void readToTheEnd(events);
      return;
    }
    const next = applyStreamEvent(parts, event);
    if (next !== parts) {
      parts = next;
      onParts(parts);
    }
  }
}

/** What a stream holds after its answer, read and let go; a failure there changes nothing already shown. */
async function readToTheEnd(events: AsyncGenerator<StreamEvent>): Promise<void> {
  try {
    while (!(await events.next()).done);
  } catch {
    // The answer was already whole.
  }
}

/** GET of a generated file from the assistant, with the credentials. */
export function conversationFileUrl(conversationId: string, fileId: string, root: string = assistantRoot): string {
  return `${root}/api/conversations/${encodeURIComponent(conversationId)}/files/${encodeURIComponent(fileId)}`;
}
