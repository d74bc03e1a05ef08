// The road of a B2B order, which the buyer's and the seller's screens both
// draw as its "Timeline": a rejected or cancelled order ends right after
// "Creado", any other goes from creation to completion. Each step carries its
// stamp as the order holds it; each screen decides how a missing one looks.

export type OrderStamps = {
  status: string;
  createdAt?: string | null;
  approvedAt?: string | null;
  shippedAt?: string | null;
  deliveredAt?: string | null;
  completedAt?: string | null;
  rejectedAt?: string | null;
  cancelledAt?: string | null;
};

type Stamp = Exclude<keyof OrderStamps, 'status'>;

const road: [string, Stamp][] = [
  ['Creado', 'createdAt'],
  ['Aprobado', 'approvedAt'],
  ['Enviado', 'shippedAt'],
  ['Entregado', 'deliveredAt'],
  ['Completado', 'completedAt'],
];

export function orderRoad(order: OrderStamps): { label: string; at: string | null | undefined }[] {
  const steps: [string, Stamp][] =
    order.status === 'rejected' ? [road[0], ['Rechazado', 'rejectedAt']] : order.status === 'cancelled' ? [road[0], ['Cancelado', 'cancelledAt']] : road;
  return steps.map(([label, stamp]) => ({ label, at: order[stamp] }));
}
