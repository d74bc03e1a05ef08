// The tab bar of the seller's order and increase pages: one button per tab
// with its count badge.

import type { TabGroup } from '@/domain/b2b/tab-groups';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';

export function SellerTabs<Key extends string>({ tabs, current, counts, badges, onChange }: { tabs: readonly TabGroup<Key>[]; current: Key; counts: Record<Key, number> | undefined; badges: Record<Key, BadgeVariant>; onChange: (tab: Key) => void }) {
  return (
    <div className="flex flex-wrap gap-2" role="tablist">
      {tabs.map((tab) => (
        <Button key={tab.key} role="tab" aria-selected={current === tab.key} variant={current === tab.key ? 'default' : 'outline'} size="sm" onClick={() => onChange(tab.key)}>
          {tab.label} <Badge variant={badges[tab.key]}>{counts?.[tab.key] ?? 0}</Badge>
        </Button>
      ))}
    </div>
  );
}
