// The order creation, kept in `orders_orders` with the relations the order
// screens read, and the delivery methods and banks of the master data. The
// stored orders in each state (the one record of each order, which the client
// screens read for their debts too) and their cancel and return calls live
// in sales-orders.mjs.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { recordDeskMovements } from './cash-desks.mjs';
import { coreFailureIn } from './handler-kit.mjs';
import { linkOne } from './relations.mjs';
import { chargeReservations } from './reservations-rules.mjs';

/**
 * The master-data delivery methods; `name` is the kind. In-store pickup has the page's configured
 * id. None has the configured "delivered" id (4dEfM64vQ4RqPZ): choosing that one marks an order
 * delivered and drops its address and charge, which a home delivery must keep.
 */
export const inStoreShippingMethodId = 'sgx60NO1i2nygN';
export const homeDeliveryShippingMethodId = 'shm-envio';

export function seedShippingMethods(at) {
  return [
    { id: inStoreShippingMethodId, name: 'in-store', isActive: true, createdAt: at(1) },
    { id: homeDeliveryShippingMethodId, name: 'home-delivery', isActive: true, createdAt: at(1) },
    { id: 'shm-punto', name: 'meetup-point', isActive: true, createdAt: at(1) },
  ];
}

/** The banks of the master data, for the cheques a sale receives. */
export function seedBanks(at) {
  return [
    ['bank-nacion', 'Banco de la Nación Argentina'],
    ['bank-provincia', 'Banco de la Provincia de Buenos Aires'],
    ['bank-galicia', 'Banco Galicia'],
    ['bank-santander', 'Banco Santander'],
  ].map(([id, name]) => ({ id, name, createdAt: at(1) }));
}

const amountKeys = new Set([
  'shippingPrice', 'totalItemsAmount', 'listAppliedValue', 'amountWithDiscount', 'amountWithListDiscount', 'amountWithoutTaxes', 'amount',
  'checkoutFee', 'taxesOverCheckoutFee', 'totalAmount', 'discount', 'subtotal', 'taxesOverAmount', 'totalFees', 'totalTaxOverFees', 'total',
  'initialPayment', 'currentRemainingAmount', 'baseCost', 'basePrice', 'planNetValue', 'priceWithPlan', 'discountValue', 'priceWithDiscount',
  'finalPrice', 'baseUnitPrice', 'unitPrice', 'price', 'marginValue', 'remainingAmount', 'appliedOffersAmount', 'appliedCouponsAmount', 'customTotal',
]);

/** The order's amount texts ("1.234,50") kept as the back office keeps amounts ("1234.50"); other texts as sent. */
function storedAmounts(value, key) {
  if (Array.isArray(value)) return value.map((item) => storedAmounts(item));
  if (value && typeof value === 'object') return Object.fromEntries(Object.entries(value).map(([field, inner]) => [field, storedAmounts(inner, field)]));
  return typeof value === 'string' && amountKeys.has(key) ? (readAmountText(value) ?? value) : value;
}

const cents = (value) => Math.round(Number(value) * 100) || 0;

// A cheque line brings what its cheques are worth, as the page counts it paid.
const lineCents = (line) => {
  const cheques = Array.isArray(line.checkInfo) ? line.checkInfo.filter((cheque) => cheque && typeof cheque === 'object') : [];
  if (cheques.length) return cheques.reduce((sum, cheque) => sum + cents(cheque.amount), 0);
  return line.totalAmount != null ? cents(line.totalAmount) : cents(line.amount) + cents(line.checkoutFee) + cents(line.taxesOverCheckoutFee);
};

/**
 * What each payment line of a sale leaves in the shop's desk: the line with its surcharge, less the
 * change the seller hands back, taken off the last lines first (change is given from the till, and
 * the seller types the cash line last when a card covers part of the sale).
 */
export function saleDeskLines(paymentMethods, total) {
  const lines = (Array.isArray(paymentMethods) ? paymentMethods : []).filter((line) => line && typeof line === 'object');
  const kept = lines.map((line) => ({
    checkoutFeeName: line.checkoutFeeName ?? null,
    checkoutFeeId: line.checkoutFeeId ?? null,
    cents: lineCents(line),
  }));
  let change = Math.max(0, kept.reduce((sum, line) => sum + line.cents, 0) - cents(total));
  for (const line of kept.toReversed()) {
    const taken = Math.min(change, line.cents);
    line.cents -= taken;
    change -= taken;
  }
  return kept.map(({ cents: amount, ...line }) => ({ ...line, amount: (amount / 100).toFixed(2) }));
}

/** A short order id ("ord-1a2b3c4d"), as a shop person reads it off a screen; unused in the table. */
function newOrderId(orders) {
  for (;;) {
    const id = `ord-${randomUUID().slice(0, 8)}`;
    if (!orders.some((row) => row.id === id)) return id;
  }
}

export function addSalesRoutes(route, { data, account, readJson, sendJson }) {
  const tables = () => data().tables;
  const fail = coreFailureIn({ isFailure: true });

  route('POST', '/zelv-core/api/v1/order/orders/v2', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!body || typeof body.buyerId !== 'string' || typeof body.warehouseId !== 'string') return fail(ctx, 400, 'buyerId and warehouseId are required', 'INVALID_INPUT');
    const shop = tables().inventory_warehouses.find((row) => row.id === body.warehouseId && row.businessId === session.businessId && !row.deleted);
    const client = tables().people_buyer_businesses.find((link) => link.buyerId === body.buyerId && link.businessId === session.businessId);
    if (!shop || !client) return fail(ctx, 404, 'Unknown shop or client', 'NOT_FOUND');
    const lines = [...(body.orderItems ?? []), ...(body.looseOrderItems ?? []), ...(body.reservationOrderItems ?? [])];
    if (!lines.length) return fail(ctx, 400, 'The order has no lines', 'INVALID_INPUT');

    const creator = account(session.accountId);
    const id = newOrderId(tables().orders_orders);
    const now = new Date().toISOString();
    const { orderItems, looseOrderItems, reservationOrderItems, observation, ...fields } = storedAmounts(body);
    const line = (item, index, prefix) => ({ id: `${prefix}-${id}-${index + 1}`, orderId: id, ...item });
    const order = {
      ...fields,
      id,
      businessId: session.businessId,
      status: 'completed',
      shippingStatus: fields.shippingStatus || (fields.shippingMethodId === inStoreShippingMethodId ? 'delivered' : 'pending'),
      observations: observation ? [observation] : [],
      createdAt: now,
      updatedAt: now,
      createdBy: creator.id,
      order_items: (orderItems ?? []).map((item, index) => {
        const row = line(item, index, 'oi');
        linkOne(row, 'rel_product', tables(), 'catalog_products', 'productId');
        return linkOne(row, 'rel_supplier', tables(), 'supplier_suppliers', 'supplierId');
      }),
      loose_order_items: (looseOrderItems ?? []).map((item, index) => linkOne(line(item, index, 'loi'), 'rel_loose', tables(), 'inventory_inventory_loose_products', 'looseProductId')),
      reservation_order_items: (reservationOrderItems ?? []).map((item, index) => line(item, index, 'roi')),
      orders_shipping_addresses: fields.shippingAddress ? [fields.shippingAddress] : [],
      rel_user: { id: creator.id, name: creator.name, lastName: creator.lastName, email: creator.email },
    };
    linkOne(order, 'rel_buyer', tables(), 'people_buyers', 'buyerId');
    linkOne(order, 'rel_warehouse', tables(), 'inventory_warehouses', 'warehouseId');
    tables().orders_orders.push(order);
    chargeReservations(tables(), session.businessId, id, reservationOrderItems);
    // The money taken goes into the shop's open desk, as a collection's does; without one it is only the order's.
    recordDeskMovements(tables(), {
      businessId: session.businessId, warehouseId: shop.id, type: 'in', origin: 'order', originId: id,
      buyerType: order.buyerType ?? null, lines: saleDeskLines(order.paymentMethods, order.total),
    });
    sendJson(ctx.response, 201, { id, isFailure: false }, ctx.cors);
  });
}
