// The "Timeline" of a B2B order as the buyer sees it: the order's road, each
// step dated once it happened.

import { orderRoad } from '@/domain/b2b/order-road';
import type { B2BOrder } from '@/domain/purchasing/purchase-records';

export type TimelineStep = { label: string; at: string | null };

export function b2bTimeline(order: B2BOrder): TimelineStep[] {
  return orderRoad(order).map(({ label, at }) => ({ label, at: at || null }));
}
