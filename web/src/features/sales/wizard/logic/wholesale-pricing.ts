// A wholesale client buys at wholesale prices: the line the picker's card
// built at the retail price is built again by the wholesale rules, with the
// client's single matching plan when there is one.

import type { OrderItem } from '@/domain/sales/order-lines';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { buildWholesaleLine, preselectedWholesalePlan, wholesalePlansFor } from '@/domain/sales/wholesale-line';

type SaleClient = { buyerId?: string; buyerType?: string };

function wholesaleLine(line: Pick<OrderItem, 'newId' | 'supplierId' | 'quantity' | 'isGift'>, variant: VariantForSale, client: SaleClient, plans: readonly WholesalePlan[]): OrderItem {
  const choice = { variantId: variant.variantId, supplierId: line.supplierId, brandId: variant.brandId };
  const plan = preselectedWholesalePlan(wholesalePlansFor(plans, client.buyerId, choice)) ?? null;
  return buildWholesaleLine({ newId: line.newId, variant, supplierId: line.supplierId, plan, quantity: line.quantity, isGift: line.isGift });
}

export function priceForClient(line: OrderItem, variant: VariantForSale, client: SaleClient, plans: readonly WholesalePlan[]): OrderItem {
  return client.buyerType === 'wholesaler' ? wholesaleLine(line, variant, client, plans) : line;
}

/** The unit price the card shows a wholesale client; undefined: the card's own retail price. */
export function wholesaleUnitPrice(variant: VariantForSale, client: SaleClient, plans: readonly WholesalePlan[]) {
  if (client.buyerType !== 'wholesaler') return undefined;
  return (supplierId: string | null) => wholesaleLine({ newId: '', supplierId, quantity: 1, isGift: false }, variant, client, plans).priceWithPlan;
}
