// The only code that knows how the page reaches the native side.
//
// Calls are posted as a "quor:ipc" DOM event carrying {id, cmd, args}, or an
// array of them: the calls made in one turn of the page go together. The
// program answers with "quor:ipc-reply" events, each a batch
// [{id, ok, value|error}] of every answer ready at the time as JSON text, so a
// burst of calls costs the page a few events instead of one task per answer,
// and one read of the text (each value is in it as JSON, not as a string to
// read again). The resolved value of an application command is its envelope
// {error, result}; a plugin command resolves with its plain value.

type Reply = { id: number; ok: boolean; value?: unknown; error?: string };
type Pending = { resolve: (value: unknown) => void; reject: (reason: unknown) => void };

let nextId = 1;
const pending = new Map<number, Pending>();
let listening = false;
// Each call as JSON text, written when made: arguments that cannot be written fail that call alone.
let queued: string[] = [];

function settle(reply: Reply): void {
  const waiting = pending.get(reply.id);
  if (!waiting) return;
  pending.delete(reply.id);
  if (reply.ok) waiting.resolve(reply.value === undefined ? null : reply.value);
  else waiting.reject(reply.error ?? 'error');
}

function ensureListening(): void {
  if (listening) return;
  listening = true;
  window.addEventListener('quor:ipc-reply', (event) => {
    const detail = (event as CustomEvent<string>).detail;
    // A batch can only answer calls of this page's that wait: with none waiting it is not read.
    if (pending.size === 0 || typeof detail !== 'string') return;
    let replies: unknown;
    try {
      replies = JSON.parse(detail);
    } catch {
      return;
    }
    if (!Array.isArray(replies)) return;
    for (const reply of replies as Reply[]) if (reply && typeof reply.id === 'number') settle(reply);
  });
}

function send(): void {
  const calls = queued;
  queued = [];
  const detail = calls.length === 1 ? calls[0]! : `[${calls.join(',')}]`;
  window.dispatchEvent(new CustomEvent('quor:ipc', { detail }));
}

/**
 * Calls a native command. Resolves with what the command answers; rejects with
 * the bridge's text (unknown command, unreadable arguments) as a string.
 */
export function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  ensureListening();
  const id = nextId++;
  return new Promise<T>((resolve, reject) => {
    const call = JSON.stringify({ id, cmd, args });
    pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
    if (queued.length === 0) queueMicrotask(send);
    queued.push(call);
  });
}
