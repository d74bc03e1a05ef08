// A tab's first moments: the walk-in client, in-store pickup and the offers
// in force, each set once it is known and only where the tab has none yet.

import { useEffect } from 'react';
import { inStoreShippingMethodId } from '@/lib/config';
import type { Offer } from '@/domain/promotions/promotion';
import { buyerTypeOf, type Buyer } from '@/services/people/buyer';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { clientTaxInfo } from '../logic/counter-changes';

export function useTabStart({ order }: QuickSaleTab, walkIn: Buyer | undefined, offers: Offer[] | undefined) {
  useEffect(() => {
    const state = order.getState();
    if (state.shippingMethodId !== inStoreShippingMethodId) {
      state.setShippingMethodId(inStoreShippingMethodId);
      state.setShippingMethod('in-store');
    }
  }, [order]);

  useEffect(() => {
    const state = order.getState();
    if (!walkIn || state.buyerId) return;
    state.setCreateOrder({ client: walkIn, buyerInfo: walkIn, buyerId: walkIn.id, buyerType: buyerTypeOf(walkIn), buyerIsDefault: true, buyerTaxInfo: clientTaxInfo(walkIn) });
  }, [order, walkIn]);

  useEffect(() => {
    const state = order.getState();
    // The offers are those in force when the tab opened; a tab that has them keeps them.
    if (!offers || state.appliedOffers.length > 0) return;
    if (offers.length) state.setOffers(offers);
  }, [order, offers]);
}
