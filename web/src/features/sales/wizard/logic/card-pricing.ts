// What the wizard's product card offers the order's client: the retail plans
// that list the client and the product, or every wholesale plan for a
// wholesale client (the card picks those of the variant, supplier or brand);
// and the offers in force on the variant.

import type { Offer } from '@/domain/promotions/promotion';
import type { RetailPlan, WholesalePlan } from '@/domain/sales/pricing-records';
import { retailPlansFor } from '@/domain/sales/retail-line';
import type { CardPlans } from '@/domain/sales/sale-card-pricing';

export type SaleClient = { buyerId?: string; buyerType?: string };

export function plansForClient(client: SaleClient, productId: string, retail: readonly RetailPlan[], wholesale: readonly WholesalePlan[]): CardPlans {
  if (client.buyerType === 'wholesaler') return { kind: 'wholesale', plans: wholesale, buyerId: client.buyerId };
  return { kind: 'retail', plans: retailPlansFor(retail, client.buyerId, productId) };
}

/** The order's offers in force that name this variant. */
export function variantOffers(offers: readonly Offer[], links: readonly { offerId: string }[] | null | undefined): Offer[] {
  const ids = new Set((links ?? []).map((link) => link.offerId));
  return offers.filter((offer) => ids.has(offer.id));
}
