// A booked service charged with the order: what is left to pay of it.

import { parseApiAmount } from '@/lib/format/money';
import type { ReservationOrderItem } from './order-lines';

export type ChargedReservation = {
  id: string;
  warehouseId?: string | null;
  service?: unknown;
  reservableItem?: unknown;
  buyer?: unknown;
  price: unknown;
  initialPayment?: unknown;
  remainingAmount?: unknown;
};

export function reservationLine(reservation: ChargedReservation): ReservationOrderItem {
  const price = parseApiAmount(reservation.price);
  const initialPayment = parseApiAmount(reservation.initialPayment);
  const own = reservation.remainingAmount;
  const remainingAmount = own === undefined || own === null || own === '' ? price - initialPayment : parseApiAmount(own);
  return {
    ...reservation,
    isGift: false,
    price,
    initialPayment,
    remainingAmount,
    discountRate: null,
    discountValue: 0,
    finalPrice: Math.max(0, remainingAmount),
  };
}
