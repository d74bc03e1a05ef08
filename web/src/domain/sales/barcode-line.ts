// A counted line from a scanned barcode: quantity 1 at the record's base
// price, or one more unit on the line already holding that product.

import { parseApiAmount, toCents } from '@/lib/format/money';
import type { LineIdentity } from './counted-line';
import { newCountedLine, withoutPlan } from './counted-line';
import type { OrderItem } from './order-lines';
import type { LinePriceRecord } from './pricing-records';

export const noPricesToast = {
  title: 'Error',
  description: 'No se encontraron precios para este producto',
  variant: 'destructive',
  duration: 8000,
} as const;

/** `supplierId` is the product's first supplier (a loose barcode: the loose product's). */
export type ScannedProduct = LineIdentity & {
  /** The price record of the shop's priority-1 inventory supplier. */
  price: LinePriceRecord | undefined;
};

export type ScanOutcome = { added: true; orderItems: OrderItem[] } | { added: false; toast: typeof noPricesToast };

export function addScannedProduct(orderItems: readonly OrderItem[], scanned: ScannedProduct): ScanOutcome {
  const basePrice = parseApiAmount(scanned.price?.basePrice);
  const baseCost = parseApiAmount(scanned.price?.baseCost);
  if (toCents(basePrice) === 0 || toCents(baseCost) === 0) return { added: false, toast: noPricesToast };

  // A gift line is never where a scan lands: it would give the unit away.
  const same = orderItems.findIndex(
    (line) => !line.isGift && line.productId === scanned.productId && line.combinationString === scanned.combinationString,
  );
  if (same >= 0) {
    return {
      added: true,
      orderItems: orderItems.map((line, index) =>
        index === same ? { ...line, quantity: line.quantity + 1, finalPrice: line.priceWithDiscount * (line.quantity + 1) } : line,
      ),
    };
  }
  const { price: _record, ...identity } = scanned;
  // Line promotions reach a scanned line at its first quantity change.
  const line = newCountedLine(identity, { baseCost, basePrice, hasCustomPrice: false, ...withoutPlan, priceWithPlan: basePrice }, 1, false, false);
  return { added: true, orderItems: [...orderItems, line] };
}
