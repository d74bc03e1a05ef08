// The signed-in user's record from the BFF. Callers that ask while a fetch is
// under way share it: React runs effects twice in development, and two
// fetches racing to write the same record help nobody.

import { BffClient } from '../bff-client';
import { openSettingsStore } from '@/platform/settings-store';
import { useAuthStore, type User } from './auth-store';

export const currentUserPath = '/api/v1/auth/me';

let pending: Promise<User> | undefined;

async function fetchUser(): Promise<User> {
  // A refused token takes the shared renewal like every call; a renewal that
  // cannot be had signs out, and the guard goes to the sign-in screen itself.
  const answer = await BffClient.get<{ user?: User } | null>({ url: currentUserPath });
  const user = answer?.user;
  if (!user || typeof user !== 'object') throw new Error('the answer carries no user record');
  return user;
}

export function fetchCurrentUser(): Promise<User> {
  pending ??= fetchUser().finally(() => {
    pending = undefined;
  });
  return pending;
}

/**
 * Reloads the signed-in user after a change of the profile, the business or
 * an integration: into the settings key "user" and the sign-in state.
 */
export async function refreshSignedInUser(): Promise<User> {
  const user = await fetchCurrentUser();
  const store = await openSettingsStore();
  await store.set('user', user);
  // The route guard checks again (unmounting the screen meanwhile) for every new
  // user record; an unchanged record must not cost a screen its state, such as
  // an open wizard.
  if (JSON.stringify(useAuthStore.getState().user) !== JSON.stringify(user)) useAuthStore.getState().loginSuccess(user);
  return user;
}
