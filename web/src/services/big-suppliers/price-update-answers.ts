// A buyer's two answers to a big supplier's price update, as the core service
// takes them. A blank reason for ignoring it is not sent at all.

import { coreApiClient } from '@/services/core-api-client';
import { priceUpdateApplyPath, priceUpdateIgnorePath } from './pending-price-update-detail';

export const applyPriceUpdate = (priceUpdateId: string) => coreApiClient.post(priceUpdateApplyPath(priceUpdateId));

export const ignorePriceUpdate = (priceUpdateId: string, reason: string) =>
  coreApiClient.post(priceUpdateIgnorePath(priceUpdateId), reason.trim() ? { reason: reason.trim() } : {});
