// The whole order through the promotions in force, in a fixed order, then the
// totals. Every store change that touches lines, promotions, discounts,
// shipping, taxes or payments goes through here.

import { lineCentsReader } from '../sales/line-amounts';
import { applyOrderList } from '../sales/order-list';
import type { OrderData } from '../sales/order-state';
import type { OrderCalculation, TotalsInput } from '../sales/order-totals';
import { calculateOrderTotals } from '../sales/order-totals';
import { applyCartPromotions } from './cart-promotions';
import { applyLinePromotions } from './line-promotions';

export type RecalculationInput = TotalsInput & Pick<OrderData, 'appliedOffers' | 'listId' | 'listRate'>;

export type Recalculation = OrderCalculation &
  Pick<OrderData, 'appliedOffers'> & { listId: string; listRate: number; subTotalWithList: number };

/** The lines as they came when no step changed one: screens that show the lines keep their render. */
function keptWhenUnchanged<T>(given: T[], worked: T[]): T[] {
  return worked.length === given.length && worked.every((line, index) => line === given[index]) ? given : worked;
}

export function recalculateOrder(order: RecalculationInput): Recalculation {
  // The same lines are summed by every cart promotion, the list and the totals: each is read once.
  const cents = lineCentsReader();
  // 1–2: line offers, then line coupons.
  const promoted = applyLinePromotions(applyLinePromotions(order.orderItems, order.appliedOffers, 'offer'), order.appliedCoupons, 'coupon');
  // 3–4: cart offers, then cart coupons, on the lines as the line steps left them.
  const cartLists = applyCartPromotions(
    applyCartPromotions(order, promoted, order.appliedOffers, 'offer', cents),
    promoted,
    order.appliedCoupons,
    'coupon',
    cents,
  );
  // 5: totals; each flagged line has now seen its line promotions once.
  const lines = {
    orderItems: keptWhenUnchanged(order.orderItems, promoted.map((line) => (line.modified ? { ...line, modified: false } : line))),
    looseOrderItems: order.looseOrderItems,
    reservationOrderItems: order.reservationOrderItems,
  };
  const list = applyOrderList(lines, order, cents);
  const totals = calculateOrderTotals({
    ...order,
    ...cartLists,
    ...lines,
    listAppliedValue: list.listAppliedValue,
    subTotalWithList: list.subTotalWithList,
  }, cents);
  return { ...totals, appliedOffers: order.appliedOffers, listId: list.listId, listRate: list.listRate, subTotalWithList: list.subTotalWithList };
}
