// The product's dimensions as the edit page's cached read holds them, and
// the optimistic steps of the variant changes over it.

import type { QueryClient, QueryKey } from '@tanstack/react-query';
import { isTemporaryId, type ProductAttribute, type ProductAttributeOption } from '@/services/catalog/product-record';

const table = 'catalog_product_attributes';

export function cachedAttributes(cached: unknown[]): ProductAttribute[] {
  return cached.flatMap((data) => ((data as Record<string, unknown> | undefined)?.[table] as ProductAttribute[] | undefined) ?? []);
}

export function updateCachedAttributes(queryClient: QueryClient, queryKey: QueryKey, change: (rows: ProductAttribute[]) => ProductAttribute[]): void {
  queryClient.setQueriesData<Record<string, unknown>>({ queryKey }, (data) => {
    const rows = data?.[table];
    return Array.isArray(rows) ? { ...data, [table]: change(rows as ProductAttribute[]) } : data;
  });
}

const sameText = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

export function withTemporaryDimension(rows: ProductAttribute[], productId: string, name: string, mdId: string | null, values: string[], stamp: number): ProductAttribute[] {
  if (rows.some((row) => row.isActive && sameText(row.attribute, name))) return rows;
  const id = `tmp-${stamp}`;
  const options: ProductAttributeOption[] = values.map((value, index) => ({ id: `${id}-opt-${index}`, value, isActive: true, optionImg: null, option_images: [], productAttributeId: id }));
  return [...rows, { id, attribute: name, mdId, isActive: true, productId, product_attribute_options: options }];
}

export function withTemporaryOption(rows: ProductAttribute[], attributeId: string, value: string, stamp: number): ProductAttribute[] {
  return rows.map((row) =>
    row.id !== attributeId || row.product_attribute_options.some((option) => option.isActive && option.value === value)
      ? row
      : { ...row, product_attribute_options: [...row.product_attribute_options, { id: `tmp-${stamp}`, value, isActive: true, optionImg: null, option_images: [], productAttributeId: attributeId }] },
  );
}

export const renamedDimension = (rows: ProductAttribute[], attributeId: string, name: string) => rows.map((row) => (row.id === attributeId ? { ...row, attribute: name } : row));
export const withoutDimension = (rows: ProductAttribute[], attributeId: string) => rows.map((row) => (row.id === attributeId ? { ...row, isActive: false } : row));

export function changedOption(rows: ProductAttribute[], attributeId: string, optionId: string, change: Partial<ProductAttributeOption>): ProductAttribute[] {
  return rows.map((row) => (row.id === attributeId ? { ...row, product_attribute_options: row.product_attribute_options.map((option) => (option.id === optionId ? { ...option, ...change } : option)) } : row));
}

// Propagation checks: what the stored read shows once the change is in.
export const dimensionStored = (rows: ProductAttribute[], name: string) => rows.some((row) => row.isActive && sameText(row.attribute, name) && !isTemporaryId(row.id));
export const optionStored = (rows: ProductAttribute[], attributeId: string, value: string) =>
  rows.some((row) => row.id === attributeId && row.product_attribute_options.some((option) => option.isActive && option.value === value && !isTemporaryId(option.id)));
export const dimensionNamed = (rows: ProductAttribute[], attributeId: string, name: string) => rows.some((row) => row.id === attributeId && row.attribute === name);
export const dimensionGone = (rows: ProductAttribute[], attributeId: string) => !rows.some((row) => row.id === attributeId && row.isActive);
export const optionValued = (rows: ProductAttribute[], attributeId: string, optionId: string, value: string) =>
  rows.some((row) => row.id === attributeId && row.product_attribute_options.some((option) => option.id === optionId && option.value === value));
export const optionGone = (rows: ProductAttribute[], attributeId: string, optionId: string) =>
  !rows.some((row) => row.id === attributeId && row.product_attribute_options.some((option) => option.id === optionId && option.isActive));
