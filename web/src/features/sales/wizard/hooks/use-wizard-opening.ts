// What opening the wizard does, and what "Limpiar orden" returns to: the
// single shop chosen, the offers in force loaded, in-store delivery, the
// walk-in client preselected (not when a reservation was handed over).

import { useEffect } from 'react';
import { inStoreShippingMethodId } from '@/lib/config';
import { useOffersInForce } from '@/services/promotions/promotion-reads';
import type { Offer } from '@/domain/promotions/promotion';
import type { Buyer } from '@/services/people/buyer';
import { releaseReservations } from '@/services/sales/line-reservations';
import { inStoreShippingKind } from '../logic/shipping-kinds';
import { useWalkInClient } from '@/services/sales/walk-in-client';
import { chooseClient } from './use-client-change';
import { useSaleShops } from './use-wizard-reads';
import { useWizardOrder, useWizardStep } from './wizard-order';

function inStoreDelivery() {
  const order = useWizardOrder.getState();
  order.setShippingMethodId(inStoreShippingMethodId);
  order.setShippingMethod(inStoreShippingKind);
}

export function useWizardOpening(fromReservation: boolean) {
  const { shops } = useSaleShops();
  const { client: walkIn } = useWalkInClient();
  const { offers, query: offersQuery } = useOffersInForce();
  const singleShop = shops.length === 1 ? shops[0]!.id : undefined;

  useEffect(() => {
    // An order created before the user left is done: coming back starts the next one
    // (its reservations became the sale, so none is released).
    if (useWizardOrder.getState().success) useWizardOrder.getState().resetCreateOrder();
    useWizardOrder.getState().cleanErrors();
    inStoreDelivery();
    useWizardStep.getState().setStep(fromReservation ? 2 : 0);
  }, [fromReservation]);

  useEffect(() => {
    if (singleShop && !fromReservation && !useWizardOrder.getState().warehouseId) useWizardOrder.getState().setWarehouse(singleShop);
  }, [singleShop, fromReservation]);

  useEffect(() => {
    if (offersQuery.isSuccess) useWizardOrder.getState().setOffers(offers as Offer[]);
    // The offers are loaded once per read, not on every render's new array.
  }, [offersQuery.isSuccess, offersQuery.dataUpdatedAt]);

  const buyerId = useWizardOrder((order) => order.buyerId);
  useEffect(() => {
    if (walkIn && !buyerId && !fromReservation) preselect(walkIn);
  }, [walkIn, buyerId, fromReservation]);

  /** "Limpiar orden" and the success view's buttons. */
  return () => {
    const order = useWizardOrder.getState();
    // While the order is being sent its lines and reservations are becoming the sale:
    // clearing them would release sold stock and hide the answer.
    if (order.isLoading) return;
    // A created order's reservations became the sale: only an abandoned cart gives its stock back.
    if (!order.success) releaseReservations(useWizardOrder);
    order.cleanErrors();
    order.resetCreateOrder();
    if (offersQuery.isSuccess) order.setOffers(offers as Offer[]);
    if (singleShop && !fromReservation) order.setWarehouse(singleShop);
    inStoreDelivery();
    if (walkIn && !fromReservation) preselect(walkIn);
    useWizardStep.getState().setStep(0);
  };
}

const preselect = (walkIn: Buyer) => chooseClient(walkIn);
