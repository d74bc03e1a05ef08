// What the counter reads besides the catalogue and the shops (services/catalog/warehouses):
// the business as a sale needs it.

import { useBusiness } from '@/services/catalog/catalog-lists';

/** The business as the counter needs it: its invoicing condition, points of sale and overselling. */
export function useSaleBusiness() {
  const read = useBusiness();
  const business = read.items[0];
  return { business, isPending: read.query.isPending, allowOverselling: Boolean(business?.business_configs?.[0]?.allowOverselling) };
}
