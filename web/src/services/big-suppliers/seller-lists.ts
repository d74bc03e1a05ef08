// The two reads behind each of the seller's tabbed pages: one tab's statuses a
// page at a time, and the status of every record for the tabs' counts. Both go
// without the business filter, so the supplier's id is what keeps them to its
// own records.

import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useGraphqlRows } from '../graphql/use-graphql-rows';
import type { ShapedSelection } from '../graphql/read-selection';

export type SellerTable = { queryKey: string; queryName: string; tableName: string; fields: ShapedSelection };

export function sellerFilter(bigSupplierId: string | null | undefined): Operator[] {
  return whereBoth('bigSupplierId', '_eq', '$bigSupplierId', bigSupplierId, 'String');
}

export function statusFilter(statuses: readonly string[] | undefined): Operator[] {
  return statuses?.length ? whereBoth('status', '_in', '$statuses', [...statuses], '[String!]') : [];
}

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

export type SellerListOptions = { bigSupplierId: string | null | undefined; statuses?: readonly string[]; enabled?: boolean; hasPagination?: boolean };

/** Newest first, ten a page; always stale and read again when the window is back, since buyers change them meanwhile. */
export function useSellerList<T>(table: SellerTable, { bigSupplierId, statuses, enabled = true, hasPagination = true }: SellerListOptions) {
  return useGraphqlList<T>({
    queryKey: table.queryKey,
    extraKey: ['seller', bigSupplierId, statuses?.length ? statuses.join(',') : 'all'],
    queryName: table.queryName,
    tableName: table.tableName,
    fields: table.fields,
    operators: [...sellerFilter(bigSupplierId), ...statusFilter(statuses), newestFirst],
    hasBusiness: false,
    hasPagination,
    staleTime: 0,
    refetchOnWindowFocus: true,
    enabled: enabled && Boolean(bigSupplierId),
  });
}

export function useSellerStatuses(table: SellerTable, bigSupplierId: string | null | undefined) {
  return useGraphqlRows<{ id: string; status: string }>({
    queryKey: table.queryKey,
    extraKey: ['seller', bigSupplierId, 'counts'],
    queryName: `${table.queryName}Counts`,
    tableName: table.tableName,
    fields: ['id', 'status'],
    operators: sellerFilter(bigSupplierId),
    hasBusiness: false,
    staleTime: 0,
    enabled: Boolean(bigSupplierId),
  });
}
