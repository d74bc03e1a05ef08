// The back office's stock reservations for the lines of a cart: reserve,
// change the quantity, release, and confirm once the order exists. A
// failure is only logged (the cart goes on without the reservation), so
// none of these calls ever throws.

import type { OrderStoreApi } from '@/domain/sales/order-store';
import { coreApiClient, unlessFailure } from '../core-api-client';

export type CartReservation = { reservationId: string; expiresAt: string };
export type ReserveRequest = { inventoryId: string; supplierId: string; quantity: number };

export const cartReservationPaths = {
  reserve: '/ecommerce/pos/cart/reserve',
  one: (reservationId: string) => `/ecommerce/pos/cart/reserve/${encodeURIComponent(reservationId)}`,
  confirm: '/ecommerce/pos/cart/confirm',
};

export const cartReserveLogTexts = {
  reserve: '[POS Cart Reserve] Failed to reserve item:',
  confirm: '[POS Cart Reserve] Failed to confirm:',
  cancel: '[POS Cart Reserve] Failed to cancel:',
  update: '[POS Cart Reserve] Failed to update quantity:',
} as const;

export type CartReservationClient = {
  sessionId: string;
  /** undefined when the back office did not reserve. */
  reserve(request: ReserveRequest): Promise<CartReservation | undefined>;
  update(reservationId: string, request: ReserveRequest & { oldQuantity: number }): Promise<CartReservation | undefined>;
  release(reservationId: string): Promise<boolean>;
  confirm(reservationId: string): Promise<boolean>;
};

export const newCartSessionId = () => crypto.randomUUID().slice(0, 10);

function reservationOf(data: unknown): CartReservation {
  const answer = unlessFailure(data) as Partial<CartReservation> | null;
  if (!answer || typeof answer.reservationId !== 'string' || typeof answer.expiresAt !== 'string') {
    throw new Error('The reservation answer has no reservationId and expiresAt');
  }
  return { reservationId: answer.reservationId, expiresAt: answer.expiresAt };
}

async function logged<T>(text: string, call: () => Promise<T>): Promise<T | undefined> {
  try {
    return await call();
  } catch (error) {
    console.error(text, error);
    return undefined;
  }
}

export function createCartReservationClient(sessionId: string = newCartSessionId()): CartReservationClient {
  return {
    sessionId,
    reserve: (request) =>
      logged(cartReserveLogTexts.reserve, async () => reservationOf((await coreApiClient.post(cartReservationPaths.reserve, { ...request, sessionId })).data)),
    update: (reservationId, request) =>
      logged(cartReserveLogTexts.update, async () =>
        reservationOf((await coreApiClient.put(cartReservationPaths.one(reservationId), { ...request, sessionId })).data),
      ),
    release: async (reservationId) =>
      (await logged(cartReserveLogTexts.cancel, async () => {
        unlessFailure((await coreApiClient.delete(cartReservationPaths.one(reservationId))).data);
        return true;
      })) ?? false,
    confirm: async (reservationId) =>
      (await logged(cartReserveLogTexts.confirm, async () => {
        unlessFailure((await coreApiClient.post(cartReservationPaths.confirm, { reservationId })).data);
        return true;
      })) ?? false,
  };
}

const clients = new WeakMap<OrderStoreApi, CartReservationClient>();

/** One cart, one session: every part of a screen reserving for this store shares its client. */
export function cartReservationsOf(store: OrderStoreApi): CartReservationClient {
  let client = clients.get(store);
  if (!client) {
    client = createCartReservationClient();
    clients.set(store, client);
  }
  return client;
}
