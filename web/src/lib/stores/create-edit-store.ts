// The state every create/edit screen keeps: the record being edited, the
// loading and success flags and the error shown in the error box.

import { create } from 'zustand';
import { getErrorMessage } from '../errors/error-messages';
import { createSelectors } from './create-selectors';
import { forgetOnSignOut } from './session-scoped';

export type EditError = { show: boolean; message: string };

export type EditState<T> = {
  entity: T | null;
  isLoading: boolean;
  success: boolean;
  error: EditError;
  setEntity: (entity: T | null) => void;
  setIsLoading: (isLoading: boolean) => void;
  setSuccess: (success: boolean) => void;
  /** Takes the failed answer's code ("errorCode", else "code", else "UNKNOWN_ERROR"). */
  setError: (code?: string) => void;
  clean: () => void;
  cleanErrors: () => void;
};

const hidden: EditError = { show: false, message: '' };

/** Every edit store forgets its record when the session ends. */
export function createEditStore<T>() {
  const store = createSelectors(
    create<EditState<T>>()((set) => ({
      entity: null,
      isLoading: false,
      success: false,
      error: hidden,
      setEntity: (entity) => set({ entity }),
      setIsLoading: (isLoading) => set({ isLoading }),
      setSuccess: (success) => set({ success, error: hidden }),
      setError: (code) => set({ success: false, error: { show: true, message: getErrorMessage(code) } }),
      clean: () => set({ entity: null, isLoading: false, success: false, error: hidden }),
      cleanErrors: () => set({ success: false, error: hidden }),
    })),
  );
  return forgetOnSignOut('edit store', store);
}
