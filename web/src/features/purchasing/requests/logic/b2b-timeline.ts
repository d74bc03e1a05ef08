// The "Timeline" of a B2B order: a rejected or cancelled order shows where it
// ended, any other the road from creation to completion, each step marked and
// dated once it happened.

import type { B2BOrder } from '@/services/purchasing/purchase-records';

export type TimelineStep = { label: string; at: string | null };

type Stamp = 'createdAt' | 'approvedAt' | 'shippedAt' | 'deliveredAt' | 'completedAt' | 'rejectedAt' | 'cancelledAt';

const road: [string, Stamp][] = [
  ['Creado', 'createdAt'],
  ['Aprobado', 'approvedAt'],
  ['Enviado', 'shippedAt'],
  ['Entregado', 'deliveredAt'],
  ['Completado', 'completedAt'],
];

export function b2bTimeline(order: B2BOrder): TimelineStep[] {
  const steps: [string, Stamp][] =
    order.status === 'rejected' ? [road[0], ['Rechazado', 'rejectedAt']] : order.status === 'cancelled' ? [road[0], ['Cancelado', 'cancelledAt']] : road;
  return steps.map(([label, stamp]) => ({ label, at: order[stamp] || null }));
}
