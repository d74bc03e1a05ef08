// The order the sales wizard ("/ventas/crear") builds. Page-wide, so the
// reservation screens can hand a finished reservation over to it and the
// wizard keeps its order while the user looks elsewhere.

import { createOrderStore } from '@/domain/sales/order-store';
import { reservationLine, type ChargedReservation } from '@/domain/sales/reservation-line';
import { buyerTaxInfoFor, saleBuyerType, type SaleClient } from './change-client';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';
import { destinations } from '@/lib/destinations';

export const salesWizardOrder = createOrderStore();

export const fromReservationPath = `${destinations.ventasCrear.href()}?fromReservation=true`;

/** A reservation's buyer may carry its type itself instead of the business link. */
type ReservationBuyer = Omit<SaleClient, 'isDefault'> & { isDefault?: boolean; buyerType?: string | null };

export type HandedReservation = ChargedReservation & {
  warehouseId: string;
  buyer: ReservationBuyer;
};

/** Starts a new order that charges the reservation; answers where the wizard opens. */
export function handOverReservation(reservation: HandedReservation): string {
  const order = salesWizardOrder.getState();
  order.resetCreateOrder();
  order.setWarehouse(reservation.warehouseId);
  const buyer = { ...reservation.buyer, isDefault: Boolean(reservation.buyer.isDefault) };
  const buyerType = buyer.buyerType === 'wholesaler' || buyer.buyerType === 'retail' ? buyer.buyerType : saleBuyerType(buyer);
  order.setClient({ ...buyer, buyerType });
  order.setBuyerTaxInfo(buyerTaxInfoFor(buyer, 'none'));
  order.addReservation(reservationLine(reservation));
  return fromReservationPath;
}

forgetOnSignOut('sales wizard order', salesWizardOrder);
