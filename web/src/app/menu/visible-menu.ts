// Which menu entries a user sees. Owners see everything. Anyone else sees the
// "free" entries, entries without a link, and entries of which any key grants
// reading; of a visible entry, items without a key and items whose key grants
// reading remain. "owner" is looked up like any key: an employee holding a path
// named "owner" passes it here, and only `menuFor` drops the entry, as its route
// opens for owners alone.

import type { User } from '@/services/session/auth-store';
import { hasPathPermission } from '../access/has-path-permission';
import { mayOpen } from '../access/use-may-open';
import type { MenuEntry } from '../destinations/sidebar-menu';

export function visibleMenu(user: User | null | undefined, menu: readonly MenuEntry[]): MenuEntry[] {
  if (user?.type === 'owner') return [...menu];
  const readable = (keys: string | string[]) => hasPathPermission(user, keys, 'read');
  return menu
    .filter((entry) => entry.permission === undefined || entry.permission === 'free' || readable(entry.permission))
    .map((entry) =>
      entry.items ? { ...entry, items: entry.items.filter((item) => item.key === undefined || readable(item.key)) } : entry,
    );
}

/**
 * Leaves out what leads nowhere (yet, or for this user): items whose url does
 * not lead, and entries whose own url and remaining items all do not.
 */
export function withScreensOnly(menu: readonly MenuEntry[], leadsToScreen: (url: string) => boolean): MenuEntry[] {
  return menu.flatMap((entry) => {
    const items = entry.items?.filter((item) => leadsToScreen(item.url));
    if (!leadsToScreen(entry.url) && !items?.length) return [];
    return [items ? { ...entry, items } : entry];
  });
}


/**
 * The menu a user is shown: the entries the menu's keys give, then only what
 * leads to a built screen the route guard would open for the user (`mayOpen`,
 * the rule of the guard and of the home's offers). The menu's keys differ in
 * places from the routes' ("Cajas cerradas" is listed under "/tesoreria/caja"
 * while its route asks for write on "/cobranzas/cobranzas"), so the keys alone
 * could lead to "No autorizado".
 */
export function menuFor(user: User | null | undefined, menu: readonly MenuEntry[], leadsToScreen: (url: string) => boolean): MenuEntry[] {
  return withScreensOnly(visibleMenu(user, menu), (url) => leadsToScreen(url) && mayOpen(user, url));
}
