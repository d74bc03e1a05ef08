// The core service's client writes. Bodies go straight from the form to the
// call: the password is never put in a store, the query cache or a log.

import { coreApiClient, unlessFailure } from '../core-api-client';
import { uploadFile } from '../catalog/image-upload';
import { creationRequest, editBody, type ClientFormValues } from './client-form';
import type { BuyerType } from './buyer';

async function avatarPath(avatar: ClientFormValues['avatar']): Promise<string | null> {
  if (avatar instanceof File) return uploadFile(avatar, { type: 'buyer' });
  return typeof avatar === 'string' && avatar ? avatar : null;
}

export async function createClient(values: ClientFormValues, businessId: string): Promise<unknown> {
  const { path, body } = creationRequest(values, businessId, await avatarPath(values.avatar));
  const { data } = await coreApiClient.post(path, body);
  return unlessFailure(data);
}

export async function editClient(id: string, values: ClientFormValues, storedAvatar: string | null): Promise<unknown> {
  const changed = values.avatar !== storedAvatar;
  const path = changed ? await avatarPath(values.avatar) : storedAvatar;
  const { data } = await coreApiClient.patch(`/people/buyers/${encodeURIComponent(id)}`, editBody(values, { changed, path }));
  return unlessFailure(data);
}

/** The back office flips the client's active state in the business. */
export async function toggleClient(id: string, businessId: string): Promise<unknown> {
  const { data } = await coreApiClient.put(`/people/buyers/${encodeURIComponent(id)}`, { businessId });
  return unlessFailure(data);
}

export type InitialDebtBody = {
  buyerId: string;
  buyerType: BuyerType;
  amount: string;
  observations?: { message: string; createdAt: string; createdByName: string; createdBy: string };
};

export async function addInitialDebt(body: InitialDebtBody): Promise<unknown> {
  const { data } = await coreApiClient.post('/collection/initial-debt', body);
  return unlessFailure(data);
}
