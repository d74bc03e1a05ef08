// A create screen's unsent work, kept under its owner while the screen is
// open (lib/stores/kept-drafts.ts). A screen that opens empty while a draft
// is kept offers it; until the user answers, nothing is written over it. The
// draft is written once the changes stop, and at the latest when the screen
// closes: a key pays for neither its text nor its storage.

import { useCallback, useEffect, useState } from 'react';
import { dropDraft, keepDraftSoon, keptDraft, writeWaitingDrafts, type DraftKind } from '../stores/kept-drafts';

export type KeptDraft<T> = {
  /** The draft to offer, while the user has not answered. */
  offered: T | null;
  /** Takes the offered draft (the screen fills itself with it). */
  take: () => T | null;
  discard: () => void;
};

/**
 * `current` is what the screen holds now; `unsent` says whether it is work
 * worth keeping (false once sent, or while empty, which drops the draft).
 */
export function useKeptDraft<T>(kind: DraftKind, current: T, unsent: boolean): KeptDraft<T> {
  const [offered, setOffered] = useState<T | null>(() => (unsent ? null : keptDraft<T>(kind)));

  useEffect(() => {
    if (offered !== null) return;
    keepDraftSoon(kind, unsent ? () => JSON.stringify(current) : null);
  }, [kind, current, unsent, offered]);
  // Leaving the screen writes what it still holds.
  useEffect(() => () => writeWaitingDrafts(kind), [kind]);

  const take = useCallback(() => {
    setOffered(null);
    return offered;
  }, [offered]);
  const discard = useCallback(() => {
    dropDraft(kind);
    setOffered(null);
  }, [kind]);
  return { offered, take, discard };
}
