import { useMemo } from 'react';
import { useUser } from '@/services/session/auth-store';
import { accessFor, type Access } from './access-rights';

/** The signed-in user's rights on a permission key. */
export function useAccess(key: string): Access {
  const user = useUser();
  return useMemo(() => accessFor(user, key), [user, key]);
}
