// The purchasing lists: purchases ("compras"), purchase requests
// ("stockOrders") and B2B orders ("b2bOrders"), newest first, never fresh.
// The screens hand over the filter operators they build.

import { queryKeys } from '@/lib/query-keys';
import type { Operator } from '@/services/graphql/query-params';
import { useGraphqlList, type GraphqlListOptions } from '@/services/graphql/use-graphql-list';
import { shapedSelection } from '@/services/graphql/read-selection';
import type { B2BOrder, Purchase, StockOrder } from '@/domain/purchasing/purchase-records';

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

// Each list and record of a purchase, a request or an order read as its kind (JSON lists included).
const lines = { lists: { appliedDiscounts: null }, records: { rel_product: {} } };

const purchasesSelection = shapedSelection('getPurchases', [
  'id', 'businessId', 'supplierId', 'warehouseId', 'externalPurchaseId', 'stockOrderId', 'status', 'deliveryStatus', 'paymentStatus',
  'subtotal', 'subtotalWithDiscounts', 'appliedDiscounts', 'taxes', 'totalAmountWithTaxes', 'dueDates', 'extraDiscounts', 'extraAmountMargin',
  'initialPayment', 'currentRemainingAmount', 'effectivePayables', 'observations', 'createdAt', 'createdBy', 'updatedAt',
  'purchases_items { id purchaseId inventoryId priceId productId combinationString baseCost costWithDiscountsWithoutTaxes purchaseQuantity receivedQuantity pendingQuantity subtotal appliedDiscounts appliedDiscountValue finalCost marginRate rel_product { id title image } }',
  'purchases_payables { id status amount transactionInfo }',
  'rel_supplier { id name isBigSupplier }',
  'rel_warehouse { id name }',
], {
  // A purchase without its total is left out and counted, never listed at $ 0,00; the remaining amount shows "---" when absent.
  required: ['id', 'totalAmountWithTaxes'],
  lists: { appliedDiscounts: null, dueDates: null, extraDiscounts: null, purchases_items: lines, purchases_payables: null },
  records: { rel_supplier: {}, rel_warehouse: {} },
});

const stockOrdersSelection = shapedSelection('getStockOrder', [
  'id', 'businessId', 'supplierId', 'warehouseId', 'status', 'total', 'deliveryDate', 'purchaseId', 'confirmedAt', 'createdAt', 'updatedAt',
  'rel_supplier { id name isBigSupplier }',
  // The request's document prints the shop's address.
  'rel_warehouse { id name address }',
  'stock_orders_items { id stockOrderId inventoryId priceId productId supplierId warehouseId combinationString baseCost costWithDiscountsWithoutTaxes stockOrderQuantity receivedQuantity pendingQuantity subtotal appliedDiscounts appliedDiscountValue finalCost rel_product { id title image } }',
], { required: ['id'], lists: { stock_orders_items: lines }, records: { rel_supplier: {}, rel_warehouse: {} } });

const b2bOrdersSelection = shapedSelection('getB2BOrders', [
  'id', 'bigSupplierId', 'buyerBusinessId', 'connectionId', 'stockOrderId', 'supplierOrderId', 'orderType', 'status', 'total', 'notes', 'workflowId',
  'createdAt', 'approvedAt', 'rejectedAt', 'rejectedReason', 'shippedAt', 'deliveredAt', 'completedAt', 'cancelledAt', 'cancelledReason',
  'big_supplier_b2b_order_items { id b2bOrderId combinationString localVariantId supplierVariantId quantity unitPrice subtotal }',
  'big_supplier { id name legalName logo type operationMode isActive isVerified }',
], { required: ['id'], lists: { big_supplier_b2b_order_items: null }, records: { big_supplier: {} } });

type ListArgs = { operators?: Operator[]; extraKey?: readonly unknown[]; enabled?: boolean; hasPagination?: boolean };
type ListTable = Pick<GraphqlListOptions, 'queryKey' | 'queryName' | 'tableName' | 'fields' | 'hasBusiness'>;

/** One of the three lists, newest first, read again whenever it is shown. */
function useNewestFirst<T>(table: ListTable, { operators = [], extraKey, enabled, hasPagination = true }: ListArgs) {
  return useGraphqlList<T>({ ...table, operators: [...operators, newestFirst], hasPagination, extraKey, enabled, staleTime: 0 });
}

export function usePurchases(args: ListArgs = {}) {
  return useNewestFirst<Purchase>({ queryKey: queryKeys.purchases, queryName: 'getPurchases', tableName: 'purchase_purchases', fields: purchasesSelection, hasBusiness: true }, args);
}

export function useStockOrders(args: ListArgs = {}) {
  return useNewestFirst<StockOrder>({ queryKey: queryKeys.stockOrders, queryName: 'getStockOrder', tableName: 'purchase_stock_orders', fields: stockOrdersSelection, hasBusiness: true }, args);
}

export function useB2BOrders(args: ListArgs = {}) {
  return useNewestFirst<B2BOrder>(
    // The orders name the buyer, not a business of their own.
    { queryKey: queryKeys.b2bOrders, queryName: 'getB2BOrders', tableName: 'big_suppliers_big_supplier_b2b_orders', fields: b2bOrdersSelection, hasBusiness: false },
    args,
  );
}
