// The master-data shipping methods (the same for every business); their
// `name` is the kind the screens label.

import { shippingKinds } from '@/lib/enums';
import { queryKeys } from '@/lib/query-keys';
import { useGraphqlRows } from '../graphql/use-graphql-rows';

export type ShippingMethod = { id: string; name: string; isActive?: boolean; createdAt?: string };

/** A method's label by its kind; a kind the page does not know is shown as it comes. */
export const shippingMethodLabel = (name: string | null | undefined) => (name ? (shippingKinds.find((entry) => entry.value === name)?.name ?? name) : '');

/** Master data, shared by every business: one read serves the wizard, the orders' filters and the order edit. */
export function useShippingMethods({ enabled = true }: { enabled?: boolean } = {}) {
  return useGraphqlRows<ShippingMethod>({
    queryKey: queryKeys.shippingMethods, queryName: 'getShippingMethod', tableName: 'masterdata_shipping_methods',
    fields: ['id', 'name', 'isActive', 'createdAt'], hasBusiness: false, staleTime: 10 * 60_000, enabled,
  });
}
