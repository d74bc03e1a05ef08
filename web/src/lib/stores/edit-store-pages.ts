// How create and edit pages use their edit store: a fresh store on arrival
// and on leaving, and the record an edit page was opened with.

import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import type { StoreApi, UseBoundStore } from 'zustand';
import type { EditState } from './create-edit-store';

type EditStore<T> = UseBoundStore<StoreApi<EditState<T>>>;

/** Cleans the store when the page opens and when it closes. */
export function useFreshEditStore<T>(store: EditStore<T>): () => void {
  const clean = store((state) => state.clean);
  useEffect(() => {
    clean();
    return clean;
  }, [clean]);
  return clean;
}

/**
 * The record a list stored before opening the edit page, kept for this visit;
 * without one the page goes back. The store is cleaned on leaving.
 */
export function useStoredEntity<T>(store: EditStore<T>): T | null {
  const navigate = useNavigate();
  const [stored] = useState(() => store.getState().entity);
  useEffect(() => {
    if (!stored) navigate(-1);
    store.getState().cleanErrors();
    return () => store.getState().clean();
  }, [stored, navigate, store]);
  return stored;
}
