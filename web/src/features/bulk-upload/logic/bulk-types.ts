// What the bulk upload reads from a spreadsheet and what it finds wrong in it.

import type { CellFault } from './cell-types';

/** The cells of a row that held no value to read, by field ("weight", "title", "attr1_value"). */
export type UnreadCells = Partial<Record<string, CellFault>>;

export type BulkAttribute = { name: string; value: string };

/** One kept row of the products sheet. */
export type BulkProductRow = {
  title: string;
  brand: string;
  /** Levels from the root down, separated by " > ". */
  category: string;
  supplierEmail: string;
  secondarySupplierEmail?: string;
  shortDescription?: string;
  longDescription?: string;
  weight?: number;
  width?: number;
  height?: number;
  depth?: number;
  hasVariants?: boolean;
  variantGroup?: string;
  attributes?: BulkAttribute[];
  /** What a measure cell held that reads as no number, kept so the checks can name it. */
  invalidNumbers?: Partial<Record<DimensionField, string>>;
  /** Fields whose cell held no value to read (a formula without its result, an error value, a number that reads two ways): an error until the field is written. */
  unreadCells?: UnreadCells;
  /** The row's number in the sheet itself: the one the analysis, the issues and the cards speak of. */
  _sourceRow: number;
};

/** `_sourceRow` as for products; a draft kept from before it may lack it. */
export type NewSupplierRow = { email: string; name: string; phone?: string; taxId?: string; unreadCells?: UnreadCells; _sourceRow?: number };

export type BulkDto = { products: BulkProductRow[]; newSuppliers?: NewSupplierRow[] };

export type RawRow = Record<string, unknown>;

/** A header written over merged cells ("F1:G1"): read as its first column; the others left unmapped. */
export type MergedHeader = { sheet: string; range: string; header: string; column: string; unread: string[] };

/** A column whose header maps to a field an earlier column already takes: left unmapped, the earlier one read. */
export type RepeatedHeader = { sheet: string; field: string; header: string; column: string; repeatedHeader: string; repeatedColumn: string };

export type BulkParseResult = {
  ok: boolean;
  missingSheets: string[];
  missingColumns: { sheet: 'Productos'; field: string }[];
  rawHeaders: { products: string[]; newSuppliers: string[] };
  rawRows: RawRow[];
  sampleRows: RawRow[];
  mergedHeaders: MergedHeader[];
  repeatedHeaders: RepeatedHeader[];
  dto: BulkDto;
};

export type BulkIssue = {
  code: string;
  phase: 'validation';
  sheet?: string;
  row?: number;
  field?: string;
  identifier: string;
  message: string;
  severity: 'error' | 'warning';
  origin?: string;
  /** The rows a repeat (E103, E104) speaks of, first and repeated. */
  rows?: number[];
};

export const PRODUCTS_SHEET = 'Productos' as const;
export const NEW_SUPPLIERS_SHEET = 'Proveedores nuevos';
export const REQUIRED_FIELDS = ['title', 'brand', 'category', 'supplierEmail'] as const;
export const DIMENSION_FIELDS = ['weight', 'width', 'height', 'depth'] as const;
export type DimensionField = (typeof DIMENSION_FIELDS)[number];
