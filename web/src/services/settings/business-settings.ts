// The business's own settings: its data and the overselling switch.

import { coreApiClient, unlessFailure } from '../core-api-client';

export async function updateBusiness(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put('/people/business/update', body)).data);
}

/** The back office flips the switch itself: the call carries no value. */
export async function toggleOverselling(businessId: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(`/people/business/${encodeURIComponent(businessId)}/overselling`)).data);
}
