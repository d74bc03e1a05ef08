// The gift products report: what the gift lines of the listed orders cost.

import { money } from '@/lib/format/money';
import type { SalesOrder, SalesOrderItem } from '@/services/sales/sales-order';

export const giftLines = (order: Pick<SalesOrder, 'order_items'>): SalesOrderItem[] => (order.order_items ?? []).filter((line) => line.isGift);

/** A gift line's cost: its base cost for every unit given away. */
export const giftLineCost = (line: Pick<SalesOrderItem, 'baseCost' | 'quantity'>) => money(Number(line.baseCost) || 0).multiply(Number(line.quantity) || 0).value;

export const orderGiftCost = (order: Pick<SalesOrder, 'order_items'>) => giftLines(order).reduce((sum, line) => sum.add(giftLineCost(line)), money(0)).value;
export const orderGiftQuantity = (order: Pick<SalesOrder, 'order_items'>) => giftLines(order).reduce((sum, line) => sum + (Number(line.quantity) || 0), 0);

export type GiftFigures = { quantity: number; cost: number; orders: number; averageCost: number };

/** The cards' figures over the orders shown; the average is 0 without orders. */
export function giftFigures(orders: readonly Pick<SalesOrder, 'order_items'>[]): GiftFigures {
  const cost = orders.reduce((sum, order) => sum.add(orderGiftCost(order)), money(0));
  return {
    quantity: orders.reduce((sum, order) => sum + orderGiftQuantity(order), 0),
    cost: cost.value,
    orders: orders.length,
    averageCost: orders.length ? cost.divide(orders.length).value : 0,
  };
}
