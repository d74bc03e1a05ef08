// The minimum-stock reads: a shop's stocked inventories (never cached, they
// move with every sale), optionally of one supplier, and the ticked ones with
// that supplier's prices for the purchase request.

import { useNavigate } from 'react-router';
import { allSuppliers, type InventoryWithPrices, type MinStockInventory } from '@/domain/inventory/min-stock';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '@/services/graphql/use-graphql-list';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { useBusinessId } from '@/services/session/auth-store';

export function useMinStockInventories(warehouseId: string, supplierId: string) {
  const bySupplier = supplierId !== allSuppliers;
  const operators: Operator[] = [
    ...whereBoth('warehouseId', '_eq', '$warehouseId', warehouseId, 'String'),
    ...whereBoth('stock', '_gte', '$stock', 1, 'Int'),
    ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
    ...(bySupplier
      ? [
          { operator: 'customWhere', fieldName: 'inventory_suppliers', variableValue: 'supplierId: {_eq: $supplierId}' } as Operator,
          { operator: 'customWhereAggregate', fieldName: 'inventory_suppliers', variableValue: 'supplierId: {_eq: $supplierId}' } as Operator,
        ]
      : []),
  ];
  return useGraphqlRows<MinStockInventory>({
    queryKey: queryKeys.inventarios,
    extraKey: ['min-stock', warehouseId, supplierId],
    queryName: 'getMinStockInventory',
    tableName: 'inventory_inventories',
    fields: ['id', 'stock', 'availableStock', 'minStockValue', 'combinationString', 'warehouseId', 'productId', 'rel_product { id title image deleted }', 'inventory_suppliers { id name availableStock supplierId }'],
    operators,
    variables: bySupplier ? { supplierId } : {},
    staleTime: 0,
    enabled: Boolean(warehouseId),
  });
}

type PricedRow = { id: string; warehouseId: string; productId: string; combinationString?: string | null; rel_product?: unknown; rel_variant?: { rel_prices?: InventoryWithPrices['prices'] } | null };

/** "getInventoriesWithPrices": the ticked inventories with the chosen supplier's prices. */
export function useFetchInventoriesWithPrices() {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return async (ids: readonly string[], supplierId: string): Promise<InventoryWithPrices[]> => {
    const args = graphqlCallArgs(
      {
        queryName: 'getInventoriesWithPrices',
        tableName: 'inventory_inventories',
        fields: ['id', 'warehouseId', 'productId', 'combinationString', 'rel_product { id title image }', 'rel_variant { rel_prices(where: {supplierId: {_eq: $supplierId}}) { id supplierId baseCost costWithDiscountsWithoutTaxes } }'],
        operators: [...whereBoth('id', '_in', '$ids', [...ids], '[String!]'), ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean')],
        variables: { supplierId },
        hasBusiness: true,
        hasPagination: false,
      },
      businessId,
      0,
      0,
    );
    const rows = rowsOf<PricedRow>(await fetchGraphql(args, navigate), 'inventory_inventories');
    return rows.map((row) => ({ id: row.id, warehouseId: row.warehouseId, productId: row.productId, combinationString: row.combinationString, product: row.rel_product ?? null, prices: row.rel_variant?.rel_prices ?? [] }));
  };
}
