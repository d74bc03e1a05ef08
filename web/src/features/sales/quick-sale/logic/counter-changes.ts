// The counter's changes to a tab's order that the store alone does not make.

import { changeQuantity } from '@/domain/sales/line-edits';
import type { OrderItem } from '@/domain/sales/order-lines';

/**
 * Every line priced again at its quantity and without its promotions, so the
 * engine applies the offers and coupons as they now stand: the engine adds a
 * promotion to the lines it reprices but never takes one off a line, so a
 * coupon added reaches every line and one dropped leaves every line.
 */
export function repriced(lines: readonly OrderItem[]): OrderItem[] {
  return lines.map((line) => ({ ...(changeQuantity(line, line.quantity) ?? line), appliedOffers: [], appliedCoupons: [], effectiveQuantity: null }));
}
