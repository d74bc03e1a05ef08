// The eight calls that change an open sales order (`orders_orders`): its
// general discount, price list, counted and loose lines, delivery method and
// address, and delivery status. Each changes the stored order and works its
// totals again, so the detail shows the edit when it reads the order back.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { coreFailureIn } from './handler-kit.mjs';

const core = '/zelv-core/api/v1/order/orders';
const amountKeys = ['baseCost', 'basePrice', 'planNetValue', 'priceWithPlan', 'discountValue', 'priceWithDiscount', 'finalPrice', 'baseUnitPrice', 'unitPrice', 'price'];
const shippingTransitions = {
  pending: ['shipped', 'delivered'],
  shipped: ['delivered', 'returned'],
  delivered: ['returned'],
};

const number = (value) => (value === null || value === undefined || value === '' ? 0 : Number(value) || 0);
const money = (value) => (Math.round(value * 100) / 100).toFixed(2);

/** The order's totals from its lines, list, discount, shipping and fees. */
export function workTotals(order) {
  const lines = [...(order.order_items ?? []), ...(order.loose_order_items ?? []), ...(order.reservation_order_items ?? [])];
  const totalItemsAmount = lines.reduce((sum, line) => sum + number(line.finalPrice), 0);
  const list = number(order.listAppliedValue);
  const amountWithListDiscount = order.listType === 'discount' ? totalItemsAmount - list : totalItemsAmount + list;
  const discount = (amountWithListDiscount * number(order.discountPercentage)) / 100;
  const amountWithDiscount = Math.max(0, amountWithListDiscount - discount - number(order.appliedOffersAmount) - number(order.appliedCouponsAmount));
  const amountWithoutTaxes = amountWithDiscount + number(order.shippingPrice);
  const taxesOverAmount = (order.taxes ?? []).reduce((sum, tax) => sum + (amountWithoutTaxes * number(tax.percentage)) / 100, 0);
  const subtotal = amountWithoutTaxes + taxesOverAmount;
  const total = subtotal + number(order.totalPaymentMethodFees);
  Object.assign(order, {
    totalItemsAmount: money(totalItemsAmount),
    amountWithListDiscount: money(amountWithListDiscount),
    discount: money(discount),
    amountWithDiscount: money(amountWithDiscount),
    amountWithoutTaxes: money(amountWithoutTaxes),
    taxesOverAmount: money(taxesOverAmount),
    subtotal: money(subtotal),
    total: money(total),
    currentRemainingAmount: money(Math.max(0, total - number(order.initialPayment))),
    updatedAt: new Date().toISOString(),
  });
}

/** A line as the page sends it ("1.234,50" amounts), stored with dot-decimal texts; undefined when an amount is unreadable. */
export function storedLine(item) {
  if (!item || typeof item !== 'object') return undefined;
  const line = { ...item };
  for (const key of amountKeys) {
    if (line[key] === null || line[key] === undefined) continue;
    const amount = readAmountText(String(line[key]));
    if (amount === undefined) return undefined;
    line[key] = amount;
  }
  return line;
}

export function addOrderEditRoutes(route, { data, readJson, sendJson }) {
  const fail = coreFailureIn({ isFailure: true });
  const done = (ctx, order) => sendJson(ctx.response, 200, { isFailure: false, id: order.id, total: order.total, shippingStatus: order.shippingStatus }, ctx.cors);

  /** The session's open order of the path, or an answer already sent. */
  function openOrder(ctx, session, { lines = false } = {}) {
    const order = (data().tables.orders_orders ?? []).find((row) => row.id === ctx.params.id && row.businessId === session.businessId);
    const refusal = !order
      ? [404, 'Order not found', 'ORDER_NOT_FOUND']
      : order.status === 'cancelled' || order.shippingStatus === 'delivered' || order.shippingStatus === 'cancelled'
        ? [409, 'The order can no longer be edited', 'ORDER_NOT_EDITABLE']
        : lines && order.shippingStatus !== 'pending'
          ? [409, 'Lines change only while the order is pending', 'ORDER_NOT_EDITABLE']
          : undefined;
    if (!refusal) return order;
    fail(ctx, ...refusal);
    return undefined;
  }

  /** Runs `change` on the open order of the path; it answers an error text or nothing. */
  const edit = (method, path, change, options) =>
    route(method, `${core}/:id${path}`, async (ctx, session) => {
      const body = method === 'DELETE' ? {} : await readJson(ctx.request);
      const order = openOrder(ctx, session, options);
      if (!order) return;
      const refusal = change(order, body ?? {}, ctx.params.lineId, session);
      if (refusal) return fail(ctx, refusal.status ?? 400, refusal.message, refusal.errorCode ?? 'INVALID_INPUT');
      workTotals(order);
      done(ctx, order);
    });

  edit('PUT', '/discount', (order, { discount, discountPercentage }) => {
    const percentage = Number(discountPercentage);
    if (readAmountText(String(discount)) === undefined || !(percentage >= 0 && percentage <= 100)) return { message: 'discount must be "1.234,50" and discountPercentage 0..100' };
    order.discountPercentage = percentage;
  });

  edit('PUT', '/list', (order, { listId, listRate, listAppliedValue, listType }) => {
    const value = readAmountText(String(listAppliedValue));
    if (value === undefined || (listId !== null && !['increment', 'discount'].includes(listType))) return { message: 'listAppliedValue must be "1.234,50" and listType increment or discount' };
    const list = listId ? (data().tables.pricing_price_lists ?? []).find((row) => row.id === listId) : null;
    Object.assign(order, { listId, listRate: Number(listRate) || 0, listType: listId ? listType : null, listAppliedValue: value, rel_list: list ? { id: list.id, name: list.name, rate: list.rate, type: list.type } : null });
  });

  edit(
    'POST',
    '/order-item',
    (order, { item }) => {
      const line = storedLine(item);
      if (!line || !line.productId || !(Number(line.quantity) >= 1)) return { message: 'item needs a product, a quantity and "1.234,50" amounts' };
      order.order_items.push({ ...line, id: `oi-${randomUUID()}`, orderId: order.id, appliedOffers: [], appliedCoupons: [] });
    },
    { lines: true },
  );

  const changeLine = (kind) => (order, { item }, itemId) => {
    const lines = order[kind] ?? [];
    const at = lines.findIndex((line) => line.id === itemId);
    if (at < 0) return { status: 404, message: 'Order item not found', errorCode: 'ORDER_ITEM_NOT_FOUND' };
    const line = storedLine(item);
    if (!line || !(Number(line.quantity) > 0)) return { message: 'item needs a quantity and "1.234,50" amounts' };
    lines[at] = { ...lines[at], ...line, id: itemId };
  };
  edit('PUT', '/order-item/:lineId', changeLine('order_items'), { lines: true });
  edit('PUT', '/loose-item/:lineId', changeLine('loose_order_items'), { lines: true });

  edit(
    'DELETE',
    '/order-item/:lineId',
    (order, _body, itemId) => {
      const counted = order.order_items.some((line) => line.id === itemId);
      if (counted && order.order_items.length === 1) return { status: 409, message: 'An order keeps at least one counted line', errorCode: 'LAST_ORDER_ITEM' };
      const before = order.order_items.length + order.loose_order_items.length;
      order.order_items = order.order_items.filter((line) => line.id !== itemId);
      order.loose_order_items = order.loose_order_items.filter((line) => line.id !== itemId);
      if (order.order_items.length + order.loose_order_items.length === before) return { status: 404, message: 'Order item not found', errorCode: 'ORDER_ITEM_NOT_FOUND' };
    },
    { lines: true },
  );

  edit('PUT', '/shipping/info', (order, { shippingMethod, shippingMethodId, shippingAddress }) => {
    const method = (data().tables.masterdata_shipping_methods ?? []).find((row) => row.id === shippingMethodId);
    if (!shippingMethodId || (data().tables.masterdata_shipping_methods && !method)) return { message: 'Unknown shipping method' };
    Object.assign(order, { shippingMethod: shippingMethod ?? method?.name ?? null, shippingMethodId });
    order.orders_shipping_addresses = shippingAddress ? [{ id: `addr-${randomUUID()}`, ...shippingAddress }] : [];
  });

  edit('PUT', '/shipping/status', (order, { newStatus, observation }) => {
    if (!(shippingTransitions[order.shippingStatus] ?? []).includes(newStatus)) {
      return { status: 409, message: `The delivery cannot go from ${order.shippingStatus} to ${newStatus}`, errorCode: 'INVALID_SHIPPING_STATUS' };
    }
    order.shippingStatus = newStatus;
    if (newStatus === 'delivered') order.deliveredAt = new Date().toISOString();
    if (observation?.message) order.observations = [...(order.observations ?? []), observation];
  });
}
