// The counter's changes to a tab's order, as new field values for the store.
// Unlike the wizard, a new client keeps the lines and the payments: the
// counter sells at retail prices whoever buys.

import type { Coupon } from '@/domain/promotions/promotion';
import { couponsForClient } from '@/domain/promotions/coupons-for-client';
import { changeQuantity } from '@/domain/sales/line-edits';
import type { OrderItem } from '@/domain/sales/order-lines';
import type { BuyerTaxInfo, OrderData } from '@/domain/sales/order-state';
import { buyerTypeOf, type Buyer } from '@/services/people/buyer';

/**
 * Every line priced again at its quantity and without its promotions, so the
 * engine applies the offers and coupons as they now stand (a coupon added
 * reaches every line, one dropped leaves every line).
 */
export function repriced(lines: readonly OrderItem[]): OrderItem[] {
  return lines.map((line) => ({ ...(changeQuantity(line, line.quantity) ?? line), appliedOffers: [], appliedCoupons: [], effectiveQuantity: null }));
}

export function clientTaxInfo(buyer: Buyer): BuyerTaxInfo {
  const addresses = buyer.buyers_addresses ?? [];
  return {
    fullName: `${buyer.name ?? ''} ${buyer.lastName ?? ''}`.trim(),
    identificationType: buyer.identificationType ?? '',
    identificationNumber: buyer.identificationNumber ?? '',
    taxCondition: buyer.taxCondition || 'CONSUMIDOR_FINAL',
    address: addresses[0] ?? -1,
    addresses,
    invoiceType: -1,
  };
}

export type ClientChange = { fields: Partial<OrderData>; coupons: Coupon[]; toasts: ReturnType<typeof couponsForClient>['toasts'] };

/** The client and its invoice data; coupons the new client may not use are dropped, each with its toast. */
export function clientChange(order: Pick<OrderData, 'appliedCoupons'>, buyer: Buyer): ClientChange {
  const { kept, toasts } = couponsForClient(order.appliedCoupons, buyer.id);
  return {
    fields: {
      client: buyer,
      buyerInfo: buyer,
      buyerId: buyer.id,
      buyerType: buyerTypeOf(buyer),
      buyerIsDefault: Boolean(buyer.isDefault),
      buyerTaxInfo: clientTaxInfo(buyer),
    },
    coupons: kept,
    toasts,
  };
}
