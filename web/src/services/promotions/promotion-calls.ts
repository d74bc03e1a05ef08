// The core service's writes of coupons and offers. The code of a new coupon
// is the back office's to form.

import { coreApiClient, unlessFailure } from '../core-api-client';
import type { PromotionKindName } from './promotion-reads';

const roots: Record<PromotionKindName, string> = { coupon: '/coupon/coupons', offer: '/offer/offers' };

export const promotionPaths = {
  root: (kind: PromotionKindName) => roots[kind],
  one: (kind: PromotionKindName, id: string) => `${roots[kind]}/${encodeURIComponent(id)}`,
  toggle: (kind: PromotionKindName, id: string) => `${roots[kind]}/${encodeURIComponent(id)}/toggle-active`,
};

export async function createPromotion(kind: PromotionKindName, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(promotionPaths.root(kind), body)).data);
}

export async function updatePromotion(kind: PromotionKindName, id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(promotionPaths.one(kind, id), body)).data);
}

export async function togglePromotion(kind: PromotionKindName, id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(promotionPaths.toggle(kind, id))).data);
}

export async function deletePromotion(kind: PromotionKindName, id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(promotionPaths.one(kind, id))).data);
}
