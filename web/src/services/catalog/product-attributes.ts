// The variant dimensions of one product and the dimension master data
// ("Peso" with its units) that a divisible dimension is tied to.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useBusinessId } from '../session/auth-store';
import { productAttributeFields, productAttributeShape, type ProductAttribute } from './product-record';
import { shapedSelection } from '../graphql/read-selection';

const attributesSelection = shapedSelection('getAttributes', productAttributeFields, productAttributeShape);

const freshFor = 60_000;

/** The cache key prefix of a product's dimensions: a poll or a write refreshes every page of it. */
export function productAttributesKey(businessId: string | undefined, productId: string): unknown[] {
  return [queryKeys.atributos, businessId, productId];
}

export function useProductAttributes(productId: string, { enabled = true }: { enabled?: boolean } = {}) {
  return useGraphqlList<ProductAttribute>({
    queryKey: queryKeys.atributos,
    extraKey: [productId],
    queryName: 'getAttributes',
    tableName: 'catalog_product_attributes',
    fields: attributesSelection,
    operators: [
      ...whereBoth('productId', '_eq', '$productId', productId, 'String'),
      ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
      { operator: 'order_by', fieldName: 'id', value: 'asc' },
    ],
    hasBusiness: false,
    hasPagination: true,
    staleTime: freshFor,
    enabled: enabled && Boolean(productId),
  });
}

export function useProductAttributesKey(productId: string): unknown[] {
  return productAttributesKey(useBusinessId(), productId);
}

export type DimensionUnit = { id: string; dimensionId: string; name: string; createdAt?: string };
export type MasterDimension = { id: string; name: string; createdAt?: string; dimension_options: DimensionUnit[] };

/** Master-data names as the forms show them. */
export const dimensionLabels: Record<string, string> = { weight: 'Peso', color: 'Color', volume: 'Volumen', length: 'Largo' };

export function dimensionLabel(name: string): string {
  return dimensionLabels[name.toLowerCase()] ?? name;
}

/** A key of its own: no other read shares it. */
export const dimensionsKey = 'masterdata-dimensions';

export function useDimensions({ id, enabled = true }: { id?: string | null; enabled?: boolean } = {}) {
  return useGraphqlList<MasterDimension>({
    queryKey: dimensionsKey,
    extraKey: id ? [id] : [],
    queryName: 'getDimensions',
    tableName: 'masterdata_dimensions',
    fields: ['id', 'name', 'createdAt', 'dimension_options { id dimensionId name createdAt }'],
    operators: id ? whereBoth('id', '_eq', '$id', id, 'String') : [],
    hasBusiness: false,
    hasPagination: false,
    staleTime: freshFor,
    enabled,
  });
}
