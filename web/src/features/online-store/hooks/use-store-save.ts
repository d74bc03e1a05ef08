// Each tab's save: one PUT of the tab's keys at a time, its toast, and the
// store and list read again. A failure keeps the tab's draft.

import { useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { answerMessage, ecommerceApi, useAfterStoreChange } from '@/services/ecommerce/ecommerce-api';
import type { OnlineStore } from '@/services/ecommerce/store-types';
import { toast } from '@/ui/toast/use-toast';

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
      toast({ title: 'Error', description: answerMessage(error, 'Ocurrió un error al guardar la configuración'), variant: 'destructive' });
      throw error;
    } finally {
      setSaving(false);
    }
  });
  return { save, saving };
}

/** A draft filled from the stored record whenever a new one arrives. */
export function useDraft<T>(source: unknown, fill: () => T): [T, (next: T | ((previous: T) => T)) => void] {
  const [draft, setDraft] = useState(fill);
  const [seen, setSeen] = useState(source);
  if (seen !== source) {
    setSeen(source);
    setDraft(fill());
  }
  return [draft, setDraft];
}
