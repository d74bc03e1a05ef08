// The order the sales wizard ("/ventas/crear") builds. Page-wide, so the
// reservation screens can hand a finished reservation over to it and the
// wizard keeps its order while the user looks elsewhere.

import { orderClient, clientTaxInfo } from '@/domain/sales/order-client';
import { createOrderStore } from '@/domain/sales/order-store';
import { reservationLine, type ChargedReservation } from '@/domain/sales/reservation-line';

export const salesWizardOrder = createOrderStore();

export const fromReservationPath = '/ventas/crear?fromReservation=true';

type ReservationBuyer = Parameters<typeof clientTaxInfo>[0] & { buyerType?: string | null };

export type HandedReservation = ChargedReservation & {
  warehouseId: string;
  buyer: ReservationBuyer;
};

/** Starts a new order that charges the reservation; answers where the wizard opens. */
export function handOverReservation(reservation: HandedReservation): string {
  const order = salesWizardOrder.getState();
  order.resetCreateOrder();
  order.setWarehouse(reservation.warehouseId);
  order.setClient(orderClient(reservation.buyer));
  order.setBuyerTaxInfo(clientTaxInfo(reservation.buyer));
  order.addReservation(reservationLine(reservation));
  return fromReservationPath;
}
