import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { openSettingsStore } from '@/platform/settings-store';
import { useAuthStore, useUser, type User } from '@/services/session/auth-store';
import { decideAccess } from '../access/access-rights';
import type { Right } from '@/lib/destinations';
import { useAccess } from '../access/use-access';
import { loginPath } from '@/lib/destinations';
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
 */
export function useAccessCheck(key: string, right: Right): AccessCheck {
  const user = useUser();
  const access = useAccess(key);
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;
  const rule = `${key}|${right}`;
  const [decision, setDecision] = useState<{ rule: string; rights: string; allowed: boolean } | null>(null);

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
        setDecision({ rule, rights: rightsOf(user), allowed: decideAccess(access, right) });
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

  // A decision counts only for the rule and the rights it was made for, so a
  // screen never renders on the strength of the previous route's rights; a new
  // record of the same user with the same rights (after saving the business)
  // keeps the screen, and where its user was, while the check runs again.
  const current = decision !== null && decision.rule === rule && user !== null && decision.rights === rightsOf(user);
  return { checking: !current, allowed: current && decision.allowed };
}
