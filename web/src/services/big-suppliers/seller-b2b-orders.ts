// The big supplier's B2B orders as the seller runs them: one tab's statuses a
// page at a time, every status for the tabs' counts, and the seller's moves.

import { queryKeys } from '@/lib/query-keys';
import type { OrderAction } from '@/domain/b2b/tab-groups';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useGraphqlRows } from '../graphql/use-graphql-rows';

export type SellerB2BOrderItem = {
  id: string;
  b2bOrderId: string;
  combinationString: string | null;
  localVariantId: string | null;
  quantity: number;
  subtotal: unknown;
  supplierVariantId: string | null;
  unitPrice: unknown;
};

export type SellerB2BOrder = {
  id: string;
  bigSupplierId: string;
  buyerBusinessId: string | null;
  connectionId: string | null;
  stockOrderId: string | null;
  supplierOrderId: string | null;
  orderType: string | null;
  status: string;
  total: unknown;
  notes: string | null;
  workflowId: string | null;
  createdAt: string;
  createdBy: string | null;
  approvedAt: string | null;
  approvedBy: string | null;
  rejectedAt: string | null;
  rejectedBy: string | null;
  rejectedReason: string | null;
  shippedAt: string | null;
  shippedBy: string | null;
  deliveredAt: string | null;
  deliveredBy: string | null;
  completedAt: string | null;
  completedBy: string | null;
  cancelledAt: string | null;
  cancelledBy: string | null;
  cancelledReason: string | null;
  big_supplier_b2b_order_items: SellerB2BOrderItem[] | null;
};

const fields = [
  'id', 'bigSupplierId', 'buyerBusinessId', 'connectionId', 'stockOrderId', 'supplierOrderId', 'orderType', 'status', 'total', 'notes', 'workflowId',
  'createdAt', 'createdBy', 'approvedAt', 'approvedBy', 'rejectedAt', 'rejectedBy', 'rejectedReason', 'shippedAt', 'shippedBy', 'deliveredAt', 'deliveredBy',
  'completedAt', 'completedBy', 'cancelledAt', 'cancelledBy', 'cancelledReason',
  'big_supplier_b2b_order_items { id b2bOrderId combinationString localVariantId quantity subtotal supplierVariantId unitPrice }',
];

const tableName = 'big_suppliers_big_supplier_b2b_orders';

/** Read without the business filter: the supplier's id keeps the rows to its own orders. */
export function sellerFilter(bigSupplierId: string | null | undefined): Operator[] {
  return whereBoth('bigSupplierId', '_eq', '$bigSupplierId', bigSupplierId, 'String');
}

export function statusFilter(statuses: readonly string[] | undefined): Operator[] {
  return statuses?.length ? whereBoth('status', '_in', '$statuses', [...statuses], '[String!]') : [];
}

export const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

export function useSellerB2BOrders({ bigSupplierId, statuses, enabled = true, hasPagination = true }: { bigSupplierId: string | null | undefined; statuses?: readonly string[]; enabled?: boolean; hasPagination?: boolean }) {
  return useGraphqlList<SellerB2BOrder>({
    queryKey: queryKeys.b2bOrders,
    extraKey: ['seller', bigSupplierId, statuses?.length ? statuses.join(',') : 'all'],
    queryName: 'getSellerB2BOrders',
    tableName,
    fields,
    operators: [...sellerFilter(bigSupplierId), ...statusFilter(statuses), newestFirst],
    hasBusiness: false,
    hasPagination,
    // Buyers place and cancel orders while the seller looks elsewhere.
    staleTime: 0,
    refetchOnWindowFocus: true,
    enabled: enabled && Boolean(bigSupplierId),
  });
}

/** The status of every order of the seller, for the tabs' counts. */
export function useSellerB2BOrderStatuses(bigSupplierId: string | null | undefined) {
  return useGraphqlRows<{ id: string; status: string }>({
    queryKey: queryKeys.b2bOrders,
    extraKey: ['seller', bigSupplierId, 'counts'],
    queryName: 'getSellerB2BOrderCounts',
    tableName,
    fields: ['id', 'status'],
    operators: sellerFilter(bigSupplierId),
    hasBusiness: false,
    staleTime: 0,
    enabled: Boolean(bigSupplierId),
  });
}

export const orderMovePath = (id: string, action: OrderAction) => `/big-supplier/my-orders/${encodeURIComponent(id)}/${action}`;
