// The bookings an order charged, from the BFF reservations list.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useRestList } from '../rest-list';

export type OrderReservation = {
  id: string;
  orderId?: string | null;
  serviceName?: string | null;
  reservableItemName?: string | null;
  startReservation?: string | null;
  price?: number | string | null;
  initialPayment?: number | string | null;
  reservations_service?: { id?: string; name?: string | null } | null;
  reservations_reservable_item?: { id?: string; name?: string | null } | null;
};

export function useOrderReservations(orderId: string, { enabled = true }: { enabled?: boolean } = {}) {
  return useRestList<OrderReservation>({
    queryKey: queryKeys.reservations,
    url: '/api/v1/reservations',
    operators: whereBoth('orderId', '_eq', '$orderId', orderId, 'String'),
    enabled,
    uniqueQuery: ['order', orderId],
    hasPagination: false,
  });
}

/** The reservations by id, as the order's document looks them up. */
export function reservationsById(rows: readonly OrderReservation[]): Map<string, OrderReservation> {
  return new Map(rows.map((row) => [row.id, row]));
}
