// Unsent work of the create screens (a purchase, an expense, a sales order),
// kept on this machine under the signed-in user and business, so a forced
// sign-out loses none of it and nobody else is offered it.
//
// A screen hands its draft over on every change but it is written a moment
// after the changes stop: turning a 200-line order into text and storing it
// cost each key of the sales wizard a few milliseconds before its frame. What
// waits is written before anything reads the drafts, before the owner changes
// (a sign-out) and when the page goes away, so nothing is lost by the wait.

import { onBeforeStoreOwnerChange, ownerScopedStorage } from './owner-scoped-storage';

export type DraftKind = 'purchase' | 'expense' | 'sales-order';

const draftName = (kind: DraftKind) => `quor-draft-${kind}`;

/** How long after a screen's last change its draft is written. */
export const draftWriteDelayMs = 400;

/** Per kind, what to write once the changes stop: the draft's text, made then, or null to drop it. */
const waiting = new Map<DraftKind, (() => string) | null>();
let writeTimer: ReturnType<typeof setTimeout> | undefined;

function write(kind: DraftKind, text: (() => string) | null): void {
  if (text === null) {
    void ownerScopedStorage.removeItem(draftName(kind));
    return;
  }
  try {
    void ownerScopedStorage.setItem(draftName(kind), text());
  } catch (error) {
    // A full storage keeps the screen working; only the draft is not kept.
    console.error('ERROR - no se pudo guardar el borrador', kind, error);
  }
}

/** Writes what waits now, all kinds or one. */
export function writeWaitingDrafts(only?: DraftKind): void {
  for (const [kind, text] of [...waiting]) {
    if (only !== undefined && kind !== only) continue;
    waiting.delete(kind);
    write(kind, text);
  }
  if (waiting.size === 0 && writeTimer !== undefined) {
    clearTimeout(writeTimer);
    writeTimer = undefined;
  }
}

/**
 * The screen's draft as it is now (`text` makes its JSON, called when it is
 * written), or null to drop it; written `draftWriteDelayMs` after the last call.
 */
export function keepDraftSoon(kind: DraftKind, text: (() => string) | null): void {
  waiting.set(kind, text);
  if (writeTimer !== undefined) clearTimeout(writeTimer);
  writeTimer = setTimeout(() => {
    writeTimer = undefined;
    writeWaitingDrafts();
  }, draftWriteDelayMs);
}

/** Writes the draft (its JSON text) under the current owner; without one (a session ending) nothing is written. */
export function keepDraft(kind: DraftKind, json: string): void {
  waiting.delete(kind);
  write(kind, () => json);
}

/** The current owner's draft of `kind`, or null (none, another owner's, unreadable). */
export function keptDraft<T>(kind: DraftKind): T | null {
  writeWaitingDrafts(kind);
  const text = ownerScopedStorage.getItem(draftName(kind));
  if (typeof text !== 'string') return null;
  try {
    return (JSON.parse(text) as T | null) ?? null;
  } catch {
    return null;
  }
}

export function dropDraft(kind: DraftKind): void {
  waiting.delete(kind);
  write(kind, null);
}

// What waits belongs to the owner who made it.
onBeforeStoreOwnerChange(() => writeWaitingDrafts());
if (typeof window !== 'undefined') window.addEventListener('pagehide', () => writeWaitingDrafts());
