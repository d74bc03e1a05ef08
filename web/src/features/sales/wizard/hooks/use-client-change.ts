// Choosing the order's client: the shared client change empties the counted,
// loose and payment lines (releasing what they held), sets the client's
// fiscal data and drops, with their toasts, the coupons the new client may
// not use.

import type { Buyer } from '@/services/people/buyer';
import { changeSaleClient } from '@/services/sales/change-client';
import { toast } from '@/lib/toast/toast-queue';
import { useWizardOrder } from './wizard-order';

export function chooseClient(buyer: Buyer) {
  changeSaleClient(useWizardOrder, buyer, { keepLines: false }).forEach((entry) => toast(entry));
}
