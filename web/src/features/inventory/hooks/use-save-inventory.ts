// "Guardar cambios": one bulk post at a time; on success the stock reads are
// refreshed now and again after 800, 1500, 2500 and 4000 ms, each wait after
// the one before, since the back office applies the edit a little later.

import { useQueryClient } from '@tanstack/react-query';
import { useRef } from 'react';
import { bulkPayload } from '@/domain/inventory/bulk-payload';
import { kindCode } from '@/lib/errors/failure';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { postInventoryBulk } from '@/services/inventory/inventory-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { useEditInventoryStore } from '../logic/edit-inventory-store';

export const refetchDelays = [800, 1500, 2500, 4000];

/** The status code of a failed answer, when there was an answer. */
function statusCodeOf(error: unknown): string | undefined {
  const own = error as { status?: unknown; originalError?: { statusCode?: unknown; errorCode?: unknown }; response?: { status?: unknown; data?: { statusCode?: unknown } } } | undefined;
  const code = own?.originalError?.statusCode ?? own?.response?.data?.statusCode ?? own?.response?.status ?? own?.status;
  return code === undefined || code === null ? undefined : String(code);
}

export function useSaveInventory(warehouseId: string) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const refresh = () => invalidateStockReads(queryClient);

  const scheduleRefetches = () => {
    let wait = 0;
    for (const delay of refetchDelays) {
      wait += delay;
      timers.current.push(setTimeout(() => void refresh(), wait));
    }
  };

  return useSingleFlight(async () => {
    const store = useEditInventoryStore.getState();
    if (store.isLoading || store.inventory.length === 0) return;
    store.setIsLoading(true);
    try {
      await postInventoryBulk(bulkPayload(warehouseId, businessId, store.inventory));
      await refresh();
      useEditInventoryStore.getState().setSuccess(true);
      scheduleRefetches();
    } catch (error) {
      // A call without an answer says what became of it (nothing sent, may have gone through).
      useEditInventoryStore.getState().setError(kindCode(error) ?? statusCodeOf(error));
      throw error;
    } finally {
      useEditInventoryStore.getState().setIsLoading(false);
    }
  });
}
