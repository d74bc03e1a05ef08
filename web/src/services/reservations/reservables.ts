// The BFF reads of the reservation master data: bookable resources, the
// services booked on them, each resource's weekly slots and dated
// exceptions, and the free slots of a day. Every list item is checked
// against its shape where it is read: one that does not match fails the
// whole list rather than showing half a record.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { z } from 'zod';
import { availabilitySlotSchema, type AvailabilitySlot } from '@/domain/reservations/availability-slot';
import { readFreeSlot, type FreeSlot } from '@/domain/reservations/time-spans';
import { queryKeys } from '@/lib/query-keys';
import { BffClient } from '../bff-client';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useRestList } from '../rest-list';
import { useBusinessId } from '../session/auth-store';
import { normaliseReservation, reservationsUrl, type Reservation } from './use-reservations';

const amount = z.union([z.string(), z.number()]);
const shop = z.object({ id: z.string(), name: z.string().optional() }).catchall(z.unknown());

const reservableSchema = z
  .object({
    id: z.string(),
    name: z.string(),
    description: z.string().nullish(),
    commission: z.number().nullish(),
    defaultCommission: z.number().nullish(),
    customAtribute: z.record(z.string(), z.string()).nullish(),
    category: z.string().nullish(),
    maxConcurrent: z.number().nullish(),
    linkedEmployeeId: z.string().nullish(),
    employeeId: z.string().nullish(),
    isEnabled: z.boolean(),
    isRemoved: z.boolean().optional(),
    warehouseId: z.string(),
    employee: z.object({ id: z.string(), name: z.string().nullish(), lastName: z.string().nullish() }).catchall(z.unknown()).nullish(),
    rel_warehouse: shop.nullish(),
    employeeName: z.string().nullish(),
    employeeLastName: z.string().nullish(),
    createdAt: z.string().optional(),
  })
  .catchall(z.unknown());

export type ReservableItem = z.infer<typeof reservableSchema>;

const reservableEntrySchema = z
  .object({
    reservableId: z.string().nullish(),
    commission: z.union([z.number(), z.string()]).nullish(),
    reservable: reservableSchema.partial().catchall(z.unknown()).nullish(),
  })
  .catchall(z.unknown());

const serviceShape = z.object({
    id: z.string(),
    name: z.string(),
    description: z.string().nullish(),
    price: amount,
    baseCost: amount.nullish(),
    serviceDuration: amount,
    bufferTime: amount.nullish(),
    hasInitialPayment: z.boolean(),
    initialPayment: amount.nullish(),
    isEnabled: z.boolean(),
    isRemoved: z.boolean().optional(),
    warehouseId: z.string().nullish(),
    cancellationPolicyId: z.string().nullish(),
    type: z.string().nullish(),
    reservablesInfo: z.array(reservableEntrySchema).nullish(),
    rel_warehouse: shop.nullish(),
    createdAt: z.string().optional(),
});
const serviceSchema = serviceShape.catchall(z.unknown());

type ServiceRecord = z.infer<typeof serviceShape>;
export type ReservableEntry = { reservableId: string; commission?: number | string | null; reservable?: Partial<ReservableItem> | null };
export type ReservationService = Omit<ServiceRecord, 'reservablesInfo'> & { reservablesInfo: ReservableEntry[] };

/** A service with each resource entry named by `reservableId`, else by its record's id. */
export function normaliseService(raw: unknown): ReservationService {
  const service = serviceSchema.parse(raw);
  const entries = (service.reservablesInfo ?? []).flatMap((entry) => {
    const reservableId = entry.reservableId ?? entry.reservable?.id;
    return reservableId ? [{ ...entry, reservableId }] : [];
  });
  return { ...(service as ServiceRecord), reservablesInfo: entries as ReservableEntry[] };
}

const exceptionSchema = z
  .object({
    id: z.string(),
    date: z.string(),
    type: z.string(),
    startTime: z.string().nullish(),
    endTime: z.string().nullish(),
    maxConcurrent: z.number().nullish(),
    reason: z.string().nullish(),
    isAvailable: z.boolean().optional(),
    serviceId: z.string().nullish(),
    reservableItemId: z.string().nullish(),
  })
  .catchall(z.unknown());

export type AvailabilityException = z.infer<typeof exceptionSchema>;

export const reservationPaths = {
  reservables: '/api/v1/reservations/reservable-items',
  services: '/api/v1/reservations/services',
  slots: '/api/v1/reservations/availability-slots',
  exceptions: '/api/v1/reservations/availability-exceptions',
  availableSlots: '/api/v1/reservations/available-slots',
  bookings: '/api/v1/reservations/bookings',
  cancellationPolicies: '/api/v1/reservations/cancellation-policies',
};

export type ReservationListArgs = { operators?: readonly Operator[]; enabled?: boolean; uniqueQuery?: readonly unknown[]; hasPagination?: boolean };

/** The employee a resource stands for. */
export const linkedEmployeeOf = (item: Pick<ReservableItem, 'linkedEmployeeId' | 'employeeId'>) => item.linkedEmployeeId ?? item.employeeId ?? null;

/** A resource's shown name: its own, else its employee's. */
export function reservableName(item: Partial<Pick<ReservableItem, 'name' | 'employee' | 'employeeName' | 'employeeLastName'>>): string {
  if (item.name) return item.name;
  const name = [item.employee?.name ?? item.employeeName, item.employee?.lastName ?? item.employeeLastName].filter(Boolean).join(' ');
  return name || 'Sin nombre';
}

export function useReservableItems({ linkedEmployeeId, operators = [], enabled = true, uniqueQuery = [], hasPagination = false }: ReservationListArgs & { linkedEmployeeId?: string } = {}) {
  return useRestList<ReservableItem>({
    queryKey: queryKeys.reservables,
    url: reservationPaths.reservables,
    operators: linkedEmployeeId ? [...operators, ...whereBoth('linkedEmployeeId', '_eq', '$linkedEmployeeId', linkedEmployeeId, 'String')] : operators,
    enabled,
    uniqueQuery: linkedEmployeeId ? [...uniqueQuery, linkedEmployeeId] : uniqueQuery,
    hasPagination,
    itemSchema: reservableSchema,
  });
}

export function useReservationServices({ operators = [], enabled = true, uniqueQuery = [], hasPagination = false }: ReservationListArgs = {}) {
  return useRestList<ReservationService>({
    queryKey: queryKeys.services,
    url: reservationPaths.services,
    operators,
    enabled,
    uniqueQuery,
    hasPagination,
    itemSchema: { parse: normaliseService },
  });
}

/** A resource's weekly slots (all of them, by day) when `reservableItemId` is given. */
export function useAvailabilitySlots({ reservableItemId, operators = [], enabled = true, uniqueQuery = [], hasPagination = false }: ReservationListArgs & { reservableItemId?: string } = {}) {
  const own: Operator[] = reservableItemId ? [...whereBoth('reservableItemId', '_eq', '$reservableItemId', reservableItemId, 'String'), { operator: 'order_by', fieldName: 'dayOfWeek', value: 'asc' }] : [];
  return useRestList<AvailabilitySlot>({
    queryKey: queryKeys.availabilitySlots,
    url: reservationPaths.slots,
    operators: [...operators, ...own],
    enabled: enabled && (Boolean(reservableItemId) || operators.length > 0),
    uniqueQuery: reservableItemId ? [...uniqueQuery, reservableItemId] : uniqueQuery,
    hasPagination,
    itemSchema: availabilitySlotSchema,
  });
}

export function useAvailabilityExceptions({ reservableItemId, operators = [], enabled = true, uniqueQuery = [], hasPagination = false }: ReservationListArgs & { reservableItemId?: string } = {}) {
  const own: Operator[] = reservableItemId ? [...whereBoth('reservableItemId', '_eq', '$reservableItemId', reservableItemId, 'String'), { operator: 'order_by', fieldName: 'date', value: 'asc' }] : [];
  return useRestList<AvailabilityException>({
    queryKey: queryKeys.availabilityExceptions,
    url: reservationPaths.exceptions,
    operators: [...operators, ...own],
    enabled: enabled && (Boolean(reservableItemId) || operators.length > 0),
    uniqueQuery: reservableItemId ? [...uniqueQuery, reservableItemId] : uniqueQuery,
    hasPagination,
    itemSchema: exceptionSchema,
  });
}

/** The free slots of a service on a resource on a day ("YYYY-MM-DD"); asked only when all three are set. */
export function useAvailableSlots(serviceId: string | undefined, reservableItemId: string | undefined, date: string | undefined) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return useQuery({
    queryKey: [queryKeys.availableSlots, serviceId, reservableItemId, date, businessId],
    enabled: Boolean(serviceId && reservableItemId && date),
    staleTime: 30_000,
    queryFn: async (): Promise<FreeSlot[]> => {
      const answer = await BffClient.get<unknown>({ url: reservationPaths.availableSlots, params: { serviceId, reservableItemId, date } }, navigate);
      const list = Array.isArray(answer) ? answer : (answer as { data?: unknown })?.data;
      if (!Array.isArray(list)) throw new Error('La respuesta de horarios no es una lista');
      return list.map(readFreeSlot).filter((slot): slot is FreeSlot => slot !== null);
    },
  });
}

/** One reservation's detail record. */
export function useReservation(id: string | undefined) {
  const navigate = useNavigate();
  return useQuery({
    queryKey: [queryKeys.reservations, 'detail', id],
    enabled: Boolean(id),
    staleTime: 30_000,
    queryFn: async (): Promise<Reservation> => {
      const answer = await BffClient.get<unknown>({ url: `${reservationsUrl}/${encodeURIComponent(id ?? '')}` }, navigate);
      const record = answer && typeof answer === 'object' && 'data' in answer && (answer as { data?: unknown }).data && !('id' in answer) ? (answer as { data: unknown }).data : answer;
      return normaliseReservation(record);
    },
  });
}
