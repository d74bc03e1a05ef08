// Whether the signed-in user may open a destination: the rights its route
// asks for, as the guard decides them. Offers on the screens (quick actions,
// the start checklist) show only what this allows.

import { useCallback } from 'react';
import type { User } from '@/services/session/auth-store';
import { useUser } from '@/services/session/auth-store';
import { matchRule } from '../destinations/match-rule';
import { accessFor, decideAccess } from './access-rights';

export function mayOpen(user: User | null | undefined, path: string): boolean {
  const row = matchRule(path.split(/[?#]/)[0]);
  return row.path !== '*' && decideAccess(accessFor(user, row.key), row.right);
}

export function useMayOpen(): (path: string) => boolean {
  const user = useUser();
  return useCallback((path: string) => mayOpen(user, path), [user]);
}
