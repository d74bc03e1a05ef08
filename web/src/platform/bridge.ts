// The only code that knows how the page reaches the native side.
//
// Calls are posted as a "quor:ipc" DOM event carrying {id, cmd, args}, or an
// array of them: the calls made in one turn of the page go together. The
// program answers with "quor:ipc-reply" events, each a batch
// [{id, ok, value|error}] of every answer ready at the time as JSON text, so a
// burst of calls costs the page a few events instead of one task per answer,
// and one read of the text (each value is in it as JSON, not as a string to
// read again). A large batch (a megabyte or more: a whole table of the shop)
// does not come inside the event: the event says where to fetch it from the
// app's own scheme, in parts fetched side by side, each once, and which calls
// it answers ({fetch: [paths], ids}); the page reads the bytes and parses them
// once, never as a script. A whole table handed over by the program's web
// process extension comes in pieces read between frames (batch-pieces.ts).
// The resolved value
// of an application command is its envelope {error, result}; a plugin command
// resolves with its plain value.

import { putRowsBack, readPlan, RowsInPieces, type PiecePlan } from './batch-pieces';

type Reply = { id: number; ok: boolean; value?: unknown; error?: string };
type Pending = { resolve: (value: unknown) => void; reject: (reason: unknown) => void };
type Pickup = { fetch: string[]; ids: unknown[] };

/** The bridge's text for calls whose batch could not be fetched. */
export const undeliveredAnswer = 'answer not delivered';

let nextId = 1;
const pending = new Map<number, Pending>();
let listening = false;
// The pieces of the batch being handed over, then, once its plan came, for the reply that follows.
let collecting: RowsInPieces | null = null;
let arranged: { plan: PiecePlan; rows: RowsInPieces } | null = null;
// Each call as JSON text, written when made: arguments that cannot be written fail that call alone.
let queued: string[] = [];

function settle(reply: Reply): void {
  const waiting = pending.get(reply.id);
  if (!waiting) return;
  pending.delete(reply.id);
  if (reply.ok) waiting.resolve(reply.value === undefined ? null : reply.value);
  else waiting.reject(reply.error ?? 'error');
}

function settleAll(replies: unknown): void {
  if (!Array.isArray(replies)) return;
  for (const reply of replies as Reply[]) if (reply && typeof reply.id === 'number') settle(reply);
}

function failAll(ids: unknown[]): void {
  for (const id of ids) if (typeof id === 'number') settle({ id, ok: false, error: undeliveredAnswer });
}

const idsOf = (replies: unknown) => (Array.isArray(replies) ? replies.map((reply: Reply | null) => reply?.id) : []);

function isPickup(read: unknown): read is Pickup {
  const pickup = read as Pickup | null;
  return (
    Array.isArray(pickup?.fetch) &&
    pickup.fetch.length > 0 &&
    pickup.fetch.every((path) => typeof path === 'string' && path.startsWith('/__quor/answers/')) &&
    Array.isArray(pickup.ids)
  );
}

async function partText(path: string): Promise<string> {
  const response = await fetch(path, { cache: 'no-store' });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  return response.text();
}

// Fetched from the page's own origin: each part waits there for one fetch only.
// A batch that cannot be had fails its calls instead of leaving them waiting.
async function pickUp(pickup: Pickup): Promise<void> {
  try {
    const parts = await Promise.all(pickup.fetch.map(partText));
    settleAll(JSON.parse(parts.join('')));
  } catch {
    // Settled calls are gone from `pending`: only those still waiting are failed.
  }
  failAll(pickup.ids);
}

function ensureListening(): void {
  if (listening) return;
  listening = true;
  window.addEventListener('quor:ipc-piece', (event) => {
    const detail = (event as CustomEvent<string>).detail;
    if (typeof detail !== 'string') return;
    // Nobody waiting: the batch can answer nothing, and its pieces are only counted.
    (collecting ??= new RowsInPieces()).add(detail, pending.size > 0);
  });
  window.addEventListener('quor:ipc-pieces', (event) => {
    const detail = (event as CustomEvent<string>).detail;
    const plan = typeof detail === 'string' ? readPlan(detail) : null;
    arranged = plan && collecting ? { plan, rows: collecting } : null;
    collecting = null;
  });
  window.addEventListener('quor:ipc-reply', (event) => {
    const detail = (event as CustomEvent<string>).detail;
    // The plan comes in the same task as the reply it is for, right before it.
    const pieces = arranged;
    arranged = null;
    // A batch can only answer calls of this page's that wait: with none waiting it is not read.
    if (pending.size === 0 || typeof detail !== 'string') return;
    let read: unknown;
    try {
      read = JSON.parse(detail);
    } catch {
      return;
    }
    if (pieces) {
      const whole = putRowsBack(read, pieces.plan, pieces.rows);
      // Rows that cannot be put back fail the calls: never answered with a list cut short.
      if (whole === undefined) return failAll(idsOf(read));
      read = whole;
    }
    if (!isPickup(read)) settleAll(read);
    // A batch waits for one fetch: only the bridge whose calls it answers takes it.
    else if (read.ids.some((id) => typeof id === 'number' && pending.has(id))) void pickUp(read);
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
