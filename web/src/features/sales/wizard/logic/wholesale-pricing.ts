// A wholesale client buys at wholesale prices: the line the picker's card
// built at the retail price is built again by the wholesale rules, with the
// client's single matching plan when there is one.

import type { OrderItem } from '@/domain/sales/order-lines';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { buildWholesaleLine, preselectedWholesalePlan, wholesalePlansFor } from '@/domain/sales/wholesale-line';

export function priceForClient(line: OrderItem, variant: VariantForSale, client: { buyerId?: string; buyerType?: string }, plans: readonly WholesalePlan[]): OrderItem {
  if (client.buyerType !== 'wholesaler') return line;
  const choice = { variantId: variant.variantId, supplierId: line.supplierId, brandId: variant.brandId };
  const plan = preselectedWholesalePlan(wholesalePlansFor(plans, client.buyerId, choice)) ?? null;
  return buildWholesaleLine({ newId: line.newId, variant, supplierId: line.supplierId, plan, quantity: line.quantity, isGift: line.isGift });
}
