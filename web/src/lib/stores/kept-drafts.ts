// Unsent work of the create screens (a purchase, an expense, a sales order),
// kept on this machine under the signed-in user and business, so a forced
// sign-out loses none of it and nobody else is offered it.

import { ownerScopedStorage } from './owner-scoped-storage';

export type DraftKind = 'purchase' | 'expense' | 'sales-order';

const draftName = (kind: DraftKind) => `quor-draft-${kind}`;

/** Writes the draft (its JSON text) under the current owner; without one (a session ending) nothing is written. */
export function keepDraft(kind: DraftKind, json: string): void {
  try {
    void ownerScopedStorage.setItem(draftName(kind), json);
  } catch (error) {
    // A full storage keeps the screen working; only the draft is not kept.
    console.error('ERROR - no se pudo guardar el borrador', kind, error);
  }
}

/** The current owner's draft of `kind`, or null (none, another owner's, unreadable). */
export function keptDraft<T>(kind: DraftKind): T | null {
  const text = ownerScopedStorage.getItem(draftName(kind));
  if (typeof text !== 'string') return null;
  try {
    return (JSON.parse(text) as T | null) ?? null;
  } catch {
    return null;
  }
}

export function dropDraft(kind: DraftKind): void {
  void ownerScopedStorage.removeItem(draftName(kind));
}
