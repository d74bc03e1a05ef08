// The BFF lists of bookable resources and their weekly availability slots,
// shared by the reservation screens and the users page.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useRestList } from '../rest-list';

export type ReservableItem = {
  id: string;
  name: string;
  commission?: number | null;
  customAtribute?: Record<string, string> | null;
  linkedEmployeeId?: string | null;
  /** Older records name the employee here. */
  employeeId?: string | null;
  warehouseId: string;
  isEnabled: boolean;
  isRemoved?: boolean;
};

export type AvailabilitySlot = {
  id: string;
  dayOfWeek: number;
  startTime: string;
  endTime: string;
  isEnabled: boolean;
  reservableItemId?: string | null;
};

/** The employee a resource stands for. */
export const linkedEmployeeOf = (item: ReservableItem) => item.linkedEmployeeId ?? item.employeeId ?? null;

export function useReservableItems({ linkedEmployeeId, enabled = true }: { linkedEmployeeId?: string; enabled?: boolean } = {}) {
  return useRestList<ReservableItem>({
    queryKey: queryKeys.reservables,
    url: '/api/v1/reservations/reservable-items',
    operators: linkedEmployeeId ? whereBoth('linkedEmployeeId', '_eq', '$linkedEmployeeId', linkedEmployeeId, 'String') : [],
    enabled,
    uniqueQuery: linkedEmployeeId ? [linkedEmployeeId] : [],
    hasPagination: false,
  });
}

export function useAvailabilitySlots({ reservableItemId, enabled = true }: { reservableItemId?: string; enabled?: boolean } = {}) {
  return useRestList<AvailabilitySlot>({
    queryKey: queryKeys.availabilitySlots,
    url: '/api/v1/reservations/availability-slots',
    operators: reservableItemId ? whereBoth('reservableItemId', '_eq', '$reservableItemId', reservableItemId, 'String') : [],
    enabled: enabled && Boolean(reservableItemId),
    uniqueQuery: reservableItemId ? [reservableItemId] : [],
    hasPagination: false,
  });
}
