// Paying employees' commissions on reservations from a shop's open desk.

import { coreApiClient, unlessFailure } from '../core-api-client';

export async function payCommissionAdvance(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/people/commission-advance', body)).data);
}
