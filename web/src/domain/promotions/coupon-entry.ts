// "Agregar cupón": the checks a coupon passes before it joins the order, in
// order; the first that fails names the toast. The code checked is the
// field's text at the press: a lookup made for an older (debounced) text
// finds no coupon of that code.

import { deadlinePassed } from './in-force';
import type { Coupon } from './promotion';
import { usesLeft } from './promotion';

export type CouponRefusal =
  | 'Cupón no encontrado'
  | 'Cupón ya aplicado'
  | 'No se ha seleccionado un comprador'
  | 'Cupón no aplicable al cliente seleccionado'
  | 'Cupón expirado'
  | 'Cupón inactivo'
  | 'Cupón sin usos disponibles';

export type CouponToast = { title: CouponRefusal; variant: 'error'; duration: 3000 };

export type CouponEntryOutcome = { accepted: true; coupon: Coupon } | { accepted: false; toast: CouponToast };

export type CouponEntryInput = {
  /** The coupon field's text when the button was pressed. */
  fieldText: string;
  /** The coupons the lookup answered. */
  found: readonly Coupon[];
  appliedCoupons: readonly Pick<Coupon, 'id'>[];
  buyerId: string | null | undefined;
  now: Date;
};

export function checkCouponEntry({ fieldText, found, appliedCoupons, buyerId, now }: CouponEntryInput): CouponEntryOutcome {
  const code = fieldText.trim();
  const coupon = code ? found.find((candidate) => candidate.code === code) : undefined;
  const refusal = refusalOf(coupon, appliedCoupons, buyerId, now);
  if (refusal || !coupon) return { accepted: false, toast: { title: refusal ?? 'Cupón no encontrado', variant: 'error', duration: 3000 } };
  return { accepted: true, coupon };
}

/** Checks 3 and 4: a client is chosen and the coupon is meant for them. */
export function clientRefusal(coupon: Coupon, buyerId: string | null | undefined): CouponRefusal | undefined {
  if (!buyerId) return 'No se ha seleccionado un comprador';
  if (!coupon.isAllBuyer && !(coupon.applyingBuyersIds ?? []).includes(buyerId)) return 'Cupón no aplicable al cliente seleccionado';
  return undefined;
}

function refusalOf(
  coupon: Coupon | undefined,
  appliedCoupons: readonly Pick<Coupon, 'id'>[],
  buyerId: string | null | undefined,
  now: Date,
): CouponRefusal | undefined {
  if (!coupon) return 'Cupón no encontrado';
  if (appliedCoupons.some((applied) => applied.id === coupon.id)) return 'Cupón ya aplicado';
  const forClient = clientRefusal(coupon, buyerId);
  if (forClient) return forClient;
  if (deadlinePassed(coupon.deadline, now)) return 'Cupón expirado';
  if (!coupon.isActive) return 'Cupón inactivo';
  const left = usesLeft(coupon);
  if (left !== undefined && left <= 0) return 'Cupón sin usos disponibles';
  return undefined;
}
