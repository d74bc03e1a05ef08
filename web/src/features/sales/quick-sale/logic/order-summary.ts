// "Resumen de la orden:" of the counter, the payment and the invoice
// sections. "Descuentos:" is everything taken off the listed prices: line
// promotions, gifts and the cart offers and coupons, so "Total:" is what the
// order store charges (its `subtotal` before surcharges, its `total` with
// them) and agrees with "Monto a abonar:".

import { money, parseMoney, sumMoney } from '@/lib/format/money';
import type { OrderData } from '@/domain/sales/order-state';

type SummarySource = Pick<OrderData, 'orderItems' | 'looseOrderItems' | 'appliedCoupons' | 'subtotal' | 'total' | 'paymentMethods'>;

export type OrderSummaryFigures = {
  couponCount: number;
  /** Counted lines at their listed price plus the loose lines' amounts. */
  subtotal: number;
  /** Zero or negative. */
  discounts: number;
  /** Σ surcharge of the payment lines; shown only with the payment lines. */
  surcharges: number;
  total: number;
};

export function orderSummary(order: SummarySource, { withSurcharges }: { withSurcharges: boolean }): OrderSummaryFigures {
  const subtotal = sumMoney([
    ...order.orderItems.map((line) => money(line.basePrice).multiply(line.quantity)),
    ...order.looseOrderItems.map((line) => line.finalPrice),
  ]);
  const charged = parseMoney(order.subtotal);
  const surcharges = sumMoney(order.paymentMethods.map((line) => line.checkoutFee));
  return {
    couponCount: order.appliedCoupons.length,
    subtotal,
    discounts: Math.min(0, money(charged).subtract(subtotal).value),
    surcharges,
    total: withSurcharges ? parseMoney(order.total) : charged,
  };
}
