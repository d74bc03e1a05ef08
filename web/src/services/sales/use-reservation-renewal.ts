// Keeps the cart's reservations alive while the cart is on screen: one
// timer set by the earliest expiry, and one renewal run at a time, each
// expired line reserved again in turn.

import { useEffect } from 'react';
import { linesDueForRenewal, renewalDelay, type RenewableLine } from '@/domain/sales/reservation-renewal';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { cartReservationsOf } from './cart-reservations';

const linesOf = (store: OrderStoreApi): RenewableLine[] => [...store.getState().orderItems, ...store.getState().looseOrderItems];

/**
 * A created order's reservations became the sale: reserving its lines again would hold sold stock
 * a second time while the success view stays on screen.
 */
const created = (store: OrderStoreApi) => store.getState().success;

/** One run: each due line reserved again with its quantity; a failure marks it out of stock. */
export async function renewDueLines(store: OrderStoreApi, now: number = Date.now()): Promise<void> {
  const client = cartReservationsOf(store);
  for (const line of linesDueForRenewal(linesOf(store), now)) {
    if (created(store)) return;
    if (!('inventoryId' in line) || !line.inventoryId || !line.supplierId) continue;
    const answer = await client.reserve({ inventoryId: line.inventoryId, supplierId: line.supplierId, quantity: line.quantity });
    const still = linesOf(store).find((candidate) => candidate.newId === line.newId);
    if (!still) {
      if (answer) void client.release(answer.reservationId);
      continue;
    }
    if (answer) store.getState().updateItemReservation(line.newId, answer.reservationId, answer.expiresAt, (line.renewalCount ?? 0) + 1);
    else store.getState().markItemOutOfStock(line.newId);
  }
}

export function useReservationRenewal(store: OrderStoreApi, enabled = true): void {
  useEffect(() => {
    if (!enabled) return undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let running = false;
    let stopped = false;

    const schedule = () => {
      if (timer !== undefined) clearTimeout(timer);
      timer = undefined;
      if (stopped || running || created(store)) return;
      const delay = renewalDelay(linesOf(store), Date.now());
      if (delay !== undefined) timer = setTimeout(fire, delay);
    };
    const fire = async () => {
      timer = undefined;
      if (running) return;
      running = true;
      try {
        await renewDueLines(store);
      } finally {
        running = false;
        schedule();
      }
    };

    schedule();
    const unsubscribe = store.subscribe((state, previous) => {
      if (state.orderItems !== previous.orderItems || state.looseOrderItems !== previous.looseOrderItems) schedule();
    });
    return () => {
      stopped = true;
      unsubscribe();
      if (timer !== undefined) clearTimeout(timer);
    };
  }, [store, enabled]);
}
