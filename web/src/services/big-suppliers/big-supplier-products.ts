// The products a big supplier publishes in the B2B catalogue: the buyer's
// catalogue page, the seller's published products and the configuration
// panel's count read them alike.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useGraphqlRows } from '../graphql/use-graphql-rows';
import { shapedSelection } from '../graphql/read-selection';

export type BigSupplierVariant = {
  id: string;
  baseCost: number | null;
  combinationString: string | null;
  currency: string | null;
  isActive: boolean;
  maxRetailPrice: number | null;
  minOrderQuantity: number | null;
  minRetailPrice: number | null;
  optionIdsKey: string | null;
  packSize: number | null;
  productId: string;
  sku: string | null;
  suggestedRetailPrice: number | null;
  wholesalePrice: number | null;
};

export type BigSupplierImage = { id: string; isFeatured: boolean | null; large: string | null; medium: string | null; small: string | null; productId: string };

export type BigSupplierProduct = {
  id: string;
  bigSupplierId: string;
  brandId: string | null;
  categoryId: string | null;
  createdAt: string;
  hasVariants: boolean | null;
  isActive: boolean;
  linkedProductId: string | null;
  longDescription: string | null;
  shortDescription: string | null;
  sku: string | null;
  slug: string | null;
  title: string;
  updatedAt: string | null;
  big_supplier_brand: { id: string; name: string; imageUrl: string | null; isActive: boolean } | null;
  big_supplier_category: { id: string; name: string; imageUrl: string | null; isActive: boolean; parentId: string | null; path: string | null; rootId: string | null; slug: string | null } | null;
  big_supplier_product_attributes: { id: string; attribute: string; isActive: boolean; mdId: string | null; productId: string }[] | null;
  big_supplier_product_images: BigSupplierImage[] | null;
  big_supplier_product_variants: BigSupplierVariant[] | null;
};

export const bigSupplierProductFields = [
  'id',
  'bigSupplierId',
  'brandId',
  'categoryId',
  'createdAt',
  'hasVariants',
  'isActive',
  'linkedProductId',
  'longDescription',
  'shortDescription',
  'sku',
  'slug',
  'title',
  'updatedAt',
  'big_supplier_brand { id name imageUrl isActive }',
  'big_supplier_category { id name imageUrl isActive parentId path rootId slug }',
  'big_supplier_product_attributes { id attribute isActive mdId productId }',
  'big_supplier_product_images { id isFeatured large medium small productId }',
  'big_supplier_product_variants { id baseCost combinationString currency isActive maxRetailPrice minOrderQuantity minRetailPrice optionIdsKey packSize productId sku suggestedRetailPrice wholesalePrice }',
];

const tableName = 'big_suppliers_big_supplier_products';

const bigSupplierProductsSelection = shapedSelection('getBigSupplierProducts', bigSupplierProductFields, {
  required: ['id'],
  texts: ['title'],
  lists: { big_supplier_product_attributes: null, big_supplier_product_images: null, big_supplier_product_variants: { required: ['id'] } },
  records: { big_supplier_brand: {}, big_supplier_category: {} },
});

/** The title filter of a search, in the list and its count; nothing for a blank search. */
export function titleSearch(search: string | undefined): Operator[] {
  const text = search?.trim();
  return text ? whereBoth('title', '_ilike', '$titleSearch', `%${text}%`, 'String') : [];
}

/** The supplier's rows (and the active ones only, unless asked), in the list and its count. */
export function supplierProductFilters(bigSupplierId: string | null | undefined, includeInactive: boolean): Operator[] {
  return [
    ...whereBoth('bigSupplierId', '_eq', '$bigSupplierId', bigSupplierId, 'String'),
    ...(includeInactive ? [] : whereBoth('isActive', '_eq', '$isActive', true, 'Boolean')),
  ];
}

export type BigSupplierProductsOptions = {
  bigSupplierId: string | null | undefined;
  operators?: Operator[];
  enabled?: boolean;
  /** Parts of the cache key that stand for the caller's operators (its search, its order). */
  uniqueQuery?: readonly unknown[];
  hasPagination?: boolean;
  includeInactive?: boolean;
};

export function useBigSupplierProducts({ bigSupplierId, operators = [], enabled = true, uniqueQuery = [], hasPagination = true, includeInactive = false }: BigSupplierProductsOptions) {
  return useGraphqlList<BigSupplierProduct>({
    queryKey: queryKeys.bigSupplierProducts,
    extraKey: [bigSupplierId, includeInactive, ...uniqueQuery],
    queryName: 'getBigSupplierProducts',
    tableName,
    fields: bigSupplierProductsSelection,
    // Read without the business filter: the supplier's id is what keeps it to one catalogue.
    operators: [...supplierProductFilters(bigSupplierId, includeInactive), ...operators],
    hasBusiness: false,
    hasPagination,
    enabled: enabled && Boolean(bigSupplierId),
  });
}

/** Every id of the supplier's active products matching a search, for "Seleccionar todas las páginas". */
export function useBigSupplierProductIds({ bigSupplierId, search, enabled = true }: { bigSupplierId: string | null | undefined; search: string; enabled?: boolean }) {
  return useGraphqlRows<Pick<BigSupplierProduct, 'id' | 'title'>>({
    queryKey: queryKeys.bigSupplierProducts,
    extraKey: ['all-ids', bigSupplierId, search],
    queryName: 'getAllBigSupplierProductIds',
    tableName,
    fields: ['id', 'title'],
    operators: [...supplierProductFilters(bigSupplierId, false), ...titleSearch(search)],
    hasBusiness: false,
    enabled: enabled && Boolean(bigSupplierId),
  });
}

/** A row's picture: the featured image's medium size, else its small one, else the first image's. */
export function productImage(images: readonly BigSupplierImage[] | null | undefined): string | null {
  const list = images ?? [];
  const featured = list.find((image) => image.isFeatured);
  return featured?.medium || featured?.small || list[0]?.medium || list[0]?.small || null;
}

export function activeVariants(product: Pick<BigSupplierProduct, 'big_supplier_product_variants'>): BigSupplierVariant[] {
  return (product.big_supplier_product_variants ?? []).filter((variant) => variant.isActive);
}
