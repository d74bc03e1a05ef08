// The BFF reservations list, as every screen that shows reservations reads
// it. Each item is checked against the list's shape (one that does not
// match fails the whole list rather than showing half a reservation), and
// gets its service and resource as records even when the list only named them.

import { z } from 'zod';
import { toLocalIsoString } from '@/lib/format/dates';
import { queryKeys } from '@/lib/query-keys';
import type { Operator } from '../graphql/query-params';
import { useRestList, type RestList } from '../rest-list';

export type ReservationStatus = 'requested' | 'confirmed' | 'on-going' | 'delivered' | 'completed' | 'canceled';

type RelatedRecord = { id: string; name?: string; [field: string]: unknown };
type Amount = string | number;

/** A reservation as the list gives it, its service and resource always as records. */
export type Reservation = {
  id: string;
  status: string;
  channel?: string | null;
  startReservation: string;
  endReservation: string;
  serviceId: string;
  serviceName?: string;
  reservableItemId: string;
  reservableItemName?: string;
  warehouseId: string;
  buyerId?: string;
  buyerName?: string;
  price: Amount;
  createdAt?: string;
  initialPayment?: Amount | null;
  remainingAmount?: Amount | null;
  orderId?: string | null;
  buyer?: Record<string, unknown> | null;
  reservations_service: RelatedRecord;
  reservations_reservable_item: RelatedRecord;
  /** Fields of the detail record, as the back office sends them. */
  [field: string]: unknown;
};

const amount = z.union([z.string(), z.number()]);
const related = z.object({ id: z.string(), name: z.string().optional() }).catchall(z.unknown());

const listItem = z
  .object({
    id: z.string(),
    status: z.string(),
    channel: z.string().nullish(),
    startReservation: z.string(),
    endReservation: z.string(),
    serviceId: z.string(),
    serviceName: z.string().optional(),
    reservableItemId: z.string(),
    reservableItemName: z.string().optional(),
    warehouseId: z.string(),
    buyerId: z.string().optional(),
    buyerName: z.string().optional(),
    price: amount,
    createdAt: z.string().optional(),
    initialPayment: amount.nullish(),
    remainingAmount: amount.nullish(),
    orderId: z.string().nullish(),
    buyer: z.record(z.string(), z.unknown()).nullish(),
    reservations_service: related.nullish(),
    reservations_reservable_item: related.nullish(),
  })
  .catchall(z.unknown());

/** Throws when the item does not have the list's shape. */
export function normaliseReservation(raw: unknown): Reservation {
  const item = listItem.parse(raw);
  return {
    ...item,
    reservations_service: item.reservations_service ?? { id: item.serviceId, name: item.serviceName },
    reservations_reservable_item: item.reservations_reservable_item ?? { id: item.reservableItemId, name: item.reservableItemName },
  };
}

export const reservationsUrl = '/api/v1/reservations';

export function useReservations({
  operators = [],
  enabled = true,
  uniqueQuery = [],
  hasPagination = true,
  keepPrevious,
}: { operators?: readonly Operator[]; enabled?: boolean; uniqueQuery?: readonly unknown[]; hasPagination?: boolean; keepPrevious?: boolean } = {}): RestList<Reservation> {
  return useRestList<Reservation>({
    queryKey: queryKeys.reservations,
    url: reservationsUrl,
    operators,
    enabled,
    uniqueQuery,
    hasPagination,
    itemSchema: { parse: normaliseReservation },
    keepPrevious,
  });
}

/**
 * The reservations that start within `[start, end)`, as a list condition: the
 * list's own range filter on the start ("startReservationFrom" and
 * "startReservationTo", wall times as they were booked). A reservation starts
 * and ends on one day, so its start places it.
 */
export function startingWithin(start: Date, end: Date): Operator {
  const last = new Date(end.getTime() - 1000);
  return { operator: 'customWhere', fieldName: 'startReservation', variableValue: `_gte: ${JSON.stringify(wallTime(start))}, _lte: ${JSON.stringify(wallTime(last))}` };
}

const wallTime = (date: Date) => toLocalIsoString(date).slice(0, 19);
