// The stock of an order's inventories as the edits check it: what is free
// and what is reserved (for this order among others).

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '@/services/graphql/use-graphql-list';
import { useBusinessId } from '@/services/session/auth-store';
import type { InventoryStock } from './stock-checks';

export type InventoryStockRow = InventoryStock & { id: string };

export function useLineStocks(ids: readonly (string | null | undefined)[], enabled: boolean) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  const wanted = [...new Set(ids.filter((id): id is string => Boolean(id)))].sort();
  const read = useQuery({
    queryKey: [queryKeys.variants, businessId, 'inventory-stock', ...wanted],
    queryFn: async () => {
      const call = {
        queryName: 'getInventoryStock',
        tableName: 'inventory_inventories',
        fields: ['id', 'availableStock', 'reservedStock'],
        operators: whereBoth('id', '_in', '$inventoryIds', wanted, '[String!]'),
        hasBusiness: true,
        hasPagination: false,
      };
      return rowsOf<InventoryStockRow>(await fetchGraphql(graphqlCallArgs(call, businessId, 0, 0), navigate), call.tableName);
    },
    enabled: enabled && wanted.length > 0 && Boolean(businessId),
    staleTime: 0,
  });
  const stockOf = (id: string | null | undefined) => read.data?.find((row) => row.id === id);
  return { ...read, stockOf, ready: wanted.length === 0 || read.isSuccess };
}
