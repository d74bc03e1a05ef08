// The reservation forms' writes through the BFF: a service made or edited, a
// booking page and a cancellation policy made. Each passes the router's
// navigation on, so a refused token takes the shared renewal.

import type { Navigate } from '@/platform/invoke-command';
import { BffClient } from '../bff-client';
import { reservationPaths } from './reservables';

export type BookingPageBody = { warehouseId: string; name: string; endpoint: string; services: string[] };

export function createService(body: unknown, navigate: Navigate): Promise<unknown> {
  return BffClient.post({ url: reservationPaths.services, body }, navigate);
}

export function editService(id: string, body: unknown, navigate: Navigate): Promise<unknown> {
  return BffClient.put({ url: `${reservationPaths.services}/${encodeURIComponent(id)}`, body }, navigate);
}

export function createBookingPage(body: BookingPageBody, navigate: Navigate): Promise<unknown> {
  return BffClient.post({ url: reservationPaths.bookings, body }, navigate);
}

export function createCancellationPolicy(body: unknown, navigate: Navigate): Promise<unknown> {
  return BffClient.post({ url: reservationPaths.cancellationPolicies, body }, navigate);
}
