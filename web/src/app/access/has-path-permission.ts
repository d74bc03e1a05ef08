// The menu's test: does the user's paths list grant `permission` on the key,
// or on any key of a list? Owners get no special treatment here; the callers
// let them through first.

import type { User } from '@/services/session/auth-store';

export type PathPermission = 'read' | 'write' | 'delete';

export function hasPathPermission(
  user: User | null | undefined,
  keys: string | string[],
  permission: PathPermission,
): boolean {
  if (!user) return false;
  const letter = permission.charAt(0);
  const wanted = Array.isArray(keys) ? keys : [keys];
  return wanted.some((key) => user.paths?.find((entry) => entry.path === key)?.permissions.includes(letter) ?? false);
}
