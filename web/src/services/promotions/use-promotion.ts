// One coupon or offer by its id, read through its kind's list.

import { useCoupons, useOffers, type PromotionKindName } from './promotion-reads';

export function usePromotion(kind: PromotionKindName, id: string) {
  const coupons = useCoupons({ id }, { enabled: kind === 'coupon' && Boolean(id) });
  const offers = useOffers({ id }, { enabled: kind === 'offer' && Boolean(id) });
  const read = kind === 'coupon' ? coupons : offers;
  return { query: read.query, promotion: read.items.find((entry) => entry.id === id) };
}
