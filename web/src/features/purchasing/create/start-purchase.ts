// The hand-over from a purchase request to "/compras/crear": the request is
// kept in the purchase store and the create screen fills itself from it
// (supplier, shop, items) and names it in the purchase it sends.

import { purchaseStore } from '@/features/purchasing/create/purchase-store';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { destinations } from '@/lib/destinations';

export const createPurchasePath = destinations.comprasCrear.href();

/** Keeps `order` for the create screen and gives the path to open: `navigate(startPurchaseFromStockOrder(order))`. */
export function startPurchaseFromStockOrder(order: StockOrder): string {
  purchaseStore.getState().setStockOrder(order);
  return createPurchasePath;
}
