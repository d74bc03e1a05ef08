// Which menu entries a user sees. Owners see everything. Anyone else sees the
// "free" entries, entries without a link, and entries of which any key grants
// reading; of a visible entry, items without a key and items whose key grants
// reading remain. "owner" is looked up like any key, so it hides the entry from
// everyone but owners.

import type { User } from '@/services/session/auth-store';
import { hasPathPermission } from '../access/has-path-permission';
import type { MenuEntry } from './sidebar-menu';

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
 * Leaves out what leads nowhere yet: items whose route has no screen, and
 * entries whose own url and remaining items all lack one.
 */
export function withScreensOnly(menu: readonly MenuEntry[], leadsToScreen: (url: string) => boolean): MenuEntry[] {
  return menu.flatMap((entry) => {
    const items = entry.items?.filter((item) => leadsToScreen(item.url));
    if (!leadsToScreen(entry.url) && !items?.length) return [];
    return [items ? { ...entry, items } : entry];
  });
}
