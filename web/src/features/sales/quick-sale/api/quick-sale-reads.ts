// What the counter reads besides the catalogue: the shops to sell from, the
// tab's shop, and the business as a sale needs it.

import { useBusiness } from '@/services/catalog/catalog-lists';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useUser } from '@/services/session/auth-store';

export type ShopAddress = { street?: string | null; streetNumber?: string | null; city?: string | null; state?: string | null };

export type SaleWarehouse = { id: string; name: string; address?: ShopAddress | string | null };

const warehouseFields = ['id', 'name', 'address', 'deleted'];

/** The ids a user who is not an owner may sell from. */
export function assignedWarehouseIds(user: { type?: string; assignedWarehouses?: readonly (string | { id: string })[] } | null | undefined): string[] | undefined {
  if (!user || user.type === 'owner') return undefined;
  return (user.assignedWarehouses ?? []).map((entry) => (typeof entry === 'string' ? entry : entry.id));
}

/** Active shops by id ascending; someone who is not an owner sees only the shops assigned to them. */
export function useActiveWarehouses() {
  const user = useUser();
  const assigned = assignedWarehouseIds(user);
  const operators: Operator[] = [
    ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
    ...(assigned ? whereBoth('id', '_in', '$warehousesId', assigned, '[String!]') : []),
    { operator: 'order_by', fieldName: 'id', value: 'asc' },
  ];
  return useGraphqlRows<SaleWarehouse>({
    queryKey: 'all-active-warehouses',
    extraKey: [assigned ?? 'all'],
    queryName: 'getActiveWarehouses',
    tableName: 'inventory_warehouses',
    fields: warehouseFields,
    operators,
    enabled: Boolean(user),
  });
}

/** One shop, read only once the caller has checked the user may use it. */
export function useWarehouseById(warehouseId: string | undefined, enabled: boolean) {
  const read = useGraphqlRows<SaleWarehouse>({
    queryKey: 'get-warehouse-by-id',
    extraKey: [warehouseId],
    queryName: 'getWarehouseById',
    tableName: 'inventory_warehouses',
    fields: warehouseFields,
    operators: whereBoth('id', '_eq', '$id', warehouseId ?? '', 'String'),
    enabled: enabled && Boolean(warehouseId),
  });
  return { ...read, warehouse: read.data?.[0] };
}

/** The business as the counter needs it: its invoicing condition, points of sale and overselling. */
export function useSaleBusiness() {
  const read = useBusiness();
  const business = read.items[0];
  return { business, isPending: read.query.isPending, allowOverselling: Boolean(business?.business_configs?.[0]?.allowOverselling) };
}

export function shopAddressLines(address: SaleWarehouse['address']): [string, string] | undefined {
  if (!address) return undefined;
  if (typeof address === 'string') return [address, ''];
  const first = `${address.street ?? ''} ${address.streetNumber ?? ''}`.trim();
  const second = [address.city, address.state].filter(Boolean).join(', ');
  return first || second ? [first, second] : undefined;
}
