// The valuation reads: every shop's inventories, and one shop's products per
// variant and supplier entry; both are valued by `inventoryValuation`.
// Both sit under the inventories' key, so a stock edit values them again.

import { queryKeys } from '@/lib/query-keys';
import type { DetailProduct, SummaryInventory } from '@/domain/inventory/valuation';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { assignedWarehouseIds } from '@/services/catalog/warehouses';
import { useUser } from '@/services/session/auth-store';
import { shapedSelection } from '@/services/graphql/read-selection';
import { textOf } from '@/lib/format/text';

type ShopValuationRow = {
  id: string;
  name: string;
  inventories?: { availableStock: number; stock: number; inventory_suppliers?: { supplierId: string }[] | null; rel_variant?: { rel_prices?: { supplierId: string; basePrice: unknown }[] | null } | null }[] | null;
};

export type ShopValuation = { id: string; name: string; inventories: SummaryInventory[] };

// Both valuations hold every record their figures are worked from to the
// fields they are worked with: a shop or product with one such record cut
// short is left out, never valued as if that stock were worth nothing.
const priceShape = { required: ['supplierId', 'basePrice'] };

const shopsValuationSelection = shapedSelection(
  'getWarehousesValuation',
  [
    'id', 'name',
    'inventories(where: {isActive: {_eq: true}}) { availableStock stock inventory_suppliers(where: {priority: {_eq: 1}, isActive: {_eq: true}}) { supplierId } rel_variant { rel_prices(where: {isActive: {_eq: true}}) { supplierId basePrice } } }',
  ],
  {
    required: ['id', 'name'],
    whole: ['inventories'],
    lists: {
      inventories: {
        required: ['availableStock', 'stock'],
        whole: ['inventory_suppliers', 'rel_variant'],
        lists: { inventory_suppliers: { required: ['supplierId'] } },
        records: { rel_variant: { whole: ['rel_prices'], lists: { rel_prices: priceShape } } },
      },
    },
  },
);

export function useShopsValuation() {
  const user = useUser();
  const assigned = assignedWarehouseIds(user);
  // A list read (unpaged), so that the shops its shape left out are counted.
  const list = useGraphqlList<ShopValuationRow>({
    queryKey: queryKeys.inventarios,
    extraKey: ['valuation-shops', assigned ?? 'all'],
    queryName: 'getWarehousesValuation',
    tableName: 'inventory_warehouses',
    fields: shopsValuationSelection,
    operators: [
      ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
      ...(assigned ? whereBoth('id', '_in', '$warehousesId', assigned, '[String!]') : []),
      { operator: 'order_by', fieldName: 'id', value: 'asc' },
    ],
    hasBusiness: true,
    hasPagination: false,
    staleTime: 60_000,
    enabled: Boolean(user),
  });
  const shops: ShopValuation[] = list.items.map((shop) => ({
    id: shop.id,
    name: textOf(shop.name),
    inventories: (shop.inventories ?? []).map((inventory) => ({ availableStock: inventory.availableStock, stock: inventory.stock, inventory_suppliers: inventory.inventory_suppliers, prices: inventory.rel_variant?.rel_prices ?? [] })),
  }));
  return { query: list.query, leftOut: list.leftOut, shops };
}

type ValuationProductRow = {
  id: string;
  title: string;
  image?: string | null;
  products_variants: { id: string; combinationString: string; isActive: boolean; rel_inventories: DetailProduct['variants'][number]['inventories'][number][]; rel_prices?: { supplierId: string; basePrice: unknown }[] | null }[];
};

export type ValuationProduct = { id: string; title: string; image?: string | null; record: DetailProduct };

const productsValuationSelection = shapedSelection(
  'getProductsForValuation',
  [
    'id', 'title', 'image', 'deleted',
    'products_variants { id combinationString isActive rel_inventories(where: {warehouseId: {_eq: $warehouseId}, isActive: {_eq: true}}) { id isActive warehouseId stock availableStock inventory_suppliers { supplierId name priority isActive stock availableStock } } rel_prices(where: {isActive: {_eq: true}}) { supplierId basePrice } }',
  ],
  {
    required: ['id', 'title'],
    whole: ['products_variants'],
    lists: {
      products_variants: {
        required: ['id'],
        whole: ['rel_inventories', 'rel_prices'],
        lists: {
          rel_inventories: { required: ['stock', 'availableStock'], whole: ['inventory_suppliers'], lists: { inventory_suppliers: { required: ['supplierId', 'stock', 'availableStock'] } } },
          rel_prices: priceShape,
        },
      },
    },
  },
);

export function useShopValuationProducts({ warehouseId, filterOperators, filterKey, search }: { warehouseId: string; filterOperators: Operator[]; filterKey: unknown[]; search: string }) {
  const list = useGraphqlList<ValuationProductRow>({
    queryKey: queryKeys.inventarios,
    extraKey: ['valuation-products', warehouseId, ...filterKey],
    queryName: 'getProductsForValuation',
    tableName: 'catalog_products',
    fields: productsValuationSelection,
    operators: [
      ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
      { operator: 'customWhere', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}}' },
      { operator: 'customWhereAggregate', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}}' },
      ...filterOperators,
    ],
    variables: { warehouseId },
    hasBusiness: true,
    hasPagination: true,
    staleTime: 60_000,
    enabled: Boolean(warehouseId),
    ...(search ? { searchQuery: search } : {}),
  });
  const products: ValuationProduct[] = list.items.map((row) => ({
    id: row.id,
    title: textOf(row.title),
    image: row.image,
    record: { variants: (row.products_variants ?? []).map((variant) => ({ ...variant, inventories: variant.rel_inventories })) },
  }));
  return { ...list, products };
}
