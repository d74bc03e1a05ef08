import { useUser } from '@/services/session/auth-store';

/** The shops whose orders the user may see: every shop for an owner (undefined), else the assigned ones. */
export function useOrderScope(): readonly string[] | undefined {
  const user = useUser();
  if (!user || user.type === 'owner') return undefined;
  return user.assignedWarehouses;
}
