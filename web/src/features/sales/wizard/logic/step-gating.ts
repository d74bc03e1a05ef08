// When "Siguiente paso" and "Crear orden" are disabled. A step is held when its
// own condition or that of any earlier step holds, so jumping back never lets
// an unfinished step through.

import { invoiceDataMissing } from '@/domain/sales/invoice-types';
import { toCents } from '@/lib/format/money';
import { inStoreShippingKind } from './shipping-kinds';
import type { OrderData } from '@/domain/sales/order-state';

export const wizardSteps = ['Cliente y local', 'Envío', 'Productos', 'Método de pago', 'Facturación'] as const;
export const lastStep = wizardSteps.length - 1;

/** What the page has read beside the order. */
export type GatingReads = {
  /** The shop's open-desk read: undefined while it loads or when it failed. */
  openDeskFound: boolean | undefined;
  /** The available stock of a counted line's inventory, when read. */
  availableStock: (inventoryId: string) => number | undefined;
};

type GatedOrder = Pick<
  OrderData,
  'buyerId' | 'warehouseId' | 'buyerIsDefault' | 'shippingMethodId' | 'shippingMethod' | 'shippingAddress' | 'orderItems' | 'looseOrderItems' | 'reservationOrderItems' | 'currentRemainingAmount'
>;

/**
 * Counted lines that ask for more than their inventory holds. A line whose
 * reservation holds its quantity is served: the back office already took
 * that quantity out of the available stock for it.
 */
export function linesShortOfStock(order: Pick<OrderData, 'orderItems'>, availableStock: GatingReads['availableStock']) {
  return order.orderItems.filter((line) => {
    if (!line.inventoryId || (line.reservationId && !line.outOfStock)) return false;
    const stock = availableStock(line.inventoryId);
    return stock !== undefined && line.quantity > stock;
  });
}

const blockedBy: ((order: GatedOrder, reads: GatingReads) => boolean)[] = [
  (order, reads) => !order.buyerId || !order.warehouseId || reads.openDeskFound === false,
  (order, reads) => {
    if (!order.shippingMethodId) return true;
    if (order.shippingMethod === inStoreShippingKind) return linesShortOfStock(order, reads.availableStock).length > 0;
    return !order.shippingAddress?.postalCode?.trim();
  },
  (order) => order.orderItems.length + order.looseOrderItems.length + order.reservationOrderItems.length === 0,
  // The walk-in client must pay in full; a registered client may owe the rest.
  (order) => order.buyerIsDefault && toCents(order.currentRemainingAmount) > 0,
];

export function nextStepDisabled(step: number, order: GatedOrder, reads: GatingReads): boolean {
  return blockedBy.slice(0, step + 1).some((blocked) => blocked(order, reads));
}

/** "Crear orden" waits while the order is sent and, when invoicing, for every fiscal datum. */
export function createOrderDisabled(order: Pick<OrderData, 'isLoading' | 'generateInvoice' | 'buyerTaxInfo'>): boolean {
  return order.isLoading || (order.generateInvoice && invoiceDataMissing(order.buyerTaxInfo, { withNameAndAddress: true }));
}
