// The review's figures: what blocks the import and what is left to create.

import type { VariantGroup } from './analysis-types';
import { REQUIRED_FIELDS, type BulkProductRow } from './bulk-types';
import type { SupplierData } from './import-orchestrator';

export const missingRequiredFields = (row: BulkProductRow) => REQUIRED_FIELDS.filter((field) => !row[field]?.trim());

export type ReviewCounts = { products: number; withErrors: number; toCreate: number; supplierNameMissing: boolean };

export function reviewCounts(
  rows: readonly BulkProductRow[],
  pending: { brands: readonly string[]; categoryBreadcrumbs: readonly string[]; supplierEmails: readonly string[] },
  supplierData: Readonly<Record<string, SupplierData>>,
): ReviewCounts {
  return {
    products: rows.length,
    withErrors: rows.filter((row) => missingRequiredFields(row).length > 0).length,
    toCreate: pending.brands.length + pending.categoryBreadcrumbs.length + pending.supplierEmails.length,
    supplierNameMissing: pending.supplierEmails.some((email) => !supplierData[email]?.name?.trim()),
  };
}

export type ReviewHeader = 'Hay errores que corregir' | 'Completá los datos pendientes' | 'Listo para importar';

export function reviewHeader(counts: ReviewCounts): ReviewHeader {
  if (counts.withErrors > 0) return 'Hay errores que corregir';
  if (counts.supplierNameMissing) return 'Completá los datos pendientes';
  return 'Listo para importar';
}

/** Why the import button is held, or undefined when it may run. */
export function importBlocker(counts: ReviewCounts): string | undefined {
  if (counts.withErrors > 0) return `Corregí los ${counts.withErrors} errores antes de importar`;
  if (counts.supplierNameMissing) return 'Completá el nombre de los proveedores nuevos en la pestaña Pendientes';
  return undefined;
}

export type ListedItem = { kind: 'group'; group: VariantGroup; rows: { row: BulkProductRow; index: number }[] } | { kind: 'row'; row: BulkProductRow; index: number };

/** Under "Todos": variant groups first as one card each, then the rows that belong to none. */
export function listedItems(rows: readonly BulkProductRow[], groups: readonly VariantGroup[]): ListedItem[] {
  const indexed = rows.map((row, index) => ({ row, index }));
  const grouped = new Set<number>();
  const cards: ListedItem[] = [];
  for (const group of groups) {
    const members = indexed.filter(({ row }) => group.rows.includes(row._sourceRow));
    if (members.length === 0) continue;
    for (const member of members) grouped.add(member.row._sourceRow);
    cards.push({ kind: 'group', group, rows: members });
  }
  return [...cards, ...indexed.filter(({ row }) => !grouped.has(row._sourceRow)).map(({ row, index }) => ({ kind: 'row' as const, row, index }))];
}
