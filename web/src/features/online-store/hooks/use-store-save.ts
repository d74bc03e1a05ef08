// Each tab's save: one PUT of the tab's keys at a time, its toast, and the
// store and list read again. A failure keeps the tab's draft.

import { useCallback, useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { ecommerceApi, useAfterStoreChange } from '@/services/ecommerce/ecommerce-api';
import { failureText } from '@/lib/errors/error-text';
import type { OnlineStore } from '@/services/ecommerce/store-types';
import { toast } from '@/lib/toast/toast-queue';

export function useStoreSave(storeId: string) {
  const afterChange = useAfterStoreChange();
  const [saving, setSaving] = useState(false);
  const save = useSingleFlight(async (body: Partial<OnlineStore>) => {
    setSaving(true);
    try {
      await ecommerceApi.update(storeId, body);
      toast({ title: 'Configuración guardada', description: 'Los cambios se aplicaron correctamente', variant: 'success' });
      await afterChange(storeId);
    } catch (error) {
      toast({ title: 'Error', description: failureText(error, 'Ocurrió un error al guardar la configuración'), variant: 'destructive' });
      throw error;
    } finally {
      setSaving(false);
    }
  });
  return { save, saving };
}

type DraftState<T> = { source: unknown; filled: T; draft: T };

const sameDraft = (a: unknown, b: unknown) => a === b || JSON.stringify(a) === JSON.stringify(b);

/**
 * A draft filled from the stored record. A record that arrives later (the read
 * after a save, another tab's save, a refetch) fills it again only while nothing
 * in it was changed: a read never wipes what is being typed.
 */
export function useDraft<T>(source: unknown, fill: () => T): [T, (next: T | ((previous: T) => T)) => void] {
  const [state, setState] = useState<DraftState<T>>(() => {
    const filled = fill();
    return { source, filled, draft: filled };
  });
  if (state.source !== source) {
    const filled = fill();
    setState({ source, filled, draft: sameDraft(state.draft, state.filled) ? filled : state.draft });
  }
  const setDraft = useCallback(
    (next: T | ((previous: T) => T)) =>
      setState((current) => ({ ...current, draft: typeof next === 'function' ? (next as (previous: T) => T)(current.draft) : next })),
    [],
  );
  return [state.draft, setDraft];
}
