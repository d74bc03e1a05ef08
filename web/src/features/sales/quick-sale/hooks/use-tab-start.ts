// A tab's first moments: the walk-in client, in-store pickup and the offers
// in force, each set once it is known and only where the tab has none yet.

import { useEffect } from 'react';
import { inStoreShippingMethodId } from '@/lib/config';
import type { Offer } from '@/domain/promotions/promotion';
import type { Buyer } from '@/services/people/buyer';
import { changeSaleClient } from '@/services/sales/change-client';
import type { QuickSaleTab } from '../logic/quick-sale-tab';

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
    changeSaleClient(order, walkIn, { keepLines: true });
  }, [order, walkIn]);

  useEffect(() => {
    const state = order.getState();
    // The offers are those in force when the tab opened; a tab that has them keeps them.
    if (!offers || state.appliedOffers.length > 0) return;
    if (offers.length) state.setOffers(offers);
  }, [order, offers]);
}
