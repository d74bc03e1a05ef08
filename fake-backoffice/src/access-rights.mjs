// What a signed-in user may write, as the back office decides it: owners may
// do everything; an employee needs the letter on the module's permission key,
// from its link to the business (employees added by the owner) or else its
// account.

import { coreFailure } from './handler-kit.mjs';

/** The user's link to one business. */
export const membershipIn = (account, businessId) => account?.memberships?.find((item) => item.businessId === businessId);

/** The paths and shops that rule what the user does in that business. */
export const rightsOf = (account, membership) => ({
  paths: membership?.paths ?? account?.paths ?? [],
  assignedWarehouses: membership?.assignedWarehouses ?? account?.assignedWarehouses ?? [],
});

/** Whether the account holds `letter` ("r", "w", "d") on `key` in the business. */
export function holdsRight(account, businessId, key, letter) {
  const membership = membershipIn(account, businessId);
  if (!membership) return false;
  if (membership.type === 'owner') return true;
  return rightsOf(account, membership).paths.some((entry) => entry.path === key && entry.permissions?.includes(letter));
}

/** Whether the session's user may write on `key`; when not, the call is answered 403 INSUFFICIENT_PERMISSIONS. */
export function mayWrite(ctx, session, account, key, message) {
  if (holdsRight(account(session.accountId), session.businessId, key, 'w')) return true;
  coreFailure(ctx, 403, message, 'INSUFFICIENT_PERMISSIONS');
  return false;
}
