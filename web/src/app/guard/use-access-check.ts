import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { openSettingsStore } from '@/platform/settings-store';
import { useAuthStore, useUser, type User } from '@/services/session/auth-store';
import { decideAccess, type Right } from '../access/access-rights';
import { useAccess } from '../access/use-access';
import { loginPath } from '../destinations/destinations';
import { fetchCurrentUser } from '@/services/session/fetch-user';

export type AccessCheck = { checking: boolean; allowed: boolean };

/** What a decision rests on: who, in which business, with which rights. */
function rightsOf(user: User | null): string {
  return user ? JSON.stringify([user.id, user.businessId, user.type, user.paths ?? [], user.assignedWarehouses ?? []]) : '';
}

/**
 * Decides whether the signed-in user may see a route asking for `right` on
 * `key`: no token goes to the sign-in screen, a missing user record is
 * fetched once, then the rights decide. Runs again whenever the user, the
 * rights or the route's rule change. A run that has been superseded (a newer
 * run, an unmount, React's development double effects) neither navigates nor
 * records anything, so it can never sign out a user another run let in.
 *
 * Once a check has found the token for these very rights, a navigation is
 * decided at once, during the render, from the rights already read: the
 * screen a user comes back to draws from its cached data in one go instead of
 * after a spinner and a round trip to the settings store. The check still runs
 * on that navigation and still sends a user whose token is gone to the
 * sign-in screen; every way a token is deleted (sign-out, a refused renewal)
 * also ends the session, and so the rights, which puts the spinner back.
 */
export function useAccessCheck(key: string, right: Right): AccessCheck {
  const user = useUser();
  const access = useAccess(key);
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;
  const rule = `${key}|${right}`;
  // The rights the last finished check found a token for.
  const [checkedRights, setCheckedRights] = useState<string | null>(null);

  useEffect(() => {
    let cancelled = false;
    const run = async () => {
      // Without the store nothing can be decided: the spinner stays.
      const store = await openSettingsStore();
      try {
        const token = await store.get<unknown>('token');
        if (cancelled) return;
        if (typeof token !== 'string' || token === '') {
          navigateRef.current(loginPath, { replace: true });
          return;
        }
        if (!user) {
          const fresh = await fetchCurrentUser();
          if (cancelled) return;
          await store.set('user', fresh);
          // The rights so far came from no user; the new user runs the check again.
          useAuthStore.getState().loginSuccess(fresh);
          return;
        }
        setCheckedRights(rightsOf(user));
        useAuthStore.getState().finishLogin();
      } catch (error) {
        if (cancelled) return;
        console.error('Error checking access:', error);
        navigateRef.current(loginPath, { replace: true });
      }
    };
    run().catch((error: unknown) => {
      if (!cancelled) console.error('Error opening the settings store:', error);
    });
    return () => {
      cancelled = true;
    };
  }, [user, access, rule, right]);

  // A decision counts only for the rights a check was made for, so a screen
  // never renders on the strength of another user's or other rights; a new
  // record of the same user with the same rights (after saving the business)
  // keeps the screen, and where its user was, while the check runs again.
  return decisionFor(checkedRights, rightsOf(user), decideAccess(access, right));
}

/**
 * What the guard shows: the decision taken now from the rights, once a check
 * has found the token for those same rights; until then, the spinner.
 */
export function decisionFor(checkedRights: string | null, rights: string, allowed: boolean): AccessCheck {
  const decided = rights !== '' && checkedRights === rights;
  return { checking: !decided, allowed: decided && allowed };
}
