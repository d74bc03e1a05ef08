// The loose-product reads: every loose product (to refuse a second one for
// the same inventory and supplier), a shop's products sold loose, their
// barcodes, and the products a shop can cut into loose ones.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import type { LooseAttribute } from '@/domain/inventory/loose-pricing';
import { inventoryFields, type InventoryRecord } from './inventory-reads';
import { shapedSelection } from '@/services/graphql/read-selection';

export type LooseProduct = {
  id: string;
  warehouseId: string;
  inventoryId: string;
  productId: string;
  variantId: string;
  supplierId: string;
  priceId?: string | null;
  combinationString: string;
  isActive: boolean;
  stock: number;
  availableStock: number;
  reservedStock: number;
  minStockValue: number;
  stockType: string;
  stockUnitValue: number;
  unitType: string;
  unitValue: number;
  basePrice: number;
  baseUnitPrice: number;
  marginRate: number;
  marginValue: number;
  unitPrice: number;
  priceType: 'price' | 'cost';
  hasCustomPrice: boolean;
  rel_price?: { id: string; basePrice: number; finalCost: number; isActive?: boolean } | null;
};

const looseFields =
  'id warehouseId inventoryId productId variantId supplierId priceId combinationString isActive stock availableStock reservedStock minStockValue stockType stockUnitValue unitType unitValue basePrice baseUnitPrice marginRate marginValue unitPrice priceType hasCustomPrice rel_price { id basePrice finalCost isActive }';

/** Every loose product of the business, whole. */
export function useLooseProducts() {
  return useGraphqlRows<Pick<LooseProduct, 'id' | 'inventoryId' | 'supplierId' | 'warehouseId'>>({
    queryKey: queryKeys.sueltos,
    queryName: 'getLooseProducts',
    tableName: 'inventory_inventory_loose_products',
    fields: ['id', 'inventoryId', 'supplierId', 'warehouseId', 'isActive'],
    staleTime: 60_000,
  });
}

export type LooseShopProduct = { id: string; title: string; products_variants: { id: string; combinationString: string; rel_loose: LooseProduct[] }[] };

const hasLooseIn: Operator[] = [
  { operator: 'customWhere', fieldName: 'products_variants', variableValue: 'rel_loose: {warehouseId: {_eq: $warehouseId}}' },
  { operator: 'customWhereAggregate', fieldName: 'products_variants', variableValue: 'rel_loose: {warehouseId: {_eq: $warehouseId}}' },
];

const shopLooseSelection = shapedSelection(
  'getLooseProductsByProduct',
  ['id', 'title', `products_variants { id combinationString rel_loose(where: {warehouseId: {_eq: $warehouseId}}) { ${looseFields} } }`],
  { required: ['id', 'title'], lists: { products_variants: { required: ['id'], lists: { rel_loose: null } } } },
);

export function useShopLooseProducts({ warehouseId, filterOperators, filterKey, search }: { warehouseId: string; filterOperators: Operator[]; filterKey: unknown[]; search: string }) {
  return useGraphqlList<LooseShopProduct>({
    queryKey: queryKeys.sueltos,
    extraKey: ['shop', warehouseId, ...filterKey],
    queryName: 'getLooseProductsByProduct',
    tableName: 'catalog_products',
    fields: shopLooseSelection,
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...hasLooseIn, ...filterOperators, { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    variables: { warehouseId },
    hasBusiness: true,
    hasPagination: true,
    enabled: Boolean(warehouseId),
    ...(search ? { searchQuery: search } : {}),
  });
}

export type LooseBarcode = { id: string; barcode: string; originId: string; type: string };

export function useLooseBarcodes(looseIds: readonly string[]) {
  return useGraphqlRows<LooseBarcode>({
    queryKey: queryKeys.barcodes,
    extraKey: ['loose', ...looseIds],
    queryName: 'getBarCodes',
    tableName: 'catalog_products_variants_barcodes',
    fields: ['barcode', 'businessId', 'id', 'originId', 'type', 'variantId'],
    operators: whereBoth('originId', '_in', '$originIds', [...looseIds], '[String!]'),
    enabled: looseIds.length > 0,
  });
}

export type LoosePrice = { id: string; supplierId: string; isActive: boolean; basePrice: number; finalCost: number };
export type CuttableVariant = { id: string; combinationString: string; isActive: boolean; rel_prices: LoosePrice[]; rel_inventories: InventoryRecord[] };
export type CuttableProduct = {
  id: string; title: string; isActive: boolean; brandId?: string | null; categoryId?: string | null;
  products_suppliers?: { supplierId: string }[] | null;
  product_attributes?: LooseAttribute[] | null;
  products_variants: CuttableVariant[];
};

const inShop: Operator[] = [
  { operator: 'customWhere', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}, isActive: {_eq: true}}' },
  { operator: 'customWhereAggregate', fieldName: 'products_variants', variableValue: 'rel_inventories: {warehouseId: {_eq: $warehouseId}, isActive: {_eq: true}}' },
];

const cuttableSelection = shapedSelection(
  'getProducts',
  [
    'id', 'title', 'isActive', 'brandId', 'categoryId', 'products_suppliers { supplierId }', 'product_attributes { attribute mdId product_attribute_options { value } }',
    `products_variants(where: {isActive: {_eq: true}}) { id combinationString isActive rel_prices { id supplierId isActive basePrice finalCost } rel_inventories(where: {warehouseId: {_eq: $warehouseId}}) { ${inventoryFields} } }`,
  ],
  {
    required: ['id', 'title'],
    lists: {
      products_suppliers: null,
      product_attributes: { lists: { product_attribute_options: null } },
      products_variants: { required: ['id'], lists: { rel_prices: null, rel_inventories: { required: ['id'], lists: { inventory_suppliers: null, inventory_transactions: null } } } },
    },
  },
);

/** "Agregar producto suelto": the products with an active variant stocked in the shop, newest first. */
export function useCuttableProducts({ warehouseId, filterOperators, filterKey, search }: { warehouseId: string; filterOperators: Operator[]; filterKey: unknown[]; search: string }) {
  return useGraphqlList<CuttableProduct>({
    queryKey: queryKeys.products,
    extraKey: ['cuttable', warehouseId, ...filterKey],
    queryName: 'getProducts',
    tableName: 'catalog_products',
    fields: cuttableSelection,
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...inShop, ...filterOperators, { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    variables: { warehouseId },
    hasBusiness: true,
    hasPagination: true,
    enabled: Boolean(warehouseId),
    ...(search ? { searchQuery: search } : {}),
  });
}
