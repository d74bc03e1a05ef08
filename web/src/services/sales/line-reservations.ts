// The cart's reservation calls applied to an order store. Requests go out
// without waiting; an answer lands on the line found by its newId when it
// arrives, so a line removed meanwhile is untouched (and a reservation
// answered for it is released at once rather than left holding stock).

import type { LineReservation, OrderItem } from '@/domain/sales/order-lines';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { cartReservationsOf, type CartReservation } from './cart-reservations';

const lineExists = (store: OrderStoreApi, newId: string) => {
  const { orderItems, looseOrderItems } = store.getState();
  return orderItems.some((line) => line.newId === newId) || looseOrderItems.some((line) => line.newId === newId);
};

function applyAnswer(store: OrderStoreApi, newId: string, answer: CartReservation) {
  if (!lineExists(store, newId)) {
    void cartReservationsOf(store).release(answer.reservationId);
    return;
  }
  store.getState().updateItemReservation(newId, answer.reservationId, answer.expiresAt);
}

function reserveQuantity(store: OrderStoreApi, line: OrderItem, quantity: number) {
  if (!line.inventoryId || !line.supplierId || !(quantity > 0)) return;
  void cartReservationsOf(store)
    .reserve({ inventoryId: line.inventoryId, supplierId: line.supplierId, quantity })
    .then((answer) => answer && applyAnswer(store, line.newId, answer));
}

/** A new counted line reserves its quantity; a failure leaves it without a reservation. */
export function reserveLine(store: OrderStoreApi, line: OrderItem): void {
  reserveQuantity(store, line, line.quantity);
}

/** `before` is the line as it was before the change. */
export function changeReservedQuantity(store: OrderStoreApi, before: OrderItem, quantity: number): void {
  if (!before.reservationId) {
    reserveQuantity(store, before, quantity);
    return;
  }
  if (!before.inventoryId || !before.supplierId) return;
  void cartReservationsOf(store)
    .update(before.reservationId, { inventoryId: before.inventoryId, supplierId: before.supplierId, quantity, oldQuantity: before.quantity })
    .then((answer) => {
      if (answer) applyAnswer(store, before.newId, answer);
      else if (lineExists(store, before.newId)) store.getState().markItemOutOfStock(before.newId);
    });
}

export function releaseLineReservation(store: OrderStoreApi, line: Pick<LineReservation, 'reservationId'>): void {
  if (line.reservationId) void cartReservationsOf(store).release(line.reservationId);
}

const heldLines = (store: OrderStoreApi) => [...store.getState().orderItems, ...store.getState().looseOrderItems];

/** Releases what the lines hold (by default every line of the cart): a closed tab, a cleared order, a client change. */
export function releaseReservations(store: OrderStoreApi, lines: readonly Pick<LineReservation, 'reservationId'>[] = heldLines(store)): void {
  for (const line of lines) releaseLineReservation(store, line);
}

/** After the order exists: its lines' reservations become the sale. Not awaited; failures are logged. */
export function confirmReservations(store: OrderStoreApi): void {
  const client = cartReservationsOf(store);
  for (const line of heldLines(store)) if (line.reservationId) void client.confirm(line.reservationId);
}
