// The reservation screens' writes: the switch and delete of a resource or a
// service, each once at a time, with their toasts and the lists read again.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { errorCodeOf, errorText } from '@/lib/errors/error-text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { deleteReservationRecord, setReservationRecordEnabled, type SavedRecord } from '@/services/reservations/reservation-writes';
import { toast } from '@/lib/toast/toast-queue';

type Kind = 'reservables' | 'services';

const texts: Record<Kind, { updated: string; removed: string }> = {
  reservables: { updated: 'Recurso actualizado correctamente', removed: 'Recurso eliminado correctamente' },
  services: { updated: 'Servicio actualizado correctamente', removed: 'Servicio eliminado correctamente' },
};

/** Switching or removing a record of the list; `done` runs either way (the confirmation closes). */
export function useRecordActions(kind: Kind, done: () => void) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [running, setRunning] = useState(false);
  const refresh = async () => {
    await queryClient.invalidateQueries({ queryKey: [queryKeys[kind]] });
    // A service shows its resources, and a resource's switch shows in the services.
    if (kind === 'services') await queryClient.invalidateQueries({ queryKey: [queryKeys.reservables] });
  };
  const run = useSingleFlight(async (call: () => Promise<unknown>, success: string) => {
    setRunning(true);
    try {
      await call();
      await refresh();
      toast({ title: 'Éxito', description: success, variant: 'success', duration: 3000 });
    } catch (error) {
      toast({ title: 'Error', description: errorText(error), variant: 'destructive', duration: 5000 });
      throw error;
    } finally {
      setRunning(false);
      done();
    }
  });
  return {
    running,
    toggle: (id: string, isEnabled: boolean) => run(() => setReservationRecordEnabled(kind, id, isEnabled, navigate), texts[kind].updated),
    remove: (id: string) => run(() => deleteReservationRecord(kind, id, navigate), texts[kind].removed),
  };
}

/** Deleting one row of a page's list (a weekly slot, an exception): once at a time, the row's button busy meanwhile. */
export function useRowDelete(record: SavedRecord, queryKey: string, success: string) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [deleting, setDeleting] = useState<string | null>(null);
  const remove = useSingleFlight(async (id: string) => {
    setDeleting(id);
    try {
      await deleteReservationRecord(record, id, navigate);
      await queryClient.invalidateQueries({ queryKey: [queryKey] });
      toast({ title: 'Éxito', description: success, variant: 'success', duration: 3000 });
    } catch (error) {
      toast({ title: 'Error', description: errorText(error), variant: 'destructive', duration: 5000 });
    } finally {
      setDeleting(null);
    }
  });
  return { deleting, remove };
}

type SaveStore = { getState: () => { setIsLoading: (loading: boolean) => void; setSuccess: (success: boolean) => void; setError: (code?: string) => void } };

/** A create or edit page's save: once at a time, its faces through the page's store. */
export function useStoreSave<A>(store: SaveStore, write: (fields: A) => Promise<unknown>) {
  return useSingleFlight(async (fields: A) => {
    const state = store.getState();
    state.setIsLoading(true);
    try {
      await write(fields);
      state.setSuccess(true);
    } catch (error) {
      state.setError(errorCodeOf(error));
    } finally {
      state.setIsLoading(false);
    }
  });
}
