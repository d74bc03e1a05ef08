// The rows of a file as bulk-create products, once their brands, categories
// and suppliers exist. A row whose references cannot be found is skipped with
// its reason; a variant group becomes one product.

import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { VariantGroup } from './analysis-types';
import type { BulkProductRow } from './bulk-types';
import type { CreatedEntities } from './entity-types';
import { nameKey as key } from './pending-entities';
import { buildProductDto, type CategoryRef, type ProductDto, type SupplierRef } from './product-dto';

export const noCreatedEntities = (): CreatedEntities => ({ brands: [], suppliers: [], categories: [] });

export type BuildContext = {
  catalog: TemplateCatalog;
  created: CreatedEntities;
  variantGroups: readonly VariantGroup[];
  businessId: string;
  productTypeId: string;
  at: string;
};

export type SkippedRow = { row: number; reason: string };

function lookups(catalog: TemplateCatalog, created: CreatedEntities) {
  const brands = new Map<string, string>();
  for (const brand of catalog.brands) if (brand.id && brand.name) brands.set(key(brand.name), brand.id);
  for (const brand of created.brands) brands.set(key(brand.name), brand.id);
  const suppliers = new Map<string, SupplierRef>();
  for (const supplier of catalog.suppliers) if (supplier.id && supplier.email) suppliers.set(key(supplier.email), { id: supplier.id, name: supplier.name ?? '' });
  for (const supplier of created.suppliers) suppliers.set(key(supplier.email), { id: supplier.id, name: supplier.name });
  const categories = new Map<string, CategoryRef>();
  // An existing category is known only by its own id, which stands for its root and parent too.
  // Breadcrumbs meet in any case, as "Pendientes" matched them: no twin was created for another case.
  for (const category of catalog.categories) if (category.id) categories.set(key(category.breadcrumb), { categoryId: category.id, rootId: category.id, parentId: category.id });
  for (const category of created.categories) categories.set(key(category.breadcrumb), category);
  return { brands, suppliers, categories };
}

export function buildBulkProducts(rows: readonly BulkProductRow[], context: BuildContext): { products: ProductDto[]; skipped: SkippedRow[] } {
  const maps = lookups(context.catalog, context.created);
  const groupOfRow = new Map<number, VariantGroup>();
  for (const group of context.variantGroups) for (const row of group.rows) groupOfRow.set(row, group);
  const builtGroups = new Set<VariantGroup>();
  const products: ProductDto[] = [];
  const skipped: SkippedRow[] = [];
  for (const row of rows) {
    const group = groupOfRow.get(row._sourceRow);
    if (group && builtGroups.has(group)) continue;
    const brandId = maps.brands.get(key(row.brand));
    const category = maps.categories.get(key(row.category));
    const supplier = maps.suppliers.get(key(row.supplierEmail));
    const reason = !brandId
      ? `Marca "${row.brand}" no encontrada`
      : !category
        ? `Categoría "${row.category}" no encontrada`
        : !supplier
          ? `Proveedor "${row.supplierEmail}" no encontrado`
          : undefined;
    if (reason || !brandId || !category || !supplier) {
      skipped.push({ row: row._sourceRow, reason: reason ?? '' });
      continue;
    }
    const secondary = row.secondarySupplierEmail ? maps.suppliers.get(key(row.secondarySupplierEmail)) : undefined;
    const source = group ? { ...row, title: group.baseTitle, hasVariants: true } : row;
    const product: ProductDto = buildProductDto(source, {
      businessId: context.businessId,
      productTypeId: context.productTypeId,
      brandId,
      category,
      supplier,
      secondarySupplier: secondary,
      at: context.at,
    });
    if (group) {
      builtGroups.add(group);
      if (group.assembled) {
        product.attributes = group.assembled.attributesDTO;
        product.variants = group.assembled.variants;
        product.combinationStrings = group.assembled.combinationStrings;
      }
    }
    products.push(product);
  }
  return { products, skipped };
}

/** "3 productos: 2x Marca "..." no encontrada, 1x Categoría "..." no encontrada". */
export function skippedSummary(skipped: readonly SkippedRow[]): string {
  const counts = new Map<string, number>();
  for (const { reason } of skipped) {
    const general = reason.replace(/"[^"]*"/g, '"..."');
    counts.set(general, (counts.get(general) ?? 0) + 1);
  }
  return `${skipped.length} productos: ${[...counts].map(([reason, count]) => `${count}x ${reason}`).join(', ')}`;
}
