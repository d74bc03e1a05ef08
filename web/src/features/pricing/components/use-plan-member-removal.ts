// Removing one client or product from a retail plan (card and edit screen).

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { removePlanBuyer, removePlanProduct } from '@/services/pricing/pricing-calls';
import { toast } from '@/lib/toast/toast-queue';
import type { RuleMember } from '../logic/rate-rule-form';

const outcomes = {
  buyer: { call: removePlanBuyer, done: ['Cliente eliminado', 'El cliente fue eliminado del plan correctamente.'], failed: 'Ocurrió un error al eliminar el cliente del plan.' },
  product: { call: removePlanProduct, done: ['Producto eliminado', 'El producto fue eliminado del plan correctamente.'], failed: 'Ocurrió un error al eliminar el producto del plan.' },
} as const;

export function usePlanMemberRemoval(planId: string, what: keyof typeof outcomes, onRemoved?: (member: RuleMember) => void) {
  const queryClient = useQueryClient();
  const [busyId, setBusyId] = useState<string | null>(null);
  const remove = async (member: RuleMember) => {
    if (busyId) return;
    setBusyId(member.id);
    const outcome = outcomes[what];
    try {
      await outcome.call(planId, member.id);
      toast({ title: outcome.done[0], description: outcome.done[1], variant: 'success' });
      onRemoved?.(member);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.planes] });
    } catch {
      toast({ title: 'Error', description: outcome.failed, variant: 'destructive' });
    } finally {
      setBusyId(null);
    }
  };
  return { remove, busyId };
}
