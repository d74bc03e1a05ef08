// Choosing the sale's client, the same for the wizard and the quick sale:
// the client and its invoice data go into the store, the coupons the new
// client may not use are dropped (with their toasts), and the wizard, whose
// prices depend on the client, empties its lines and releases what they held.

import { couponsForClient } from '@/domain/promotions/coupons-for-client';
import type { CouponToast } from '@/domain/promotions/coupon-entry';
import type { Coupon } from '@/domain/promotions/promotion';
import { repricedLine } from '@/domain/sales/line-edits';
import type { OrderItem } from '@/domain/sales/order-lines';
import { noInvoiceType } from '@/domain/sales/invoice-types';
import type { BuyerTaxInfo } from '@/domain/sales/order-state';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { fullName, type Buyer, type BuyerType } from '../people/buyer';
import { releaseReservations } from './line-reservations';

export type SaleClient = Pick<Buyer, 'id' | 'name' | 'lastName' | 'identificationType' | 'identificationNumber' | 'taxCondition' | 'isDefault'> &
  Partial<Pick<Buyer, 'buyers_addresses' | 'buyer_businesses'>>;

/** The client's type for this business: its first business link, else retail. */
export const saleBuyerType = (client: SaleClient): BuyerType => client.buyer_businesses?.[0]?.buyerType ?? 'retail';

/** The invoice data a client brings; the wizard starts with no address chosen, the quick sale with the first. */
export function buyerTaxInfoFor(client: SaleClient, address: 'none' | 'first'): BuyerTaxInfo {
  const addresses = client.buyers_addresses ?? [];
  return {
    fullName: fullName(client),
    identificationType: client.identificationType ?? '',
    identificationNumber: client.identificationNumber ?? '',
    taxCondition: client.taxCondition || 'CONSUMIDOR_FINAL',
    address: address === 'first' ? (addresses[0] ?? -1) : -1,
    addresses,
    invoiceType: noInvoiceType,
  };
}

/** A kept line is priced again so the promotions still in force are worked anew; a typed final price stays. */
function withoutDroppedCoupons(line: OrderItem, kept: readonly Coupon[]): OrderItem {
  const appliedCoupons = line.appliedCoupons.filter((applied) => kept.some((coupon) => coupon.id === applied.id));
  if (line.hasCustomFinalPrice) return { ...line, appliedCoupons };
  return repricedLine(line);
}

/** Sets the client; answers the toasts of the coupons dropped. `keepLines`: the quick sale keeps its lines and payments. */
export function changeSaleClient(store: OrderStoreApi, client: SaleClient, { keepLines }: { keepLines: boolean }): CouponToast[] {
  const state = store.getState();
  const fields = { id: client.id, buyerType: saleBuyerType(client), isDefault: client.isDefault };
  if (keepLines) {
    state.setCreateOrder({ client: { ...client, ...fields }, buyerInfo: { ...client }, buyerId: client.id, buyerType: fields.buyerType, buyerIsDefault: Boolean(client.isDefault) });
  } else {
    const held = [...state.orderItems, ...state.looseOrderItems];
    state.setClient({ ...client, ...fields });
    releaseReservations(store, held);
  }
  store.getState().setBuyerTaxInfo(buyerTaxInfoFor(client, keepLines ? 'first' : 'none'));
  const { kept, toasts } = couponsForClient(store.getState().appliedCoupons, client.id);
  store.getState().setCoupons(kept);
  if (keepLines && toasts.length) store.getState().setProducts(store.getState().orderItems.map((line) => withoutDroppedCoupons(line, kept)));
  return toasts;
}
