// The eight calls that change an order, each with the body the core service
// expects: amounts as "1.234,50" texts, rates as numbers.

import type { LooseOrderItem, OrderItem, PlanType } from '@/domain/sales/order-lines';
import { listBase, listRate } from '@/domain/sales/order-list';
import type { LinePriceRecord } from '@/domain/sales/pricing-records';
import { formatAmount, parseApiAmount, parseMoney } from '@/lib/format/money';
import { clampPercent, readPercent } from '@/lib/format/percent';

const orderPath = (orderId: string) => `/order/orders/${encodeURIComponent(orderId)}`;

export const editPaths = {
  discount: (orderId: string) => `${orderPath(orderId)}/discount`,
  list: (orderId: string) => `${orderPath(orderId)}/list`,
  addItem: (orderId: string) => `${orderPath(orderId)}/order-item`,
  item: (orderId: string, itemId: string) => `${orderPath(orderId)}/order-item/${encodeURIComponent(itemId)}`,
  looseItem: (orderId: string, itemId: string) => `${orderPath(orderId)}/loose-item/${encodeURIComponent(itemId)}`,
  shippingInfo: (orderId: string) => `${orderPath(orderId)}/shipping/info`,
  shippingStatus: (orderId: string) => `${orderPath(orderId)}/shipping/status`,
};

/** "Descuento general:": the percent (held to 0..100) of the amount after the list. */
export function discountBody(amountWithListDiscount: unknown, typedPercent: unknown) {
  const discountPercentage = clampPercent(readPercent(typedPercent) ?? 0);
  return { discount: formatAmount((parseApiAmount(amountWithListDiscount) * discountPercentage) / 100), discountPercentage };
}

type RecordLines = {
  order_items?: readonly { planId?: string | null; finalPrice?: unknown }[] | null;
  loose_order_items?: readonly { finalPrice?: unknown }[] | null;
};

/** L: the counted lines no plan prices, plus the loose lines, as the order holds them. */
export function orderListBase(order: RecordLines): number {
  return listBase({
    orderItems: (order.order_items ?? []).map((line) => ({ planId: line.planId ?? null, finalPrice: parseApiAmount(line.finalPrice) }) as OrderItem),
    looseOrderItems: (order.loose_order_items ?? []).map((line) => ({ finalPrice: parseApiAmount(line.finalPrice) }) as LooseOrderItem),
  });
}

export type ClientList = { id: string; name: string; rate: unknown; type: PlanType | null };

/** "Nueva lista de precios": none takes nothing off; a list takes its rate of L. */
export function listBody(order: RecordLines, list: ClientList | null) {
  if (!list) return { listId: null, listRate: 0, listAppliedValue: formatAmount(0), listType: null };
  const rate = listRate(list.type, list.rate);
  return { listId: list.id, listRate: rate, listAppliedValue: formatAmount((orderListBase(order) * rate) / 100), listType: list.type };
}

const fa = (value: unknown) => formatAmount(parseMoney(value));
const faOrNull = (value: number | null | undefined) => (value === null || value === undefined ? null : fa(value));

/** A counted line as "Agregar producto" and "Editar producto" send it. */
export function countedItemBody(line: OrderItem) {
  return {
    warehouseId: line.warehouseId,
    productId: line.productId,
    inventoryId: line.inventoryId,
    variantId: line.variantId,
    supplierId: line.supplierId,
    combinationString: line.combinationString,
    quantity: line.quantity,
    isGift: line.isGift,
    baseCost: fa(line.baseCost),
    basePrice: fa(line.basePrice),
    planId: line.planId,
    hasCustomPrice: line.hasCustomPrice,
    planRate: line.planRate,
    planNetValue: faOrNull(line.planNetValue),
    priceWithPlan: fa(line.priceWithPlan),
    planType: line.planType,
    discountRate: line.discountRate,
    discountValue: faOrNull(line.discountValue),
    priceWithDiscount: fa(line.priceWithDiscount),
    hasCustomFinalPrice: line.hasCustomFinalPrice,
    finalPrice: fa(line.finalPrice),
  };
}

/**
 * "Agregar producto": the line the sale card priced for the order's client. A
 * retail line costs its price record's base cost; a wholesale line keeps the
 * final cost its plan worked on.
 */
export function addedItemBody(line: OrderItem, order: { buyerType?: string | null; warehouseId: string }, prices: readonly LinePriceRecord[]) {
  const record = prices.find((price) => price.supplierId === line.supplierId);
  const baseCost = order.buyerType === 'wholesaler' || !record ? line.baseCost : parseApiAmount(record.baseCost);
  return { item: countedItemBody({ ...line, warehouseId: line.warehouseId ?? order.warehouseId, baseCost }) };
}

/** A loose line as "Editar producto suelto" sends it. */
export function looseItemBody(line: LooseOrderItem) {
  return {
    warehouseId: line.warehouseId,
    looseProductId: line.looseProductId,
    variantId: line.variantId,
    productId: line.productId,
    supplierId: line.supplierId,
    combinationString: line.combinationString,
    unitType: line.unitType,
    stockType: line.stockType,
    isGift: line.isGift,
    quantity: line.quantity,
    baseUnitValue: line.baseUnitValue,
    baseUnitPrice: fa(line.baseUnitPrice),
    basePrice: fa(line.basePrice),
    unitPrice: fa(line.unitPrice),
    price: fa(line.price),
    discountRate: line.discountRate,
    discountValue: faOrNull(line.discountValue),
    finalPrice: fa(line.finalPrice),
    isOverrided: line.isOverrided,
  };
}

export type ShippingAddressBody = Record<string, string | null | undefined> | null;

export function shippingInfoBody(method: { id: string; kind: string }, address: ShippingAddressBody, inStoreMethodId: string) {
  // Pickup in the shop needs no address.
  const inStore = method.id === inStoreMethodId || method.kind === 'in-store';
  return { shippingMethod: method.kind, shippingMethodId: method.id, shippingAddress: inStore ? null : address };
}

export function shippingStatusBody(newStatus: string, message: string, user: { id: string; name: string }, now: Date) {
  return { newStatus, observation: { message, createdAt: now.toISOString(), createdByName: user.name, createdBy: user.id } };
}
