// The brands, categories and suppliers a file names that the catalogue does
// not have yet: the import creates them before the products. Worked out from
// the rows as they stand, so an edit, a removal or a variant taken in the
// review leaves nothing pending that no row names any more.

import { isEmail } from '@/lib/email';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { BulkDto } from './bulk-types';
import type { CreatedEntities, PendingEntities, SupplierData } from './entity-types';

/** How names meet: "ACME" is the catalogue's "Acme", "almacén > lácteos" its "Almacén > Lácteos". */
export const nameKey = (value: unknown) => (typeof value === 'string' ? value : '').trim().toLowerCase();

function distinct(values: Iterable<string>, isKnown: (key: string) => boolean, isCandidate: (value: string) => boolean = () => true): string[] {
  const seen = new Set<string>();
  const result: string[] = [];
  for (const raw of values) {
    const value = raw.trim();
    const key = nameKey(value);
    if (!value || seen.has(key)) continue;
    seen.add(key);
    if (!isKnown(key) && isCandidate(value)) result.push(value);
  }
  return result;
}

/**
 * What the catalogue knows, less what this draft's import created: a brand the
 * import made stays listed (its step is done), and is not created again.
 */
function known(names: Iterable<string | null | undefined>, createdNames: Iterable<string>): (key: string) => boolean {
  const keys = new Set(Array.from(names, nameKey));
  for (const name of createdNames) keys.delete(nameKey(name));
  return (key) => keys.has(key);
}

export function computePendingEntities(dto: BulkDto, catalog: TemplateCatalog, created?: CreatedEntities): PendingEntities {
  const rows = dto.products;
  return {
    brands: distinct(
      rows.map((row) => row.brand),
      known(
        catalog.brands.map((brand) => brand.name),
        (created?.brands ?? []).map((brand) => brand.name),
      ),
    ),
    // In any case too: a breadcrumb differing only in case would make a twin category.
    categoryBreadcrumbs: distinct(
      rows.map((row) => row.category),
      known(
        catalog.categories.map((category) => category.breadcrumb),
        (created?.categories ?? []).map((category) => category.breadcrumb),
      ),
    ),
    // An e-mail that fails the check is an error on its rows, never a supplier to create.
    supplierEmails: distinct(
      [...rows.flatMap((row) => [row.supplierEmail, row.secondarySupplierEmail ?? '']), ...(dto.newSuppliers ?? []).map((supplier) => supplier.email)],
      known(
        catalog.suppliers.map((supplier) => supplier.email),
        (created?.suppliers ?? []).map((supplier) => supplier.email),
      ),
      isEmail,
    ),
  };
}

/**
 * The name, phone and CUIT of each pending supplier: what the user typed in
 * "Pendientes" (kept for as long as the supplier stays pending), else its row
 * of the suppliers sheet.
 */
export function pendingSupplierDataOf(
  emails: readonly string[],
  dto: BulkDto,
  typed: Readonly<Record<string, SupplierData>>,
): Record<string, SupplierData> {
  const sheetRows = new Map((dto.newSuppliers ?? []).map((supplier) => [nameKey(supplier.email), supplier]));
  return Object.fromEntries(
    emails.map((email) => {
      const row = sheetRows.get(nameKey(email));
      const fromSheet: SupplierData = { name: row?.name ?? '', phone: row?.phone, taxId: row?.taxId };
      return [email, Object.hasOwn(typed, email) ? { ...fromSheet, ...typed[email] } : fromSheet];
    }),
  );
}
