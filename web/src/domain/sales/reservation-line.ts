// A booked service charged with the order: what is left to pay of it.

import currency from 'currency.js';
import { readAmount } from '@/lib/format/money';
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
  // Stored amounts come as "8000.00" or as "8.000,00". A remaining amount of
  // 0 is taken as not worked out yet: the price less the deposit is charged.
  const price = readAmount(reservation.price);
  const initialPayment = readAmount(reservation.initialPayment);
  const own = readAmount(reservation.remainingAmount);
  const remainingAmount = Math.max(0, own !== 0 ? own : currency(price).subtract(initialPayment).value);
  return {
    ...reservation,
    isGift: false,
    price,
    initialPayment,
    remainingAmount,
    discountRate: null,
    discountValue: 0,
    finalPrice: remainingAmount,
  };
}
