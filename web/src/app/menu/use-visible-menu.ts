// Stand-in with the shared signature until the page's menu rules land: the
// rights rules only. The big-supplier check is not made here, so with the
// filter on the B2B entry is always left out.

import { useUser } from '@/services/session/auth-store';
import { sidebarMenu, type MenuEntry } from './sidebar-menu';

export function useVisibleMenu({ bigSupplierFilter }: { bigSupplierFilter: boolean }): MenuEntry[] {
  const user = useUser();
  if (!user) return [];
  const mayRead = (keys: string | string[]) =>
    [keys].flat().some((key) => user.paths.some((entry) => entry.path === key && entry.permissions.includes('r')));
  const visible =
    user.type === 'owner'
      ? sidebarMenu
      : sidebarMenu
          .filter((entry) => !entry.permission || entry.permission === 'free' || mayRead(entry.permission))
          .map((entry) => (entry.items ? { ...entry, items: entry.items.filter((item) => !item.key || mayRead(item.key)) } : entry));
  return bigSupplierFilter ? visible.filter((entry) => entry.id !== 'big-supplier-seller') : visible;
}
