// The rights a user holds on one permission key. Owners hold every right;
// "/" is open to every signed-in user; "owner" only to owners; any other key
// is looked up in the user's paths by exact match.

import type { User } from '@/services/session/auth-store';

export type Access = { canRead: boolean; canModify: boolean; canDelete: boolean; isOwner: boolean };

const noAccess: Access = { canRead: false, canModify: false, canDelete: false, isOwner: false };

export function accessFor(user: User | null | undefined, key: string): Access {
  if (!user) return noAccess;
  const isOwner = user.type === 'owner';
  if (key === 'owner') return { canRead: isOwner, canModify: isOwner, canDelete: isOwner, isOwner };
  if (isOwner || key === '/') return { canRead: true, canModify: true, canDelete: true, isOwner };
  const letters = user.paths?.find((entry) => entry.path === key)?.permissions ?? [];
  return { canRead: letters.includes('r'), canModify: letters.includes('w'), canDelete: letters.includes('d'), isOwner };
}

/** Whether a route asking for `right` may be shown; an unknown word asks for reading. */
export function decideAccess(access: Access, right: string): boolean {
  if (access.isOwner) return true;
  if (right === 'write') return access.canModify;
  if (right === 'delete') return access.canDelete;
  return access.canRead;
}
