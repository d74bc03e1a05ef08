// The shops ("locales") as every chooser and shop screen reads them: active
// shops by id, a user who is not an owner seeing only the ones assigned to
// them, and the address lines of a shop card. Every read sits under the
// `warehouses` key, so a write to a shop refreshes every picker.

import { queryKeys } from '@/lib/query-keys';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useUser } from '@/services/session/auth-store';

export type ShopAddress = { street?: string | null; streetNumber?: string | null; postalCode?: string | null; city?: string | null; state?: string | null; country?: string | null; uf?: string | null };

export type ShopRecord = { id: string; name: string; phone?: string | null; address?: ShopAddress | string | null; isEcommerceActive?: boolean | null; deleted?: boolean | null; createdAt?: string | null };

const shopFields = ['id', 'name', 'phone', 'address', 'isEcommerceActive', 'deleted', 'createdAt'];

/** The ids a user who is not an owner may work with; undefined for an owner (every shop). */
export function assignedWarehouseIds(user: { type?: string; assignedWarehouses?: readonly (string | { id: string })[] } | null | undefined): string[] | undefined {
  if (!user || user.type === 'owner') return undefined;
  return (user.assignedWarehouses ?? []).map((entry) => (typeof entry === 'string' ? entry : entry.id));
}

/** "{street} {streetNumber}" and "{city}, {state}"; undefined when the shop has no address. */
export function shopAddressLines(address: ShopRecord['address']): [string, string] | undefined {
  if (!address) return undefined;
  if (typeof address === 'string') return address.trim() ? [address.trim(), ''] : undefined;
  const first = `${address.street ?? ''} ${address.streetNumber ?? ''}`.trim();
  const second = [address.city, address.state].filter(Boolean).join(', ');
  return first || second ? [first, second] : undefined;
}

/** The address on one line ("Thames 1650, CABA"), or the empty text. */
export function shopAddressText(address: ShopRecord['address']): string {
  if (!address) return '';
  if (typeof address === 'string') return address.trim();
  return [`${address.street ?? ''} ${address.streetNumber ?? ''}`.trim(), address.city].filter(Boolean).join(', ');
}

/**
 * Non-deleted shops by id ascending; someone who is not an owner sees only the
 * shops assigned to them, unless `everyShop` (a transfer may ask any shop).
 */
export function useActiveWarehouses({ enabled = true, everyShop = false }: { enabled?: boolean; everyShop?: boolean } = {}) {
  const user = useUser();
  const assigned = everyShop ? undefined : assignedWarehouseIds(user);
  const operators: Operator[] = [
    ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
    ...(assigned ? whereBoth('id', '_in', '$warehousesId', assigned, '[String!]') : []),
    { operator: 'order_by', fieldName: 'id', value: 'asc' },
  ];
  return useGraphqlRows<ShopRecord>({
    queryKey: queryKeys.warehouses,
    extraKey: ['active', assigned ?? 'all'],
    queryName: 'getActiveWarehouses',
    tableName: 'inventory_warehouses',
    fields: shopFields,
    operators,
    staleTime: Number.POSITIVE_INFINITY,
    enabled: enabled && Boolean(user),
  });
}

/** One shop, read only once the caller has checked the user may use it. */
export function useWarehouseById(warehouseId: string | undefined, enabled = true) {
  const read = useGraphqlRows<ShopRecord>({
    queryKey: queryKeys.warehouses,
    extraKey: ['by-id', warehouseId],
    queryName: 'getWarehouseById',
    tableName: 'inventory_warehouses',
    fields: shopFields,
    operators: whereBoth('id', '_eq', '$id', warehouseId ?? '', 'String'),
    enabled: enabled && Boolean(warehouseId),
  });
  // The row of that id, never whatever came first: a stray row must not name the shop.
  return { ...read, warehouse: read.data?.find((row) => row.id === warehouseId) };
}

/** The address as the receipt reads it: an older record's single text goes in as the street. */
export function shopTicketAddress(address: ShopRecord['address']): ShopAddress {
  if (!address) return { street: '' };
  return typeof address === 'string' ? { street: address } : address;
}
