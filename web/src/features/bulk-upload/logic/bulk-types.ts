// What the bulk upload reads from a spreadsheet and what it finds wrong in it.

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
  /** Position among the kept rows + 2: the row number the analysis and the issues speak of. */
  _sourceRow: number;
};

export type NewSupplierRow = { email: string; name: string; phone?: string; taxId?: string };

export type BulkDto = { products: BulkProductRow[]; newSuppliers?: NewSupplierRow[] };

export type RawRow = Record<string, unknown>;

export type BulkParseResult = {
  ok: boolean;
  missingSheets: string[];
  missingColumns: { sheet: 'Productos'; field: string }[];
  rawHeaders: { products: string[]; newSuppliers: string[] };
  rawRows: RawRow[];
  sampleRows: RawRow[];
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
};

export const PRODUCTS_SHEET = 'Productos' as const;
export const NEW_SUPPLIERS_SHEET = 'Proveedores nuevos';
export const REQUIRED_FIELDS = ['title', 'brand', 'category', 'supplierEmail'] as const;
export const DIMENSION_FIELDS = ['weight', 'width', 'height', 'depth'] as const;
