// Choosing the order's client: the store empties the counted, loose and
// payment lines; the page sets the client's fiscal data.

import type { Buyer } from '@/services/people/buyer';
import { clientTaxInfo, orderClient } from '@/domain/sales/order-client';
import { useWizardOrder } from './wizard-order';

export function chooseClient(buyer: Buyer) {
  const order = useWizardOrder.getState();
  order.setClient(orderClient(buyer));
  order.setBuyerTaxInfo(clientTaxInfo(buyer));
}
