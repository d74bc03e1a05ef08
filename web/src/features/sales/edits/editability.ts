// What an order still lets the seller change, and where its delivery may go
// next. A delivered or cancelled order is closed; lines change only before
// the goods leave the shop.

export type ShippingStatus = 'pending' | 'shipped' | 'delivered' | 'returned' | 'cancelled';

export type EditableOrderState = { status?: string | null; shippingStatus?: string | null };

export type OrderEditability = {
  /** Price list, general discount, delivery method, address and status. */
  editable: boolean;
  /** Add, change and remove lines. */
  linesEditable: boolean;
};

export function orderEditability(order: EditableOrderState): OrderEditability {
  const editable = order.status !== 'cancelled' && order.shippingStatus !== 'delivered' && order.shippingStatus !== 'cancelled';
  return { editable, linesEditable: editable && order.shippingStatus === 'pending' };
}

export const shippingStatusLabels: Record<ShippingStatus, string> = {
  pending: 'Pendiente',
  shipped: 'En tránsito',
  delivered: 'Entregado',
  returned: 'Devuelto',
  cancelled: 'Cancelado',
};

const transitions: Record<ShippingStatus, ShippingStatus[]> = {
  pending: ['shipped', 'delivered'],
  shipped: ['delivered', 'returned'],
  delivered: ['returned'],
  cancelled: [],
  returned: [],
};

/** The delivery states an order may move to from `from`; an unknown state goes nowhere. */
export function allowedShippingStatuses(from: string | null | undefined): { value: ShippingStatus; label: string }[] {
  return (transitions[from as ShippingStatus] ?? []).map((value) => ({ value, label: shippingStatusLabels[value] }));
}
