// The reservation screens' writes through the BFF: a resource, service,
// schedule slot or availability exception saved (edited when it has an id,
// made when not) or deleted, a resource or service switched on or off, a booking page and a cancellation policy made, and a
// reservation's status steps. Each passes the router's navigation on, so a
// refused token takes the shared renewal.

import type { Navigate } from '@/platform/invoke-command';
import { BffClient } from '../bff-client';
import { reservationPaths } from './reservables';
import { reservationsUrl } from './use-reservations';

export type SavedRecord = 'reservables' | 'services' | 'slots' | 'exceptions';

export function saveReservationRecord(record: SavedRecord, id: string | undefined, body: unknown, navigate: Navigate): Promise<unknown> {
  return id ? BffClient.put({ url: recordUrl(record, id), body }, navigate) : BffClient.post({ url: reservationPaths[record], body }, navigate);
}

const recordUrl = (record: SavedRecord, id: string) => `${reservationPaths[record]}/${encodeURIComponent(id)}`;

export function deleteReservationRecord(record: SavedRecord, id: string, navigate: Navigate): Promise<unknown> {
  return BffClient.delete({ url: recordUrl(record, id) }, navigate);
}

export function setReservationRecordEnabled(record: 'reservables' | 'services', id: string, isEnabled: boolean, navigate: Navigate): Promise<unknown> {
  return BffClient.put({ url: recordUrl(record, id), body: { isEnabled } }, navigate);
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
