// Where a session that cannot be renewed sends the user when the call that
// found out came without the router's navigation (a job's status poll, a
// client outside a screen): a full load of the sign-in page.

import { destinations } from '@/lib/destinations';

export const signInPage = { load: (path: string = destinations.login.href()) => window.location.assign(path) };

// The sign-in's own steps: a 401 there is a refused password or code, not an expired session.
const signInMarkers = ['/auth/local/signin', '/auth/verifycode', '/auth/business', '/login', '/signin'];

/** True for a sign-in step, which never takes the renewal. */
export function isSignInRequest(url: string): boolean {
  return signInMarkers.some((marker) => url.includes(marker));
}
