// The list's filters ("Código", "Estado") and who sees which transfers: an
// owner every one, anyone else those whose asking or sending shop is theirs.

import { graphqlStringList, type Operator } from '@/services/graphql/query-params';
import { anyOfOperators, containsOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { statusOf } from './transfer-records';

export type TransferFilters = { code: string; statuses: string[] };

export const emptyTransferFilters: TransferFilters = { code: '', statuses: [] };

/** "?transferId=…" (the stock history's links) presets the code. */
export const transferPresets: UrlPresets<TransferFilters> = { transferId: (text) => ({ code: text }) };

type Viewer = { type: string; assignedWarehouses?: readonly (string | { id: string })[] | null };

/** Rows and their count alike: one condition over both shop ids, the ids written as GraphQL strings. */
export function visibilityOperators(user: Viewer): Operator[] {
  if (user.type === 'owner') return [];
  const ids = graphqlStringList((user.assignedWarehouses ?? []).map((entry) => (typeof entry === 'string' ? entry : entry.id)));
  const condition = `_or: [{warehouseDispatchId: {_in: ${ids}}}, {warehouseRequestId: {_in: ${ids}}}]`;
  return [
    { operator: 'customWhere', fieldName: '_and', variableValue: condition },
    { operator: 'customWhereAggregate', fieldName: '_and', variableValue: condition },
  ];
}

export function transferOperators(filters: TransferFilters, user: Viewer): Operator[] {
  return [
    ...visibilityOperators(user),
    ...containsOperators('id', '$transferId', filters.code),
    ...anyOfOperators('status', '$statuses', filters.statuses),
    { operator: 'order_by', fieldName: 'createdAt', value: 'desc' },
  ];
}

export function transferChips(filters: TransferFilters): { key: keyof TransferFilters; label: string }[] {
  const chips: { key: keyof TransferFilters; label: string }[] = [];
  if (filters.code.trim()) chips.push({ key: 'code', label: `Código: ${filters.code.trim()}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${filters.statuses.map((status) => statusOf(status).label).join(', ')}` });
  return chips;
}
