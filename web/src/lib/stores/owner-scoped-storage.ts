// What this machine keeps for one signed-in user of one business (the drafts
// of unsent work). Every key names its business and user, so what one user
// left is read back by that user in that business alone. The session sets
// the owner; without one nothing is read or written, which is what keeps a
// sign-out's clearing from overwriting the drafts it leaves behind.

import type { StateStorage } from 'zustand/middleware';

export type StoreOwner = { userId: string; businessId: string };

let owner: StoreOwner | null = null;
const listeners = new Set<() => void>();
const beforeListeners = new Set<() => void>();

const sameOwner = (a: StoreOwner | null, b: StoreOwner | null) => a?.userId === b?.userId && a?.businessId === b?.businessId;

/** Told by the session whenever the signed-in user or business changes. */
export function setStoreOwner(next: StoreOwner | null): void {
  if (sameOwner(owner, next)) return;
  for (const listener of beforeListeners) listener();
  owner = next;
  for (const listener of listeners) listener();
}

export function storeOwner(): StoreOwner | null {
  return owner;
}

/** Called after every change of owner (a persisted store reads its owner's copy again). */
export function onStoreOwnerChange(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Called just before a change of owner, while the one leaving is still the owner (what waits to be written is written for them). */
export function onBeforeStoreOwnerChange(listener: () => void): () => void {
  beforeListeners.add(listener);
  return () => beforeListeners.delete(listener);
}

/** The local-storage key of `name` for `of`: "name:business:user", each part encoded. */
export function ownedKey(name: string, of: StoreOwner): string {
  return `${name}:${encodeURIComponent(of.businessId)}:${encodeURIComponent(of.userId)}`;
}

function storage(): Storage | undefined {
  try {
    return globalThis.localStorage;
  } catch {
    return undefined;
  }
}

/** A zustand persist storage under the current owner. */
export const ownerScopedStorage: StateStorage = {
  getItem: (name) => (owner ? (storage()?.getItem(ownedKey(name, owner)) ?? null) : null),
  setItem: (name, value) => {
    if (owner) storage()?.setItem(ownedKey(name, owner), value);
  },
  removeItem: (name) => {
    if (owner) storage()?.removeItem(ownedKey(name, owner));
  },
};
