// The counter's changes to a tab's order that the store alone does not make.

import { repricedLine } from '@/domain/sales/line-edits';
import type { OrderItem } from '@/domain/sales/order-lines';

/** Every line priced again, so a coupon added reaches every line and one dropped leaves every line. */
export function repriced(lines: readonly OrderItem[]): OrderItem[] {
  return lines.map(repricedLine);
}
