// The three quantity steppers of a purchase item: bought, received and
// pending are whole numbers, at least one unit is bought, and received +
// pending always equals what was bought.

export type ItemQuantities = { purchaseQuantity: number; receivedQuantity: number; pendingQuantity: number };

const whole = (value: number, floor: number) => (Number.isFinite(value) ? Math.max(floor, Math.trunc(value)) : floor);

/** A new bought quantity counts as all received. */
export function withPurchaseQuantity(quantity: number): ItemQuantities {
  const purchaseQuantity = whole(quantity, 1);
  return { purchaseQuantity, receivedQuantity: purchaseQuantity, pendingQuantity: 0 };
}

export function withReceivedQuantity(current: ItemQuantities, received: number): ItemQuantities {
  const receivedQuantity = Math.min(current.purchaseQuantity, whole(received, 0));
  return { purchaseQuantity: current.purchaseQuantity, receivedQuantity, pendingQuantity: current.purchaseQuantity - receivedQuantity };
}

export function withPendingQuantity(current: ItemQuantities, pending: number): ItemQuantities {
  const pendingQuantity = Math.min(current.purchaseQuantity, whole(pending, 0));
  return { purchaseQuantity: current.purchaseQuantity, receivedQuantity: current.purchaseQuantity - pendingQuantity, pendingQuantity };
}
