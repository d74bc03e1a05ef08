// The big supplier's B2B orders as the seller runs them: one tab's statuses a
// page at a time, every status for the tabs' counts, and the seller's moves.

import { queryKeys } from '@/lib/query-keys';
import type { OrderAction } from '@/domain/b2b/tab-groups';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useSellerList, useSellerStatuses, type SellerListOptions, type SellerTable } from './seller-lists';
import { shapedSelection } from '../graphql/read-selection';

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

const selection = shapedSelection('getSellerB2BOrders', [
  'id', 'bigSupplierId', 'buyerBusinessId', 'connectionId', 'stockOrderId', 'supplierOrderId', 'orderType', 'status', 'total', 'notes', 'workflowId',
  'createdAt', 'createdBy', 'approvedAt', 'approvedBy', 'rejectedAt', 'rejectedBy', 'rejectedReason', 'shippedAt', 'shippedBy', 'deliveredAt', 'deliveredBy',
  'completedAt', 'completedBy', 'cancelledAt', 'cancelledBy', 'cancelledReason',
  'big_supplier_b2b_order_items { id b2bOrderId combinationString localVariantId quantity subtotal supplierVariantId unitPrice }',
], { required: ['id'], lists: { big_supplier_b2b_order_items: null } });

const table: SellerTable = { queryKey: queryKeys.b2bOrders, queryName: 'getSellerB2BOrders', tableName: 'big_suppliers_big_supplier_b2b_orders', fields: selection };

export const useSellerB2BOrders = (options: SellerListOptions) => useSellerList<SellerB2BOrder>(table, options);

/** The status of every order of the seller, for the tabs' counts. */
export const useSellerB2BOrderStatuses = (bigSupplierId: string | null | undefined) => useSellerStatuses(table, bigSupplierId);

const orderMovePath = (id: string, action: OrderAction) => `/big-supplier/my-orders/${encodeURIComponent(id)}/${action}`;

/** One of the seller's moves of an order (accept, prepare, ship, reject ...), with its body when it takes one. */
export async function moveSellerOrder(id: string, action: OrderAction, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(orderMovePath(id, action), body)).data);
}
