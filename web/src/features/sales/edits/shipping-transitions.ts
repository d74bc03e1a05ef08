// Where an order's delivery may go next: forward only, and a cancelled or
// returned order goes nowhere.

export type ShippingStatus = 'pending' | 'shipped' | 'delivered' | 'returned' | 'cancelled';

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
