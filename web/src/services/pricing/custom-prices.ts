// "getCustomPrices": every price the product filters reach, for the mass
// change's "Seleccionar todas las páginas". Every value travels as a variable.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback } from 'react';
import { useNavigate } from 'react-router';
import type { Price } from '@/domain/pricing/price';
import { queryKeys } from '@/lib/query-keys';
import type { ProductFilters } from '../catalog/product-filters';
import type { Operator } from '../graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '../graphql/use-graphql-list';
import { useBusinessId } from '../session/auth-store';
import { pricingStaleTime } from './pricing-reads';

export type CustomPrice = Price & { rel_product?: { id: string; title: string } | null };

export const customPriceFields = [
  'id', 'businessId', 'productId', 'variantId', 'supplierId', 'isActive', 'updatedBy', 'baseCost', 'appliedDiscounts', 'appliedTaxes', 'appliedExtraDiscounts',
  'profitMargin', 'wholesalerProfitMargin', 'categoryId', 'brandId', 'rel_product { id title }', 'rel_supplier { id name }',
];

const where = (fieldName: string, operation: string, variableName: string, variableValue: unknown, type: string): Operator => ({ operator: 'where', fieldName, operation, variableName, variableValue, type });

/** The conditions: suppliers, category, brands, and active prices unless only inactive products are asked for. */
export function customPriceOperators(filters: ProductFilters): Operator[] {
  const operators: Operator[] = [where('isActive', '_eq', '$isActive', !filters.isNotActive, 'Boolean')];
  if (filters.suppliers.length) operators.push(where('supplierId', '_in', '$supplierIds', filters.suppliers.map((supplier) => supplier.supplierId), '[String!]'));
  if (filters.category) operators.push(where('categoryId', '_eq', '$categoryId', filters.category, 'String'));
  if (filters.brands.length) operators.push(where('brandId', '_in', '$brandIds', filters.brands.map((brand) => brand.id), '[String!]'));
  return operators;
}

/** A reader of every page's prices, cached a minute under "precios". */
export function useCustomPricesReader() {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return useCallback(
    async (filters: ProductFilters): Promise<CustomPrice[]> => {
      const read = { queryName: 'getCustomPrices', tableName: 'pricing_prices', fields: customPriceFields, operators: customPriceOperators(filters), hasBusiness: true, hasPagination: false };
      const data = await queryClient.fetchQuery({
        queryKey: [queryKeys.precios, businessId, 'custom', JSON.stringify(read.operators)],
        queryFn: () => fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate),
        staleTime: pricingStaleTime,
      });
      return rowsOf<CustomPrice>(data, 'pricing_prices');
    },
    [queryClient, navigate, businessId],
  );
}
