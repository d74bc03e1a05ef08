// A client change must not carry a coupon meant for someone else: the
// applied coupons go through the client checks of "Agregar cupón" again.

import { clientRefusal, type CouponToast } from './coupon-entry';
import type { Coupon } from './promotion';

/** The coupons the new client keeps, and one toast per coupon dropped. */
export function couponsForClient(coupons: readonly Coupon[], buyerId: string | null | undefined): { kept: Coupon[]; toasts: CouponToast[] } {
  const kept: Coupon[] = [];
  const toasts: CouponToast[] = [];
  for (const coupon of coupons) {
    const title = clientRefusal(coupon, buyerId);
    if (title) toasts.push({ title, variant: 'error', duration: 3000 });
    else kept.push(coupon);
  }
  return { kept, toasts };
}
