// The product filter state shared by product lists and pickers, and the
// operators it adds to a product read.

import { useCallback, useState } from 'react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { graphqlString, graphqlStringList, type Operator } from '../graphql/query-params';

export type SupplierFilter = { supplierId: string; name: string };
export type BrandFilter = { id: string; name: string };

export type ProductFilters = {
  id: string;
  suppliers: SupplierFilter[];
  brands: BrandFilter[];
  category: string | null;
  barCode: string | null;
  isActive: boolean | null;
  isNotActive: boolean | null;
};

export const emptyProductFilters: ProductFilters = { id: '', suppliers: [], brands: [], category: null, barCode: null, isActive: null, isNotActive: null };

export type FilterDialog = 'suppliers' | 'brands' | 'categories' | 'barCode';

/** The operators of the filters. Ids and barcodes go into raw filter text as GraphQL strings. */
export function productFilterOperators(filters: ProductFilters): Operator[] {
  const operators: Operator[] = [];
  if (filters.suppliers.length > 0) {
    const condition = `supplierId: {_in: ${graphqlStringList(filters.suppliers.map((supplier) => supplier.supplierId))}}`;
    operators.push(
      { operator: 'customWhere', fieldName: 'products_suppliers', variableValue: condition },
      { operator: 'customWhereAggregate', fieldName: 'products_suppliers', variableValue: condition },
    );
  }
  if (filters.brands.length > 0) {
    const entry = { fieldName: 'brandId', operation: '_in', variableName: '$brandIds', variableValue: filters.brands.map((brand) => brand.id), type: '[String]' };
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  if (filters.barCode) {
    const condition = `barCode: {_eq: ${graphqlString(filters.barCode)}}`;
    operators.push(
      { operator: 'customWhere', fieldName: 'variants', variableValue: condition },
      { operator: 'customWhereAggregate', fieldName: 'variants', variableValue: condition },
    );
  }
  if (filters.category) {
    const entry = { fieldName: 'categoryId', operation: '_eq', variableName: '$categoryId', variableValue: filters.category, type: 'String' };
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  const active = filters.isActive ? true : filters.isNotActive ? false : null;
  if (active !== null) {
    const entry = { fieldName: 'isActive', operation: '_eq', variableName: '$isActive', variableValue: active, type: 'Boolean' };
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  return operators;
}

/**
 * The operators of the product list, in its order: newest first, the id, the
 * active state, then the supplier, category, brand and barcode conditions,
 * then the aggregate twins of those four. Ids and the barcode go into raw
 * filter text as GraphQL strings.
 */
export function productListOperators(filters: ProductFilters): Operator[] {
  const pair = (fieldName: string, operation: string, variableName: string, variableValue: unknown, type: string) => ({ fieldName, operation, variableName, variableValue, type });
  const operators: Operator[] = [{ operator: 'order_by', fieldName: 'createdAt', value: 'desc' }];
  if (filters.id) {
    const entry = pair('id', '_eq', '$productId', filters.id, 'String');
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  if (filters.isActive) {
    const entry = pair('isActive', '_eq', '$isActive', true, 'Boolean');
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  if (filters.isNotActive) {
    const entry = pair('isActive', '_eq', '$isNotActive', false, 'Boolean');
    operators.push({ operator: 'where', ...entry }, { operator: 'whereAggregate', ...entry });
  }
  const twins: Operator[] = [];
  if (filters.suppliers.length > 0) {
    const condition = `supplierId: {_in: ${graphqlStringList(filters.suppliers.map((supplier) => supplier.supplierId))}}`;
    operators.push({ operator: 'customWhere', fieldName: 'products_suppliers', variableValue: condition });
    twins.push({ operator: 'customWhereAggregate', fieldName: 'products_suppliers', variableValue: condition });
  }
  if (filters.category) {
    const entry = pair('categoryId', '_eq', '$categoryId', filters.category, 'String');
    operators.push({ operator: 'where', ...entry });
    twins.push({ operator: 'whereAggregate', ...entry });
  }
  if (filters.brands.length > 0) {
    const entry = pair('brandId', '_in', '$brandIds', filters.brands.map((brand) => brand.id), '[String]');
    operators.push({ operator: 'where', ...entry });
    twins.push({ operator: 'whereAggregate', ...entry });
  }
  if (filters.barCode) {
    const condition = `products_variants_barcodes: {barcode: {_eq: ${graphqlString(filters.barCode)}}}`;
    operators.push({ operator: 'customWhere', fieldName: 'products_variants', variableValue: condition });
    twins.push({ operator: 'customWhereAggregate', fieldName: 'products_variants', variableValue: condition });
  }
  return [...operators, ...twins];
}

/**
 * The product filters as conditions of a variant read: suppliers, brand and
 * category belong to the product, so they go under its `product` relation.
 */
export function variantFilterOperators(filters: ProductFilters): Operator[] {
  const conditions: string[] = [];
  if (filters.suppliers.length > 0) conditions.push(`products_suppliers: {supplierId: {_in: ${graphqlStringList(filters.suppliers.map((supplier) => supplier.supplierId))}}}`);
  if (filters.brands.length > 0) conditions.push(`brandId: {_in: ${graphqlStringList(filters.brands.map((brand) => brand.id))}}`);
  if (filters.category) conditions.push(`categoryId: {_eq: ${graphqlString(filters.category)}}`);
  return conditions.flatMap((condition) => [
    { operator: 'customWhere', fieldName: 'product', variableValue: condition },
    { operator: 'customWhereAggregate', fieldName: 'product', variableValue: condition },
  ]);
}

/** The extra key elements of a filtered list: each set filter, in a fixed order. */
export function productFilterKey(filters: ProductFilters, search: string): unknown[] {
  const key: unknown[] = [];
  if (filters.id) key.push(filters.id);
  if (search) key.push(search);
  if (filters.barCode) key.push(filters.barCode);
  if (filters.suppliers.length) key.push(filters.suppliers.map((supplier) => `"${supplier.supplierId}"`).join(','));
  if (filters.category) key.push(filters.category);
  if (filters.brands.length) key.push(filters.brands.map((brand) => brand.id).join(','));
  if (filters.isActive) key.push('isActive');
  if (filters.isNotActive) key.push('isNotActive');
  return key;
}

export function hasNoProductFilters(filters: ProductFilters, search: string): boolean {
  return !filters.id && !filters.suppliers.length && !filters.brands.length && !filters.category && !filters.barCode && !filters.isActive && !filters.isNotActive && !search;
}

export function useProductFilters(onChange?: () => void) {
  const [filters, setFilters] = useState<ProductFilters>(emptyProductFilters);
  const [dialogs, setDialogs] = useState<Record<FilterDialog, boolean>>({ suppliers: false, brands: false, categories: false, barCode: false });
  const search = useDebouncedSearch();

  const updateFilter = useCallback(
    <K extends keyof ProductFilters>(key: K, value: ProductFilters[K]) => {
      setFilters((current) => ({ ...current, [key]: value }));
      onChange?.();
    },
    [onChange],
  );
  const removeFilter = useCallback(
    (key: keyof ProductFilters, id?: string) => {
      setFilters((current) => {
        if (key === 'brands') return { ...current, brands: current.brands.filter((brand) => brand.id !== id) };
        if (key === 'suppliers') return { ...current, suppliers: current.suppliers.filter((supplier) => supplier.supplierId !== id) };
        return { ...current, [key]: emptyProductFilters[key] };
      });
      onChange?.();
    },
    [onChange],
  );
  const resetFilters = useCallback(() => {
    setFilters(emptyProductFilters);
    onChange?.();
  }, [onChange]);
  const toggleDialog = useCallback((dialog: FilterDialog) => setDialogs((current) => ({ ...current, [dialog]: !current[dialog] })), []);

  return {
    filters,
    dialogs,
    ...search,
    hasNoFilters: hasNoProductFilters(filters, search.debouncedValue),
    toggleDialog,
    updateFilter,
    removeFilter,
    resetFilters,
    generateQueries: () => productFilterOperators(filters),
    generateFilterArray: () => productFilterKey(filters, search.debouncedValue),
    generateSupplierFilterArray: () => filters.suppliers.map((supplier) => `"${supplier.supplierId}"`),
  };
}
