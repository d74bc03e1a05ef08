// The whole order through the promotions in force, in a fixed order, then the
// totals. Every store change that touches lines, promotions, discounts,
// shipping, taxes or payments goes through here.

import { applyOrderList } from '../sales/order-list';
import type { OrderData } from '../sales/order-state';
import type { OrderCalculation, TotalsInput } from '../sales/order-totals';
import { calculateOrderTotals } from '../sales/order-totals';
import { applyCartPromotions } from './cart-promotions';
import { applyLinePromotions } from './line-promotions';

export type RecalculationInput = TotalsInput & Pick<OrderData, 'appliedOffers' | 'listId' | 'listRate'>;

export type Recalculation = OrderCalculation &
  Pick<OrderData, 'appliedOffers'> & { listId: string; listRate: number; subTotalWithList: number };

export function recalculateOrder(order: RecalculationInput): Recalculation {
  // 1–2: line offers, then line coupons.
  const promoted = applyLinePromotions(applyLinePromotions(order.orderItems, order.appliedOffers, 'offer'), order.appliedCoupons, 'coupon');
  // 3–4: cart offers, then cart coupons, on the lines as the line steps left them.
  const cartLists = applyCartPromotions(
    applyCartPromotions(order, promoted, order.appliedOffers, 'offer'),
    promoted,
    order.appliedCoupons,
    'coupon',
  );
  // 5: totals; each flagged line has now seen its line promotions once.
  const lines = {
    orderItems: promoted.map((line) => (line.modified ? { ...line, modified: false } : line)),
    looseOrderItems: order.looseOrderItems,
    reservationOrderItems: order.reservationOrderItems,
  };
  const list = applyOrderList(lines, order);
  const totals = calculateOrderTotals({
    ...order,
    ...cartLists,
    ...lines,
    listAppliedValue: list.listAppliedValue,
    subTotalWithList: list.subTotalWithList,
  });
  return { ...totals, appliedOffers: order.appliedOffers, listId: list.listId, listRate: list.listRate, subTotalWithList: list.subTotalWithList };
}
