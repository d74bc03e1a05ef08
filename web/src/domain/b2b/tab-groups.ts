// The seller's tabs: which statuses each one lists, their count badges and
// the order moves each tab offers.

export type TabGroup<Key extends string = string> = { key: Key; label: string; statuses: readonly string[] };

export const orderTabs = [
  { key: 'pending', label: 'Pendientes', statuses: ['pending_approval'] },
  { key: 'in-progress', label: 'En proceso', statuses: ['approved', 'shipped'] },
  { key: 'completed', label: 'Completadas', statuses: ['delivered', 'completed'] },
  { key: 'cancelled', label: 'Canceladas', statuses: ['cancelled', 'rejected'] },
] as const satisfies readonly TabGroup[];

export const increaseTabs = [
  { key: 'draft', label: 'Borradores', statuses: ['draft'] },
  { key: 'published', label: 'Publicados', statuses: ['published'] },
  { key: 'cancelled', label: 'Cancelados', statuses: ['cancelled'] },
] as const satisfies readonly TabGroup[];

/** Each record counts once, in the first tab that lists its status; other statuses count nowhere. */
export function tabCounts<Key extends string>(tabs: readonly TabGroup<Key>[], records: readonly { status?: string | null }[]): Record<Key, number> {
  const counts = Object.fromEntries(tabs.map((tab) => [tab.key, 0])) as Record<Key, number>;
  for (const record of records) {
    const tab = tabs.find((candidate) => candidate.statuses.includes(record.status ?? ''));
    if (tab) counts[tab.key] += 1;
  }
  return counts;
}

export type OrderAction = 'approve' | 'reject' | 'ship' | 'cancel' | 'deliver';

const actionsByStatus: Record<string, readonly OrderAction[]> = {
  pending_approval: ['reject', 'approve'],
  approved: ['cancel', 'ship'],
  shipped: ['cancel', 'deliver'],
};

/** The moves of an order, shown only in the tab that lists its status. */
export function orderActions(status: string, tab: TabGroup): readonly OrderAction[] {
  return tab.statuses.includes(status) ? (actionsByStatus[status] ?? []) : [];
}
