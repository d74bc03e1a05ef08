// The master-data shipping methods (the same for every business); their
// `name` is the kind the screens label.

import { queryKeys } from '@/lib/query-keys';
import { useGraphqlRows } from '../graphql/use-graphql-rows';

export type ShippingMethod = { id: string; name: string; isActive?: boolean; createdAt?: string };

export const shippingKindLabels: Readonly<Record<string, string>> = {
  'home-delivery': 'Envío a domicilio',
  'in-store': 'Retiro en local',
  'meetup-point': 'Retiro en punto de encuentro',
};

/** A method's label by its kind; a kind the page does not know is shown as it comes. */
export const shippingMethodLabel = (name: string | null | undefined) => (name ? (shippingKindLabels[name] ?? name) : '');

export function useShippingMethods() {
  return useGraphqlRows<ShippingMethod>({
    queryKey: queryKeys.shippingMethods, queryName: 'getShippingMethod', tableName: 'masterdata_shipping_methods',
    fields: ['id', 'name', 'isActive', 'createdAt'], hasBusiness: false, staleTime: 10 * 60_000,
  });
}
