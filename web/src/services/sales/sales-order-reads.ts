// Sales orders as the order and invoicing screens read them: the whole record
// of one order, and the paged list with the filters both screens share.
// Typed texts and picked ids travel as variables, never inside query text.

import { useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { useBusinessId } from '../session/auth-store';
import { whereBoth, type Operator } from '../graphql/query-params';
import { timestampRangeOperators, type TimestampRange } from '../graphql/range-conditions';
import { fetchGraphql, graphqlCallArgs, rowsOf, useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection } from '../graphql/read-selection';
import { shapedRecords } from '@/lib/answers/record-shape';
import type { SalesOrder } from './sales-order';
import { withNumericAmounts } from './sales-order-amounts';

export const salesOrderTable = 'orders_orders';

const productFields = 'id title images brand { id name } products_suppliers { supplierId } variants { id combination } attributes { id name }';

export const salesOrderFields = [
  'id', 'businessId', 'buyerId', 'buyerType', 'warehouseId', 'channel', 'status', 'paymentStatus', 'shippingStatus', 'shippingMethod',
  'shippingMethodId', 'shippingPrice', 'listId', 'listRate', 'listType', 'listAppliedValue', 'discount', 'discountPercentage',
  'totalItemsAmount', 'amountWithListDiscount', 'amountWithDiscount', 'amountWithoutTaxes', 'taxes', 'taxesOverAmount', 'subtotal',
  'totalFees', 'totalTaxOverFees', 'totalPaymentMethodFees', 'total', 'initialPayment', 'currentRemainingAmount', 'changeDue',
  'paymentMethods', 'refundPaymentMethods', 'appliedCoupons', 'appliedOffers', 'appliedCouponsAmount', 'appliedOffersAmount',
  'buyerTaxInfo', 'observations', 'invoicePath', 'invoicedAt', 'invoiceHistory', 'transactions', 'externalOrderId', 'externalPaymentId',
  'merchanOrderId', 'effectiveCollection', 'reason', 'createdAt', 'createdBy', 'updatedAt', 'paidAt', 'deliveredAt', 'completedAt',
  `order_items { id orderId warehouseId productId variantId combinationString inventoryId supplierId quantity isGift hasCustomPrice
    hasCustomFinalPrice baseCost basePrice planId planRate planType planNetValue priceWithPlan discountRate discountValue
    priceWithDiscount finalPrice effectiveQuantity appliedOffers appliedCoupons
    rel_product { ${productFields} } rel_supplier { id name } rel_plan { id name rate type } rel_wholesaler_plan { id name rate type } }`,
  `loose_order_items { id orderId warehouseId looseProductId productId supplierId variantId combinationString unitType stockType isGift
    quantity baseUnitPrice baseUnitValue unitPrice basePrice price isOverrided discountRate discountValue finalPrice marginRate marginValue
    rel_loose { id inventory { id availableStock } supplier { id name } product { ${productFields} } } }`,
  'reservation_order_items { id reservationId warehouseId price initialPayment remainingAmount finalPrice }',
  'order_collections { amount collectionId status transactionInfo }',
  'orders_shipping_addresses { id countryCode uf country state city postalCode street streetNumber }',
  'rel_buyer { id name lastName email isDefault identificationType identificationNumber taxCondition buyer_addresses { id street streetNumber postalCode city state country countryCode uf } }',
  'rel_list { id name rate type }',
  'rel_user { id name lastName email }',
  'rel_refunds { id totalAmount paymentRefundMethod reason createdAt }',
  'rel_warehouse { id name address }',
];

const productShape = { lists: { images: null, products_suppliers: null, variants: null, attributes: null }, records: { brand: {} } };

/** Every list and record an order holds as its kind, whatever the answer nested where (JSON lists included). */
const salesOrderSelection = shapedSelection('getOrders', salesOrderFields, {
  required: ['id'],
  lists: {
    paymentMethods: null, refundPaymentMethods: null, appliedCoupons: null, appliedOffers: null, invoiceHistory: null,
    transactions: { lists: { exchangePaymentMethods: null } },
    order_items: { lists: { appliedOffers: null, appliedCoupons: null }, records: { rel_product: productShape, rel_supplier: {}, rel_plan: {}, rel_wholesaler_plan: {} } },
    loose_order_items: { records: { rel_loose: { records: { inventory: {}, supplier: {}, product: productShape } } } },
    reservation_order_items: null, order_collections: null, orders_shipping_addresses: null, rel_refunds: null,
  },
  records: { rel_buyer: { lists: { buyer_addresses: null } }, rel_list: {}, rel_user: {}, rel_warehouse: {} },
});

/** The order filters of the orders list, also used by the invoicing page. */
export type SalesOrderFilters = {
  /** Part of the order id, any case. */
  orderId?: string;
  buyerIds?: readonly string[];
  channels?: readonly string[];
  paymentStatuses?: readonly string[];
  shippingMethodIds?: readonly string[];
  shippingStatuses?: readonly string[];
  statuses?: readonly string[];
  warehouseIds?: readonly string[];
  createdAt?: TimestampRange;
};

const inList = (field: string, values: readonly string[] | undefined, variable: string): Operator[] =>
  values?.length ? whereBoth(field, '_in', `$${variable}`, [...values], '[String!]') : [];

/**
 * The filters as conditions on the rows and their count. `allowedWarehouseIds`
 * (a non-owner's shops) narrows the shops picked, and with none picked is the
 * whole set: such a user never reads another shop's orders.
 */
export function salesOrderFilterOperators(filters: SalesOrderFilters, allowedWarehouseIds?: readonly string[]): Operator[] {
  const typedId = filters.orderId?.trim();
  const picked = filters.warehouseIds?.length ? filters.warehouseIds : undefined;
  // A non-owner without shops gets an empty list, which nothing matches: never every shop.
  const shopCondition = allowedWarehouseIds
    ? whereBoth('warehouseId', '_in', '$warehouseIds', (picked ?? allowedWarehouseIds).filter((id) => allowedWarehouseIds.includes(id)), '[String!]')
    : inList('warehouseId', picked, 'warehouseIds');
  return [
    ...(typedId ? whereBoth('id', '_ilike', '$orderIdContains', `%${typedId}%`, 'String') : []),
    ...inList('buyerId', filters.buyerIds, 'buyerIds'),
    ...inList('channel', filters.channels, 'channels'),
    ...inList('paymentStatus', filters.paymentStatuses, 'paymentStatuses'),
    ...inList('shippingMethodId', filters.shippingMethodIds, 'shippingMethodIds'),
    ...inList('shippingStatus', filters.shippingStatuses, 'shippingStatuses'),
    ...inList('status', filters.statuses, 'statuses'),
    ...shopCondition,
    ...timestampRangeOperators('createdAt', filters.createdAt ?? {}),
  ];
}

export const newestOrdersFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

type ListOptions = { extraOperators?: Operator[]; order?: Operator; enabled?: boolean; allowedWarehouseIds?: readonly string[] };

/**
 * The paged list; always read afresh, as other screens and the back office
 * change orders. Amounts come as numbers (see `withNumericAmounts`).
 */
export function useSalesOrders(filters: SalesOrderFilters, { extraOperators = [], order = newestOrdersFirst, enabled, allowedWarehouseIds }: ListOptions = {}) {
  const list = useGraphqlList<SalesOrder>({
    queryKey: queryKeys.orders, queryName: 'getOrders', tableName: salesOrderTable, fields: salesOrderSelection,
    operators: [...salesOrderFilterOperators(filters, allowedWarehouseIds), ...extraOperators, order],
    hasBusiness: true, hasPagination: true, extraKey: [filters, allowedWarehouseIds, extraOperators, order], enabled, staleTime: 0,
  });
  const items = useMemo(() => list.items.map(withNumericAmounts), [list.items]);
  return { ...list, items };
}

/** The cache key of one order; it starts with the list's, so refreshing the orders refreshes it too. */
export const salesOrderKey = (businessId: string | undefined, orderId: string) => [queryKeys.orders, businessId, 'order', orderId];

/** One whole order by id, amounts as numbers; null when the business has no such order. */
export function useSalesOrder(orderId: string | undefined) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return useQuery({
    queryKey: salesOrderKey(businessId, orderId ?? ''),
    queryFn: async () => {
      const read = {
        queryName: 'getOrder', tableName: salesOrderTable, fields: salesOrderSelection,
        operators: whereBoth('id', '_eq', '$orderId', orderId, 'String'), hasBusiness: true, hasPagination: false,
      };
      const [row] = shapedRecords<SalesOrder>(rowsOf(await fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate), salesOrderTable), salesOrderSelection.shape);
      return row ? withNumericAmounts(row) : null;
    },
    staleTime: 0,
    enabled: Boolean(businessId && orderId),
  });
}
