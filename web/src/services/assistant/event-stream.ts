// Server-sent events: blocks separated by a blank line (LF or CRLF), with
// "event:" and "data:" lines. The reader hands out each complete block as
// soon as it arrives and, when the body ends, the last one even without its
// closing blank line.

export type StreamEvent = { name: string; data: string };

const blankLine = /\r?\n\r?\n/;

/** Splits a growing text into complete event blocks; the rest waits for more. */
export class EventBlockSplitter {
  private buffer = '';

  push(text: string): string[] {
    this.buffer += text;
    const pieces = this.buffer.split(blankLine);
    this.buffer = pieces.pop() ?? '';
    return pieces;
  }

  /** The block left over when the stream ends. */
  end(): string[] {
    const rest = this.buffer;
    this.buffer = '';
    return rest.trim() ? [rest] : [];
  }
}

function fieldValue(line: string, field: string): string | undefined {
  if (!line.startsWith(`${field}:`)) return undefined;
  const value = line.slice(field.length + 1);
  return value.startsWith(' ') ? value.slice(1) : value;
}

/** The name and data of one block; data lines are joined without a separator. */
export function parseEventBlock(block: string): StreamEvent {
  let name = 'message';
  let data = '';
  for (const line of block.split(/\r?\n/)) {
    const eventName = fieldValue(line, 'event');
    if (eventName !== undefined) {
      name = eventName.trim() || 'message';
      continue;
    }
    const dataText = fieldValue(line, 'data');
    if (dataText !== undefined) data += dataText;
  }
  return { name, data };
}

async function* chunksOf(body: ReadableStream<Uint8Array>): AsyncGenerator<Uint8Array> {
  const reader = body.getReader();
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return;
      yield value;
    }
  } finally {
    reader.releaseLock();
  }
}

/**
 * Reads a body as events: a response body (its reader is released however
 * the loop ends), or the chunks of a limited answer (lib/limited-fetch.ts).
 */
export async function* readEventStream(body: ReadableStream<Uint8Array> | AsyncIterable<Uint8Array>): AsyncGenerator<StreamEvent> {
  const decoder = new TextDecoder();
  const splitter = new EventBlockSplitter();
  for await (const chunk of 'getReader' in body ? chunksOf(body) : body) {
    for (const block of splitter.push(decoder.decode(chunk, { stream: true }))) yield parseEventBlock(block);
  }
  for (const block of [...splitter.push(decoder.decode()), ...splitter.end()]) yield parseEventBlock(block);
}
