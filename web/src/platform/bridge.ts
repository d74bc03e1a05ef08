// The only code that knows how the page reaches the native side.
//
// A call is posted as a "quor:ipc" DOM event carrying {id, cmd, args}; the
// program answers with a "quor:ipc-reply" event {id, ok, value|error}. The
// resolved value of an application command is its envelope
// {error, result}; a plugin command resolves with its plain value.

type Reply = { id: number; ok: boolean; value?: string; error?: string };
type Pending = { resolve: (value: unknown) => void; reject: (reason: unknown) => void };

let nextId = 1;
const pending = new Map<number, Pending>();
let listening = false;

function ensureListening(): void {
  if (listening) return;
  listening = true;
  window.addEventListener('quor:ipc-reply', (event) => {
    const detail = (event as CustomEvent<string>).detail;
    if (typeof detail !== 'string') return;
    let reply: Reply;
    try {
      reply = JSON.parse(detail) as Reply;
    } catch {
      return;
    }
    const waiting = pending.get(reply.id);
    if (!waiting) return;
    pending.delete(reply.id);
    if (!reply.ok) {
      waiting.reject(reply.error ?? 'error');
      return;
    }
    try {
      waiting.resolve(reply.value === undefined ? null : JSON.parse(reply.value));
    } catch (error) {
      waiting.reject(String(error));
    }
  });
}

/**
 * Calls a native command. Resolves with what the command answers; rejects with
 * the bridge's text (unknown command, unreadable arguments) as a string.
 */
export function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  ensureListening();
  const id = nextId++;
  return new Promise<T>((resolve, reject) => {
    pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
    window.dispatchEvent(
      new CustomEvent('quor:ipc', { detail: JSON.stringify({ id, cmd, args }) }),
    );
  });
}
