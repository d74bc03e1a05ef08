// What can be done with an order from its detail. Editing stops once the goods
// are delivered; lines change only before they leave the shop.

import type { SalesOrder } from '@/services/sales/sales-order';

export type OrderActions = {
  canCancel: boolean;
  canReturn: boolean;
  editList: boolean;
  editDiscount: boolean;
  editDelivery: boolean;
  editLines: boolean;
};

export function orderActions(order: Pick<SalesOrder, 'status' | 'shippingStatus'>): OrderActions {
  const cancelled = order.status === 'cancelled';
  const editable = !cancelled && order.shippingStatus !== 'delivered';
  return {
    canCancel: !cancelled,
    canReturn: !cancelled && order.shippingStatus === 'delivered',
    editList: editable,
    editDiscount: editable,
    editDelivery: editable,
    editLines: editable && order.shippingStatus === 'pending',
  };
}

/** "Generar factura": not invoiced yet, its shop is a point of sale and the business has an address. */
export function canInvoiceOrder(
  order: Pick<SalesOrder, 'invoicePath' | 'warehouseId'>,
  business: { pointsOfSale?: readonly { warehouseId: string }[] | null; address?: unknown } | null | undefined,
): boolean {
  if (order.invoicePath || !business?.address) return false;
  return (business.pointsOfSale ?? []).some((point) => point.warehouseId === order.warehouseId);
}
