// The reservation screens' writes through the BFF: a resource, service,
// schedule slot or availability exception saved (edited when it has an id,
// made when not), a booking page and a cancellation policy made, and a
// reservation's status steps. Each passes the router's navigation on, so a
// refused token takes the shared renewal.

import type { Navigate } from '@/platform/invoke-command';
import { BffClient } from '../bff-client';
import { reservationPaths } from './reservables';
import { reservationsUrl } from './use-reservations';

export type SavedRecord = 'reservables' | 'services' | 'slots' | 'exceptions';

export function saveReservationRecord(record: SavedRecord, id: string | undefined, body: unknown, navigate: Navigate): Promise<unknown> {
  const root = reservationPaths[record];
  return id ? BffClient.put({ url: `${root}/${encodeURIComponent(id)}`, body }, navigate) : BffClient.post({ url: root, body }, navigate);
}

export type BookingPageBody = { warehouseId: string; name: string; endpoint: string; services: string[] };

export function createBookingPage(body: BookingPageBody, navigate: Navigate): Promise<unknown> {
  return BffClient.post({ url: reservationPaths.bookings, body }, navigate);
}

export function createCancellationPolicy(body: unknown, navigate: Navigate): Promise<unknown> {
  return BffClient.post({ url: reservationPaths.cancellationPolicies, body }, navigate);
}

export type ReservationStep = { method: 'post' | 'put'; path: string };

/** A status step ("confirm", "on-going", "complete") carries no body at all: not even {}. */
export function stepReservation(reservationId: string, { method, path }: ReservationStep, navigate: Navigate): Promise<unknown> {
  const url = `${reservationsUrl}/${encodeURIComponent(reservationId)}/${path}`;
  return method === 'put' ? BffClient.put({ url, withoutBody: true }, navigate) : BffClient.post({ url, withoutBody: true }, navigate);
}
