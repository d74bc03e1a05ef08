// Stand-in with the shared signature until the rights module lands; the
// header only needs the read right of one key.

import { useUser } from '@/services/session/auth-store';

export type Access = { canRead: boolean; canModify: boolean; canDelete: boolean; isOwner: boolean };

export function useAccess(key: string): Access {
  const user = useUser();
  if (!user) return { canRead: false, canModify: false, canDelete: false, isOwner: false };
  const isOwner = user.type === 'owner';
  if (key === 'owner') return { canRead: isOwner, canModify: isOwner, canDelete: isOwner, isOwner };
  if (isOwner || key === '/') return { canRead: true, canModify: true, canDelete: true, isOwner };
  const letters = user.paths.find((entry) => entry.path === key)?.permissions ?? [];
  return { canRead: letters.includes('r'), canModify: letters.includes('w'), canDelete: letters.includes('d'), isOwner };
}
