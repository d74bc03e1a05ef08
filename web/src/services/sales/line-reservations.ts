// The cart's reservation calls applied to an order store. Requests go out
// without waiting; an answer lands on the line found by its newId when it
// arrives, so a line removed meanwhile is untouched (and a reservation
// answered for it is released at once rather than left holding stock).

import type { LineReservation, OrderItem } from '@/domain/sales/order-lines';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { cartReservationsOf, type CartReservation } from './cart-reservations';

const lineOf = (store: OrderStoreApi, newId: string) => {
  const { orderItems, looseOrderItems } = store.getState();
  return orderItems.find((line) => line.newId === newId) ?? looseOrderItems.find((line) => line.newId === newId);
};

const turns = new WeakMap<OrderStoreApi, Map<string, Promise<void>>>();

/**
 * One call at a time per line: a second scan of the same product while the first reservation is
 * still on its way waits for it and then updates it, instead of reserving a second time.
 */
function inTurn(store: OrderStoreApi, newId: string, call: () => Promise<void>): void {
  let lines = turns.get(store);
  if (!lines) turns.set(store, (lines = new Map()));
  const next = (lines.get(newId) ?? Promise.resolve()).then(call).catch(() => undefined);
  lines.set(newId, next);
  void next.then(() => {
    if (lines.get(newId) === next) lines.delete(newId);
  });
}

function applyAnswer(store: OrderStoreApi, newId: string, answer: CartReservation) {
  if (!lineOf(store, newId)) {
    void cartReservationsOf(store).release(answer.reservationId);
    return;
  }
  store.getState().updateItemReservation(newId, answer.reservationId, answer.expiresAt);
}

function reserveQuantity(store: OrderStoreApi, line: OrderItem, quantity: number): Promise<void> {
  if (!line.inventoryId || !line.supplierId || !(quantity > 0)) return Promise.resolve();
  return cartReservationsOf(store)
    .reserve({ inventoryId: line.inventoryId, supplierId: line.supplierId, quantity })
    .then((answer) => {
      if (answer) applyAnswer(store, line.newId, answer);
    });
}

/** A new counted line reserves its quantity; a failure leaves it without a reservation. */
export function reserveLine(store: OrderStoreApi, line: OrderItem): void {
  inTurn(store, line.newId, async () => {
    const current = lineOf(store, line.newId);
    if (current && !current.reservationId && !current.outOfStock) await reserveQuantity(store, line, line.quantity);
  });
}

/** `before` is the line as it was before the change; the call uses the reservation the line holds when its turn comes. */
export function changeReservedQuantity(store: OrderStoreApi, before: OrderItem, quantity: number): void {
  inTurn(store, before.newId, async () => {
    const current = lineOf(store, before.newId);
    if (!current) return;
    if (!current.reservationId) {
      await reserveQuantity(store, before, quantity);
      return;
    }
    if (!before.inventoryId || !before.supplierId) return;
    const answer = await cartReservationsOf(store).update(current.reservationId, {
      inventoryId: before.inventoryId,
      supplierId: before.supplierId,
      quantity,
      oldQuantity: before.quantity,
    });
    if (answer) applyAnswer(store, before.newId, answer);
    else if (lineOf(store, before.newId)) store.getState().markItemOutOfStock(before.newId);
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
