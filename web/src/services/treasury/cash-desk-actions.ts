// A shop's open desk and the open and close actions, shared by the header's
// quick panel and the shop's desk screen.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { destinations } from '@/lib/destinations';
import { failureDescription } from '@/lib/errors/error-text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { toast } from '@/lib/toast/toast-queue';
import { whereBoth } from '../graphql/query-params';
import { closeCashDesk, openCashDesk, useCashDesks } from './cash-desks';

const toastDuration = 3000;
export const missingAmountText = 'Debe ingresar un monto';

/** The desks' permission key: reading shows them, opening and closing need write ("w") on it. */
export const cashDeskAccessKey = destinations.caja.key;
/** What a reader sees where the open and close buttons would be. */
export const deskWriteRefusedText = 'No tenés permisos para abrir o cerrar la caja.';

/** The shop's open desk (at most one), read whole. */
export function useShopOpenDesk(shopId: string, enabled = true) {
  return useCashDesks({
    operators: [...whereBoth('warehouseId', '_eq', '$warehouseId', shopId, 'String'), ...whereBoth('status', '_eq', '$status', 'open', 'String')],
    hasPagination: false,
    extraKey: ['open', shopId],
    enabled: enabled && Boolean(shopId),
    withMovements: true,
  });
}

/** Open or close, then the same aftermath: refresh the desks, tell the user, close the quick panel. */
function useDeskAction<T>(run: (input: T) => Promise<unknown>, success: [string, string], failure: string, onDone: () => void) {
  const queryClient = useQueryClient();
  const mutation = useMutation({
    mutationFn: run,
    onSuccess: async () => {
      await queryClient.invalidateQueries({ queryKey: [queryKeys.cashDesk] });
      toast({ title: success[0], description: success[1], variant: 'success', duration: toastDuration });
      onDone();
      cashDeskPanelStore.getState().closePanel();
    },
    onError: (error) => {
      toast({ title: 'Error', description: failureDescription(failure, error), variant: 'destructive', duration: toastDuration });
    },
  });
  // A second click (or Enter) that reaches us before the disabled button has
  // rendered must not open or close the desk a second time.
  const mutate = useSingleFlight((input: T) => mutation.mutateAsync(input));
  return { isPending: mutation.isPending, mutate };
}

export function useOpenDeskAction(shopId: string, onDone: () => void) {
  return useDeskAction((typed: string) => openCashDesk(shopId, typed), ['Caja abierta', 'La caja se abrió con éxito.'], 'Hubo un error al abrir la caja. Por favor, intente nuevamente.', onDone);
}

export function useCloseDeskAction(onDone: () => void) {
  return useDeskAction(closeCashDesk, ['Caja cerrada', 'La caja se cerró con éxito.'], 'Hubo un error al cerrar la caja. Por favor, intente nuevamente.', onDone);
}
