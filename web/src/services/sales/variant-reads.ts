// What the sale screens read of the catalogue: the picker's variants with
// their prices, the shop's inventories (stock per supplier), the offers on
// them and their loose products; and the barcode table. Typed codes and
// search texts travel as GraphQL variables, never inside the query text.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import type { ScannedProduct } from '@/domain/sales/barcode-line';
import type { LooseProductForSale } from '@/domain/sales/loose-line';
import type { LinePriceRecord } from '@/domain/sales/pricing-records';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { queryKeys } from '@/lib/query-keys';
import type { Navigate } from '@/platform/invoke-command';
import { productFilterKey, productFilterOperators, type ProductFilters } from '../catalog/product-filters';
import { whereBoth, type Operator } from '../graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf, useGraphqlList, type GraphqlList } from '../graphql/use-graphql-list';
import { useGraphqlRows } from '../graphql/use-graphql-rows';
import { useBusinessId } from '../session/auth-store';
import { withNestedLists } from '@/services/catalog/product-record';

type Named = { id: string; name: string };

export type InventorySupplierRow = {
  id?: string;
  supplierId: string;
  priority?: number | null;
  availableStock: number | string;
  isActive?: boolean;
  rel_supplier?: Named | null;
};

export type InventoryRow = {
  id: string;
  warehouseId: string;
  variantId: string;
  productId: string;
  availableStock: number | string;
  isActive?: boolean;
  inventory_suppliers: InventorySupplierRow[];
};

/** A loose product as read: the sale's fields (without the variant's combination) and its state. */
export type LooseRow = Omit<LooseProductForSale, 'combinationString'> & { isActive?: boolean; rel_supplier?: Named | null };

export type SaleProduct = {
  id: string;
  title: string;
  image?: string | null;
  brandId?: string | null;
  products_suppliers: { supplierId: string; supplier?: Named | null }[];
};

export type SaleVariantRow = {
  id: string;
  productId: string;
  combination?: string;
  combinationString: string;
  image?: string | null;
  product: SaleProduct;
  rel_prices: LinePriceRecord[];
  rel_inventories: InventoryRow[];
  offers_variants: { offerId: string }[];
  rel_loose: LooseRow[];
};

const inventoryFields =
  'id warehouseId variantId productId availableStock isActive inventory_suppliers { id supplierId priority availableStock isActive rel_supplier { id name } }';
const looseFields = 'id warehouseId productId variantId supplierId stockType availableStock unitType unitValue unitPrice baseUnitPrice isActive rel_supplier { id name }';
const productFields = 'id title image brandId products_suppliers { supplierId supplier { id name } }';

export const saleVariantFields = [
  'id', 'productId', 'combination', 'combinationString', 'image',
  `product { ${productFields} }`,
  'rel_prices { id supplierId isActive baseCost finalCost basePrice wholesalerFinalPrice }',
  `rel_inventories { ${inventoryFields} }`,
  'offers_variants { offerId }',
  `rel_loose { ${looseFields} }`,
];

const ofBusiness: Operator[] = [
  { operator: 'customWhere', fieldName: 'product', variableValue: 'businessId: {_eq: $businessId}' },
  { operator: 'customWhereAggregate', fieldName: 'product', variableValue: 'businessId: {_eq: $businessId}' },
];

/** The product title contains the text; the text itself is a variable. */
function titleSearch(search: string): Operator[] {
  const typed = search.trim();
  if (!typed) return [];
  return [
    { operator: 'customWhere', fieldName: 'product', variableValue: 'title: {_ilike: $titleSearch}' },
    { operator: 'customWhereAggregate', fieldName: 'product', variableValue: 'title: {_ilike: $titleSearch}' },
  ];
}

export type SaleVariantsArgs = { warehouseId: string | null; search: string; filters?: ProductFilters; enabled?: boolean };

/** The picker's read: the text is a variable of the query, never part of its text. */
export function saleVariantsRead({ warehouseId, search, filters }: SaleVariantsArgs, businessId: string | undefined) {
  const typed = search.trim();
  return {
    queryKey: queryKeys.variants,
    extraKey: ['for-sale', warehouseId, ...(filters ? productFilterKey(filters, typed) : [typed])],
    queryName: 'getSaleVariants',
    tableName: 'catalog_products_variants',
    shapeRow: withNestedLists,
    fields: saleVariantFields,
    operators: [...ofBusiness, ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'), ...titleSearch(typed), ...(filters ? productFilterOperators(filters) : [])],
    variables: { businessId, ...(typed ? { titleSearch: `%${typed}%` } : {}) },
    hasBusiness: false,
    hasPagination: true,
  };
}

export function useSaleVariants(args: SaleVariantsArgs): GraphqlList<SaleVariantRow> {
  const businessId = useBusinessId();
  return useGraphqlList<SaleVariantRow>({ ...saleVariantsRead(args, businessId), enabled: args.enabled !== false && Boolean(args.warehouseId) });
}

export type BarcodeRecord = {
  id: string;
  barcode: string;
  type: 'product' | 'loose';
  originId: string;
  variantId: string;
  rel_product: SaleProduct | null;
  rel_loose: (LooseRow & { product?: { id: string; title: string } | null }) | null;
  products_variant: SaleVariantRow | null;
};

export const barcodeFields = [
  'id', 'barcode', 'type', 'originId', 'variantId',
  `rel_product { ${productFields} }`,
  `rel_loose { ${looseFields} product { id title } }`,
  `products_variant { ${saleVariantFields.join(' ')} }`,
];

export function barcodeRead(code: string) {
  return {
    queryName: 'getBarcodes',
    tableName: 'catalog_products_variants_barcodes',
    fields: barcodeFields,
    operators: whereBoth('barcode', '_eq', '$barcode', code, 'String'),
    hasBusiness: true,
    hasPagination: false,
  };
}

/** The records of one code (none for an empty code). */
export async function fetchBarcodeRecords(code: string, navigate: Navigate, businessId: string | undefined): Promise<BarcodeRecord[]> {
  const typed = code.trim();
  if (!typed) return [];
  const read = barcodeRead(typed);
  return rowsOf<BarcodeRecord>(await fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate), read.tableName);
}

/** The look-up the screens call for a scanned or typed code. */
export function useBarcodeLookup(): (code: string) => Promise<BarcodeRecord[]> {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return (code) => fetchBarcodeRecords(code, navigate, businessId);
}

/** The variant's inventory in the shop. */
export function shopInventory(row: Pick<SaleVariantRow, 'rel_inventories'>, warehouseId: string): InventoryRow | undefined {
  return (row.rel_inventories ?? []).find((inventory) => inventory.warehouseId === warehouseId && inventory.isActive !== false);
}

export function variantForSale(row: SaleVariantRow, warehouseId: string): VariantForSale {
  return {
    productId: row.productId ?? row.product?.id,
    variantId: row.id,
    combinationString: row.combinationString ?? row.combination ?? '',
    brandId: row.product?.brandId ?? null,
    warehouseId,
    inventoryId: shopInventory(row, warehouseId)?.id ?? null,
    prices: row.rel_prices ?? [],
  };
}

/** The variant's active loose products of this shop. */
export function looseProductsForSale(row: Pick<SaleVariantRow, 'rel_loose' | 'combinationString' | 'combination'>, warehouseId: string): LooseProductForSale[] {
  return (row.rel_loose ?? [])
    .filter((loose) => loose.warehouseId === warehouseId && loose.isActive !== false)
    .map((loose) => looseForSale(loose, row.combinationString ?? row.combination ?? ''));
}

export function looseForSale(loose: LooseRow, combinationString: string): LooseProductForSale {
  return {
    id: loose.id,
    productId: loose.productId,
    variantId: loose.variantId,
    supplierId: loose.supplierId,
    warehouseId: loose.warehouseId,
    combinationString,
    stockType: loose.stockType,
    availableStock: loose.availableStock,
    unitType: loose.unitType,
    unitValue: loose.unitValue,
    unitPrice: loose.unitPrice,
    baseUnitPrice: loose.baseUnitPrice,
  };
}

/** The shop's priority-1 supplier of the inventory (the first active one when none is marked). */
export function prioritySupplier(inventory: InventoryRow | undefined): InventorySupplierRow | undefined {
  const active = (inventory?.inventory_suppliers ?? []).filter((entry) => entry.isActive !== false);
  return active.find((entry) => Number(entry.priority) === 1) ?? active[0];
}

/** A product record of the barcode table as the counted-line builder takes it; undefined for a loose record. */
export function scannedProduct(record: BarcodeRecord, warehouseId: string, newId: string): ScannedProduct | undefined {
  const variant = record.products_variant;
  if (record.type !== 'product' || !variant) return undefined;
  const inventory = shopInventory(variant, warehouseId);
  const priority = prioritySupplier(inventory);
  const product = record.rel_product ?? variant.product;
  return {
    newId,
    warehouseId,
    productId: record.originId || variant.productId,
    variantId: record.variantId || variant.id,
    combinationString: variant.combinationString ?? variant.combination ?? '',
    inventoryId: inventory?.id ?? null,
    supplierId: product?.products_suppliers?.[0]?.supplierId ?? null,
    price: (variant.rel_prices ?? []).find((price) => price.supplierId === priority?.supplierId),
  };
}

/** The cart lines' inventories, for their `availableStock`. */
export function useInventoriesById(ids: readonly string[]) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  const wanted = [...new Set(ids)].sort();
  return useQuery({
    queryKey: [queryKeys.variants, businessId, 'inventories', ...wanted],
    queryFn: async () => {
      const read = {
        queryName: 'getInventoriesById',
        tableName: 'inventory_inventories',
        fields: [inventoryFields],
        operators: whereBoth('id', '_in', '$inventoryIds', wanted, '[String!]'),
        hasBusiness: true,
        hasPagination: false,
      };
      return rowsOf<InventoryRow>(await fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate), read.tableName);
    },
    enabled: wanted.length > 0 && Boolean(businessId),
  });
}

export type VariantPriceRecord = { supplierId: string; basePrice?: unknown; baseCost?: unknown; wholesalerFinalPrice?: unknown };

/** One variant's prices as they stand now, read afresh each time: an order line's edit compares them with the line's. */
export function useVariantPrices(variantId: string, enabled: boolean) {
  return useGraphqlRows<{ id: string; rel_prices: VariantPriceRecord[] }>({
    queryKey: queryKeys.variants,
    extraKey: ['line-price', variantId],
    queryName: 'getVariantPrices',
    tableName: 'catalog_products_variants',
    fields: ['id', 'rel_prices { supplierId basePrice baseCost wholesalerFinalPrice }'],
    operators: whereBoth('id', '_eq', '$id', variantId, 'String'),
    hasBusiness: false,
    enabled,
    staleTime: 0,
  });
}
