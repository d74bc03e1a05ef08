import { useMemo } from 'react';
import { useUser } from '@/services/session/auth-store';
import { isBigSupplier, useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { leadsToScreen } from '../routes/route-match';
import { bigSupplierEntryId, sidebarMenu, type MenuEntry } from '../destinations/sidebar-menu';
import { menuFor } from './visible-menu';

/**
 * The menu the signed-in user sees: only what leads to a screen the user may
 * open. The sidebar passes `bigSupplierFilter` to hide "Ventas B2B" from
 * businesses that are not big suppliers; the header's narrow menu does not.
 */
export function useVisibleMenu({ bigSupplierFilter }: { bigSupplierFilter: boolean }): MenuEntry[] {
  const user = useUser();
  const status = useBigSupplierStatus();
  const bigSupplier = isBigSupplier(status.data);
  return useMemo(() => {
    const menu = menuFor(user, sidebarMenu, leadsToScreen);
    return bigSupplierFilter && !bigSupplier ? menu.filter((entry) => entry.id !== bigSupplierEntryId) : menu;
  }, [user, bigSupplierFilter, bigSupplier]);
}
