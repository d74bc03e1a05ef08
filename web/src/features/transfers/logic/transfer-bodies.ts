// The bodies of the transfer calls. The actor of each is the signed-in user.

import type { TransferActor } from './transfer-records';

type Person = { id: string; name?: string | null; lastName?: string | null; avatar?: string | null };

/** {id, name: "{first} {last}", avatar}; the creation sends the user's image as avatar. */
export function actorOf(user: Person): Required<TransferActor> & { id: string; name: string } {
  return { id: user.id, name: `${user.name ?? ''} ${user.lastName ?? ''}`, avatar: user.avatar ?? null };
}

export type RequestedVariant = { productId: string; inventoryId: string; quantity: number };

export function creationBody(user: Person & { businessId: string }, askingId: string, sendingId: string, products: readonly RequestedVariant[]) {
  return {
    businessId: user.businessId,
    requestedBy: actorOf(user),
    warehouseRequestId: askingId,
    warehouseDispatchId: sendingId,
    products: products.map(({ productId, inventoryId, quantity }) => ({ productId, inventoryId, quantity })),
  };
}

export const noReason = 'No hay razón especificada';

export function rejectionBody(user: Person, reason: string) {
  return { rejecter: actorOf(user), reason: reason.trim() || noReason };
}
