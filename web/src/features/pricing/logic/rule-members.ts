// A rule's clients and products as its card and form show them.

import type { BuyerLink, RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { fullName, type Buyer } from '@/services/people/buyer';
import type { RuleMember } from './rate-rule-form';

type LinkedBuyer = { id?: string; name?: string | null; lastName?: string | null; avatar?: string | null };

function buyerMember(buyerId: string, buyer: unknown): RuleMember {
  const linked = (buyer ?? {}) as LinkedBuyer;
  const name = [linked.name, linked.lastName].filter(Boolean).join(' ').trim();
  return { id: buyerId, name: name || 'Cliente sin nombre', image: linked.avatar ?? null };
}

/** A client chosen in the buyer picker, as a rule's form holds it. */
export function pickedBuyer(buyer: Buyer): RuleMember {
  return { id: buyer.id, name: fullName(buyer), image: buyer.avatar ?? null };
}

/** The clients of any rule's client links, by their linked record. */
export function linkedBuyers(links: readonly BuyerLink[] | null | undefined): RuleMember[] {
  return (links ?? []).map((link) => buyerMember(link.buyerId, link.rel_buyer));
}

export function ruleBuyers(rule: RetailList | RetailPlan): RuleMember[] {
  return linkedBuyers('price_list_buyers' in rule ? rule.price_list_buyers : (rule as RetailPlan).price_plans_buyers);
}

export function planProducts(plan: RetailPlan): RuleMember[] {
  return (plan.price_plans_products ?? []).map((link) => ({ id: link.productId, name: link.rel_product?.title ?? 'Producto sin nombre', image: link.rel_product?.image ?? null }));
}

/** "Juan Pérez" → "JP": the avatar of a client without a picture. */
export function initials(name: string): string {
  return name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]!.toUpperCase())
    .join('');
}
