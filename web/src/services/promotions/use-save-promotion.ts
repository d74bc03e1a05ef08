// Sending a coupon or an offer: created without an id, updated with one; then its list is read again.

import { useQueryClient } from '@tanstack/react-query';
import { queryKeys } from '@/lib/query-keys';
import { createPromotion, updatePromotion } from './promotion-calls';
import type { PromotionKindName } from './promotion-reads';

export function useSavePromotion(kind: PromotionKindName) {
  const queryClient = useQueryClient();
  return async (id: string | undefined, body: unknown) => {
    await (id ? updatePromotion(kind, id, body) : createPromotion(kind, body));
    await queryClient.invalidateQueries({ queryKey: [kind === 'coupon' ? queryKeys.coupons : queryKeys.offers] });
  };
}
