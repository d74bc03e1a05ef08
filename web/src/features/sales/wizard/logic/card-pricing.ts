// The offers in force the wizard's product card describes for a variant.

import type { Offer } from '@/domain/promotions/promotion';

/** The order's offers in force that name this variant. */
export function variantOffers(offers: readonly Offer[], links: readonly { offerId: string }[] | null | undefined): Offer[] {
  const ids = new Set((links ?? []).map((link) => link.offerId));
  return offers.filter((offer) => ids.has(offer.id));
}
