// One product of the bulk-create call, as the back office takes it.

import type { BulkProductRow } from './bulk-types';

export type CategoryRef = { categoryId: string; rootId: string; parentId: string };
export type SupplierRef = { id: string; name: string };

export type ProductDtoContext = {
  businessId: string;
  productTypeId: string;
  brandId: string;
  category: CategoryRef;
  supplier: SupplierRef;
  secondarySupplier?: SupplierRef;
  /** One moment for every product of a build. */
  at: string;
};

/** "Café & Té" -> "cafe-te": ASCII letters and digits joined by single hyphens. */
export function productSlug(title: string): string {
  return title
    .toLowerCase()
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/[^a-z0-9\s-]/g, '')
    .trim()
    .replace(/\s+/g, '-')
    .replace(/-+/g, '-');
}

const measure = (value: number | undefined) => value ?? 0;

function dimensionOf(row: BulkProductRow) {
  if ([row.weight, row.width, row.height, row.depth].every((value) => value === undefined)) return null;
  return {
    weight: { quantity: measure(row.weight), unit: 'kg' },
    width: measure(row.width),
    height: measure(row.height),
    depth: measure(row.depth),
    unit: 'cm',
  };
}

export function buildProductDto(row: BulkProductRow, context: ProductDtoContext) {
  const supplierEntry = (supplier: SupplierRef, priority: number) => ({
    businessId: context.businessId,
    productId: '',
    supplierId: supplier.id,
    name: supplier.name,
    priority,
  });
  const suppliers = [supplierEntry(context.supplier, 1)];
  // The same supplier named twice is one supplier, not one at both priorities.
  if (context.secondarySupplier && context.secondarySupplier.id !== context.supplier.id) {
    suppliers.push(supplierEntry(context.secondarySupplier, 2));
  }
  return {
    title: row.title,
    slug: productSlug(row.title),
    image: null,
    path: null,
    suppliers,
    categoryRootId: context.category.rootId,
    categoryParentId: context.category.parentId,
    categoryId: context.category.categoryId,
    shortDescription: row.shortDescription ?? null,
    longDescription: row.longDescription ?? null,
    dimension: dimensionOf(row),
    businessId: context.businessId,
    isActive: true,
    hasVariants: row.hasVariants ?? false,
    hasDeal: false,
    isEcommerceActive: false,
    deleted: false,
    updatedAt: context.at,
    createdAt: context.at,
    deletedAt: null,
    productTypeId: context.productTypeId,
    brandId: context.brandId,
    attributes: null as unknown,
    images: null,
    combinationStrings: [] as string[],
  };
}

export type ProductDto = ReturnType<typeof buildProductDto> & { variants?: unknown[] };
