// The wizard's order kept on this machine for this user and business while it
// has lines and is not sent, and offered again when the wizard opens empty
// (after a sign-out, or a new start of the program).

import type { OrderData } from '@/domain/sales/order-state';
import { useKeptDraft } from '@/lib/hooks/use-kept-draft';
import { KeptDraftNotice } from '@/ui/KeptDraftNotice';
import { useWizardOrder } from '../hooks/wizard-order';

type KeptOrder = Omit<OrderData, 'isLoading' | 'success' | 'error' | 'step'>;

const keptPart = ({ isLoading: _loading, success: _success, error: _error, step: _step, ...kept }: OrderData): KeptOrder => kept;

export const holdsLines = (order: Pick<OrderData, 'orderItems' | 'looseOrderItems' | 'reservationOrderItems'>) =>
  order.orderItems.length + order.looseOrderItems.length + order.reservationOrderItems.length > 0;

/**
 * Mounted for the whole life of the wizard, also under its success and error
 * faces (`shown` false), so a sent order drops its draft instead of being
 * offered as unfinished work by the next empty wizard.
 */
export function KeptOrderDraft({ shown }: { shown: boolean }) {
  // The whole order: this component draws nothing but the offer, so a change costs little here.
  const order = useWizardOrder();
  const draft = useKeptDraft<KeptOrder>('sales-order', keptPart(order), holdsLines(order) && !order.success);
  if (!shown || !draft.offered) return null;
  return (
    <KeptDraftNotice
      what="una orden de venta"
      onTake={() => {
        const kept = draft.take();
        if (kept) useWizardOrder.setState({ ...kept, isLoading: false, success: false, error: { show: false, message: '' } });
      }}
      onDiscard={draft.discard}
    />
  );
}
