// When two counted lines are the same line, and how many units of the same
// stock the order already holds.

import type { OrderItem } from './order-lines';

type Identity = Pick<OrderItem, 'productId' | 'combinationString' | 'planId' | 'isGift' | 'supplierId'>;

export const alreadyAddedToast = {
  title: 'Producto ya agregado',
  description: 'El producto ya fue agregado a la orden',
  variant: 'warning',
  duration: 3000,
} as const;

export const addedToast = { title: 'Producto agregado', description: 'El producto se agregó correctamente', duration: 3000 } as const;

/** Same product, combination, plan, gift flag and supplier: the order refuses the second. */
export function isSameLine(a: Identity, b: Identity): boolean {
  return (
    a.productId === b.productId &&
    a.combinationString === b.combinationString &&
    (a.planId ?? null) === (b.planId ?? null) &&
    a.isGift === b.isGift &&
    (a.supplierId ?? null) === (b.supplierId ?? null)
  );
}

/**
 * Units of the same stock (product, combination and supplier) already in the
 * order, whatever their plan or gift flag: they all leave the same shelf.
 */
export function unitsInOrder(lines: readonly OrderItem[], line: Pick<OrderItem, 'productId' | 'combinationString' | 'supplierId'>): number {
  return lines
    .filter((other) => other.productId === line.productId && other.combinationString === line.combinationString && other.supplierId === line.supplierId)
    .reduce((sum, other) => sum + other.quantity, 0);
}
