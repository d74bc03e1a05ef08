// The signed-in user's own profile (names, e-mail, avatar, password).

import { coreApiClient, unlessFailure } from '../core-api-client';

export async function updateProfile(userId: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(`/auth/update/${encodeURIComponent(userId)}`, body)).data);
}
