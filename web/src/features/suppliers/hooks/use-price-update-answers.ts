// Applying or ignoring a big supplier's price update: one call at a time,
// its toast, and back to the list of pending updates on success.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { applyPriceUpdate, ignorePriceUpdate } from '@/services/big-suppliers/price-update-answers';
import { unlessFailure } from '@/services/core-api-client';
import { useBusinessId } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { destinations } from '@/lib/destinations';

export const pendingUpdatesListPath = `${destinations.proveedores.href()}?tab=big-suppliers&subtab=pending-updates`;

export function usePriceUpdateAnswers(priceUpdateId: string | null | undefined) {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const businessId = useBusinessId();
  const [running, setRunning] = useState<'apply' | 'ignore' | null>(null);

  const answer = async (kind: 'apply' | 'ignore', send: () => Promise<{ data: unknown }>, done: [string, string], failure: string, logLine: string) => {
    if (!priceUpdateId) return false;
    setRunning(kind);
    try {
      unlessFailure((await send()).data);
      const invalidations = [queryClient.invalidateQueries({ queryKey: [queryKeys.pendingPriceUpdates, businessId] })];
      if (kind === 'apply') invalidations.push(queryClient.invalidateQueries({ queryKey: [queryKeys.products, businessId] }));
      await Promise.all(invalidations);
      toast({ title: done[0], description: done[1], variant: 'success' });
      navigate(pendingUpdatesListPath);
      return true;
    } catch (error) {
      console.error(logLine, error);
      toast({ title: 'Error', description: failure, variant: 'destructive' });
      throw error;
    } finally {
      setRunning(null);
    }
  };

  const apply = useSingleFlight(() =>
    answer(
      'apply',
      () => applyPriceUpdate(priceUpdateId ?? ''),
      ['Actualización aplicada', 'Los precios han sido actualizados en tus productos importados.'],
      'Ocurrió un error al aplicar la actualización. Intentá de nuevo.',
      'Error al aprobar actualización de precios:',
    ),
  );
  const ignore = useSingleFlight((reason: string) =>
    answer(
      'ignore',
      () => ignorePriceUpdate(priceUpdateId ?? '', reason),
      ['Actualización ignorada', 'La actualización de precios ha sido descartada.'],
      'Ocurrió un error al ignorar la actualización. Intentá de nuevo.',
      'Error al ignorar actualización de precios:',
    ),
  );
  return { apply, ignore, running };
}
