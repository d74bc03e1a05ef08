// Choosing the order's client. The store empties the counted, loose and
// payment lines, so their reservations are released first; the applied
// coupons go through the client checks again, so a coupon meant for one
// client never stays on another's sale.

import { couponsForClient } from '@/domain/promotions/coupons-for-client';
import { clientTaxInfo, orderClient } from '@/domain/sales/order-client';
import type { Buyer } from '@/services/people/buyer';
import { releaseReservations } from '@/services/sales/line-reservations';
import { toast } from '@/ui/toast/use-toast';
import { useWizardOrder } from './wizard-order';

export function chooseClient(buyer: Buyer) {
  const order = useWizardOrder.getState();
  releaseReservations(useWizardOrder);
  order.setClient(orderClient(buyer));
  order.setBuyerTaxInfo(clientTaxInfo(buyer));
  const { kept, toasts } = couponsForClient(order.appliedCoupons, buyer.id);
  const keptIds = new Set(kept.map((coupon) => coupon.id));
  for (const coupon of order.appliedCoupons) if (!keptIds.has(coupon.id)) useWizardOrder.getState().removeCoupon(coupon.id);
  toasts.forEach((entry) => toast(entry));
}
