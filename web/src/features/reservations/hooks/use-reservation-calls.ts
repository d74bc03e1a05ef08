// The reservation screens' writes: the switch and delete of a resource or a
// service, each once at a time, with their toasts and the lists read again.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { errorText } from '@/lib/errors/error-text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { BffClient } from '@/services/bff-client';
import { reservationPaths } from '@/services/reservations/reservables';
import { toast } from '@/ui/toast/use-toast';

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
  const url = (id: string) => `${reservationPaths[kind]}/${encodeURIComponent(id)}`;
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
    toggle: (id: string, isEnabled: boolean) => run(() => BffClient.put({ url: url(id), body: { isEnabled } }, navigate), texts[kind].updated),
    remove: (id: string) => run(() => BffClient.delete({ url: url(id) }, navigate), texts[kind].removed),
  };
}
