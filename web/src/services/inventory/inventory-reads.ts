// The stock reads of the inventory screens: a shop's products with their
// inventories there, every selectable inventory of the shop, one bulk edit,
// and the products by search over every shop. Ids and texts travel as
// GraphQL variables, never inside the query text.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import type { EditableInventory, SupplierEntry } from '@/domain/inventory/stock-edit';
import { shapedSelection } from '@/services/graphql/read-selection';

export type StockOrigin = 'ORDER' | 'LOOSE_PRODUCT' | 'TRANSFER' | 'CANCELLED_TRANSFER' | 'PURCHASE' | 'BULK';
export type StockTransaction = { id: string; type: 'IN' | 'OUT' | 'ADJUSTMENT'; origin: StockOrigin | string; originId: string; quantity: number; createdAt: string };
export type StockHold = { id: string; origin: string; originId: string; quantity: number };

export type InventoryRecord = EditableInventory & {
  businessId: string;
  warehouseId: string;
  productId: string;
  variantId?: string | null;
  sku?: string | null;
  combinationString?: string | null;
  categoryId?: string | null;
  categoryParentId?: string | null;
  categoryRootId?: string | null;
  brandId?: string | null;
  isActive?: boolean | null;
  oversoldStock?: number | null;
  lastBulkId?: string | null;
  reservedStockBy?: StockHold[] | null;
  inventory_suppliers: (SupplierEntry & { isActive?: boolean | null; name?: string | null })[];
  inventory_transactions?: StockTransaction[] | null;
};

export type StockVariant = { id: string; combinationString: string; isActive: boolean; rel_inventories: InventoryRecord[] };
export type StockProduct = { id: string; title: string; image?: string | null; isActive: boolean; products_suppliers?: { supplierId: string; priority?: number | null }[] | null; products_variants: StockVariant[] };

export const inventoryFields =
  'id businessId warehouseId productId variantId sku combinationString categoryId categoryParentId categoryRootId brandId isActive stock availableStock reservedStock oversoldStock minStockValue lastBulkId reservedStockBy ' +
  'inventory_suppliers { id businessId inventoryId supplierId name priority isActive stock reservedStock availableStock oversoldStock } ' +
  'inventory_transactions { id type origin originId quantity createdAt }';

const inShop: Operator[] = [
  { operator: 'customWhere', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}}' },
  { operator: 'customWhereAggregate', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}}' },
];

const shopStockSelection = shapedSelection(
  'getProducts',
  [
    'id', 'title', 'image', 'isActive', 'products_suppliers { supplierId priority }',
    `products_variants(where: {isActive: {_eq: true}}) { id combinationString isActive rel_inventories(where: {warehouseId: {_eq: $warehouseId}}) { ${inventoryFields} } }`,
  ],
  // A product's "Stock global" is summed from its inventories, each shown with its supplier entries:
  // one of them cut short leaves the product out.
  {
    required: ['id', 'title'],
    whole: ['products_variants'],
    lists: {
      products_suppliers: null,
      products_variants: {
        required: ['id'],
        whole: ['rel_inventories'],
        lists: {
          rel_inventories: {
            required: ['id', 'stock', 'availableStock'],
            // Each supplier entry shows its own stock figures beneath.
            whole: ['inventory_suppliers'],
            lists: { inventory_suppliers: { required: ['supplierId', 'stock', 'availableStock'] }, inventory_transactions: null },
          },
        },
      },
    },
  },
);

/** The products having an inventory in the shop, newest first, with the product filters and search. */
export function useShopStockProducts({ warehouseId, filterOperators, filterKey, search, enabled = true }: { warehouseId: string; filterOperators: Operator[]; filterKey: unknown[]; search: string; enabled?: boolean }) {
  return useGraphqlList<StockProduct>({
    queryKey: queryKeys.products,
    extraKey: ['shop-stock', warehouseId, ...filterKey],
    queryName: 'getProducts',
    tableName: 'catalog_products',
    fields: shopStockSelection,
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...inShop, ...filterOperators, { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    variables: { warehouseId },
    hasBusiness: true,
    hasPagination: true,
    enabled: enabled && Boolean(warehouseId),
    ...(search ? { searchQuery: search } : {}),
  });
}

/** The inventories a user may tick: of an active variant, active, with at least one supplier entry. */
export function selectableInventories(product: StockProduct): InventoryRecord[] {
  return product.products_variants
    .filter((variant) => variant.isActive)
    .flatMap((variant) => variant.rel_inventories)
    .filter((inventory) => inventory.isActive !== false && inventory.inventory_suppliers.length > 0);
}

/** "getCustomInventories": every selectable inventory of the shop, for "Seleccionar todas las páginas". */
export function useAllShopInventories(warehouseId: string, enabled: boolean) {
  return useGraphqlRows<InventoryRecord & { rel_variant?: { isActive?: boolean } | null; rel_product?: { title?: string; isActive?: boolean } | null }>({
    queryKey: queryKeys.inventarios,
    extraKey: ['all-pages', warehouseId],
    queryName: 'getCustomInventories',
    tableName: 'inventory_inventories',
    fields: [inventoryFields, 'rel_variant { id combinationString isActive productId }', 'rel_product { id title isActive brandId categoryId }'],
    operators: [
      ...whereBoth('warehouseId', '_eq', '$warehouseId', warehouseId, 'String'),
      ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
      { operator: 'customWhere', fieldName: 'rel_variant', variableValue: 'isActive: {_eq: true}' },
      { operator: 'customWhere', fieldName: 'rel_product', variableValue: 'isActive: {_eq: true}' },
    ],
    staleTime: 60_000,
    enabled,
  });
}

export type InventoryBulk = { id: string; businessId: string; warehouseId: string; createdAt: string; inventories?: unknown; totalProcessed: number; totalRequested: number };

export function useInventoryBulk(bulkId: string) {
  const read = useGraphqlRows<InventoryBulk>({
    queryKey: queryKeys.bulkInventario,
    extraKey: [bulkId],
    queryName: 'getBulkInventory',
    tableName: 'inventory_InventoryBulk',
    fields: ['id', 'businessId', 'warehouseId', 'createdAt', 'inventories', 'totalProcessed', 'totalRequested'],
    operators: whereBoth('id', '_eq', '$id', bulkId, 'String'),
    enabled: Boolean(bulkId),
  });
  return { ...read, bulk: read.data?.[0] };
}

export type SearchedProduct = {
  id: string;
  title: string;
  image?: string | null;
  products_suppliers?: { supplierId: string }[] | null;
  products_variants: { id: string; combinationString: string; isActive: boolean; rel_inventories: { id: string; isActive: boolean; availableStock: number; warehouse?: { name: string } | null }[] }[];
};

const stockSearchSelection = shapedSelection(
  'getProducts',
  ['id', 'title', 'image', 'products_suppliers { supplierId }', 'products_variants { id combinationString isActive rel_inventories { id isActive availableStock warehouse { name } } }'],
  { required: ['id', 'title'], lists: { products_suppliers: null, products_variants: { required: ['id'], lists: { rel_inventories: { required: ['id'] } } } } },
);

/** "Buscar por producto": products by title, read only while a text is typed. */
export function useStockSearch(search: string) {
  return useGraphqlList<SearchedProduct>({
    queryKey: queryKeys.products,
    extraKey: ['stock-search', search],
    queryName: 'getProducts',
    tableName: 'catalog_products',
    fields: stockSearchSelection,
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination: true,
    enabled: Boolean(search),
    // A text typed again reads the stock afresh; what it showed before stays in view meanwhile.
    staleTime: 0,
    searchQuery: search,
  });
}
