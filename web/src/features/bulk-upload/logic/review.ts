// The review's figures: what blocks the import and what is left to create.

import type { VariantGroup } from './analysis-types';
import { PRODUCTS_SHEET, type BulkDto, type BulkIssue, type BulkProductRow } from './bulk-types';
import type { SupplierData } from './entity-types';
import { validateBulkDto } from './validate-bulk-dto';

/** The errors of the rows as they stand now: each product row's own, and those of no product row. */
export type ReviewIssues = { ofRow: ReadonlyMap<number, BulkIssue[]>; general: BulkIssue[] };

/**
 * The local checks run again on the rows as the review holds them, so an edit
 * re-checks at once. A name typed in "Pendientes" fills a nameless row of the
 * suppliers sheet; a repeated row carries the repeat. `draftErrors` are those
 * the reading left (a missing sheet).
 */
export function reviewIssues(dto: BulkDto, supplierData: Readonly<Record<string, SupplierData>>, draftErrors: readonly BulkIssue[] = []): ReviewIssues {
  const newSuppliers = dto.newSuppliers?.map((supplier) => {
    if (supplier.name.trim()) return supplier;
    const typed = supplierData[supplier.email]?.name?.trim() ?? '';
    // A typed name also mends a name cell the file left unread.
    const { name: _unreadName, ...otherUnread } = supplier.unreadCells ?? {};
    return typed ? { ...supplier, name: typed, unreadCells: otherUnread } : supplier;
  });
  const ofRow = new Map<number, BulkIssue[]>();
  const general: BulkIssue[] = [];
  for (const issue of [...draftErrors, ...validateBulkDto({ products: dto.products, newSuppliers })]) {
    if (issue.severity !== 'error') continue;
    const row = issue.sheet === PRODUCTS_SHEET ? (issue.row ?? issue.rows?.at(-1)) : undefined;
    if (row === undefined) general.push(issue);
    else ofRow.set(row, [...(ofRow.get(row) ?? []), issue]);
  }
  return { ofRow, general };
}

/** withErrors is the review's "{x} errores": rows with an error plus the errors of no product row. */
export type ReviewCounts = { products: number; withErrors: number; ready: number; toCreate: number; supplierNameMissing: boolean };

export function reviewCounts(
  rows: readonly BulkProductRow[],
  pending: { brands: readonly string[]; categoryBreadcrumbs: readonly string[]; supplierEmails: readonly string[] },
  supplierData: Readonly<Record<string, SupplierData>>,
  issues: ReviewIssues,
): ReviewCounts {
  const rowsWithErrors = rows.filter((row) => issues.ofRow.has(row._sourceRow)).length;
  return {
    products: rows.length,
    withErrors: rowsWithErrors + issues.general.length,
    ready: rows.length - rowsWithErrors,
    toCreate: pending.brands.length + pending.categoryBreadcrumbs.length + pending.supplierEmails.length,
    supplierNameMissing: pending.supplierEmails.some((email) => !supplierData[email]?.name?.trim()),
  };
}

export type ReviewHeader = 'Hay errores que corregir' | 'No hay productos para importar' | 'Completá los datos pendientes' | 'Listo para importar';

export function reviewHeader(counts: ReviewCounts): ReviewHeader {
  if (counts.withErrors > 0) return 'Hay errores que corregir';
  if (counts.products === 0) return 'No hay productos para importar';
  if (counts.supplierNameMissing) return 'Completá los datos pendientes';
  return 'Listo para importar';
}

/** Why the import button is held, or undefined when it may run. */
export function importBlocker(counts: ReviewCounts): string | undefined {
  if (counts.withErrors > 0) return `Corregí los ${counts.withErrors} errores antes de importar`;
  if (counts.products === 0) return 'El archivo no tiene filas de productos: completá la hoja "Productos" y volvé a subirlo.';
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
