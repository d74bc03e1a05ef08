// The brands, categories and suppliers a file names that the catalogue does
// not have yet: the import creates them before the products.

import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { BulkDto } from './bulk-types';

export type PendingEntities = { brands: string[]; categoryBreadcrumbs: string[]; supplierEmails: string[] };

function distinct(values: Iterable<string>, isKnown: (value: string) => boolean, keyOf: (value: string) => string = (value) => value): string[] {
  const seen = new Set<string>();
  const result: string[] = [];
  for (const raw of values) {
    const value = raw.trim();
    const key = keyOf(value);
    if (!value || seen.has(key)) continue;
    seen.add(key);
    if (!isKnown(value)) result.push(value);
  }
  return result;
}

const lower = (value: string) => value.toLowerCase();

export function computePendingEntities(dto: BulkDto, catalog: TemplateCatalog): PendingEntities {
  const brandNames = new Set(catalog.brands.map((brand) => (brand.name ?? '').trim().toLowerCase()));
  const supplierEmails = new Set(catalog.suppliers.map((supplier) => (supplier.email ?? '').trim().toLowerCase()));
  const breadcrumbs = new Set(catalog.categories.map((category) => category.breadcrumb));
  const rows = dto.products;
  return {
    brands: distinct(
      rows.map((row) => row.brand),
      (brand) => brandNames.has(lower(brand)),
      lower,
    ),
    // Compared exactly: "almacén > lácteos" is not the catalogue's "Almacén > Lácteos".
    categoryBreadcrumbs: distinct(
      rows.map((row) => row.category),
      (breadcrumb) => breadcrumbs.has(breadcrumb),
    ),
    supplierEmails: distinct(
      [...rows.flatMap((row) => [row.supplierEmail, row.secondarySupplierEmail ?? '']), ...(dto.newSuppliers ?? []).map((supplier) => supplier.email)],
      (email) => supplierEmails.has(lower(email)),
      lower,
    ),
  };
}
