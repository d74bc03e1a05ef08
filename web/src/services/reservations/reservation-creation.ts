// What the "Crear reserva" form reads and sends: the services offered, the
// resources, and the booking itself.

import { useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { BffClient } from '../bff-client';
import { whereBoth } from '../graphql/query-params';
import { useReservableItems, useReservationServices } from './reservables';
import { reservationsUrl } from './use-reservations';

/** The enabled services, in id order, and every resource they may name. */
export function useBookableServices() {
  const services = useReservationServices({ operators: [...whereBoth('isEnabled', '_eq', '$isEnabled', true, 'Boolean'), ...whereBoth('isRemoved', '_eq', '$isRemoved', false, 'Boolean')], uniqueQuery: ['reservation-form'] });
  const resources = useReservableItems({ uniqueQuery: ['reservation-form'] });
  const offered = useMemo(() => [...services.items].filter((service) => service.isEnabled && !service.isRemoved).sort((a, b) => a.id.localeCompare(b.id)), [services.items]);
  return { query: services.query, offered, resources: resources.items };
}

/** Books a reservation, then reads the reservations and the free slots again. */
export function useCreateReservation() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  return async (body: Record<string, unknown>) => {
    await BffClient.post({ url: reservationsUrl, body }, navigate);
    await queryClient.invalidateQueries({ queryKey: [queryKeys.reservations] });
    // The slot just taken must not be offered again.
    await queryClient.invalidateQueries({ queryKey: [queryKeys.availableSlots] });
  };
}
