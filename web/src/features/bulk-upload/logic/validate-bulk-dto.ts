// The checks a bulk file passes in the page before anything is sent. They
// report; they never change the rows.

import { isEmail } from '@/lib/email';
import { formatNumber, formatNumberPlain } from '@/lib/format/numbers';
import { bulkErrorMessage, fillPlaceholders } from './bulk-error-messages';
import {
  DIMENSION_FIELDS,
  NEW_SUPPLIERS_SHEET,
  PRODUCTS_SHEET,
  REQUIRED_FIELDS,
  type BulkDto,
  type BulkIssue,
  type BulkParseResult,
  type MergedHeader,
  type RepeatedHeader,
  type UnreadCells,
} from './bulk-types';
import { PRODUCT_COLUMNS, SUPPLIER_COLUMNS } from '@/services/export/template/template-columns';

export const MAX_PRODUCTS = 2000;
export const MAX_NEW_SUPPLIERS = 500;

type IssuePlace = { sheet?: string; row?: number; field?: string };

function issue(code: string, identifier: string, place: IssuePlace, values: Record<string, string | number>, message?: string): BulkIssue {
  return {
    code,
    phase: 'validation',
    ...place,
    identifier,
    message: message ?? bulkErrorMessage(code, { ...place, ...values }),
    severity: 'error',
  };
}

export const LEVEL_SEPARATOR = ' > ';

/** Measures as the page writes numbers, to as many decimals as a measure may carry, so a message hides no digit. */
export const MEASURE_DECIMALS = 10;

/**
 * One error per cell that held no value to read: a formula saved without its
 * result, an error value, a number the file lets read two ways (both named,
 * without thousands dots, so neither reads as the other).
 */
function unreadCellIssues(unread: UnreadCells | undefined, at: (field: string) => IssuePlace): BulkIssue[] {
  return Object.entries(unread ?? {}).flatMap(([field, fault]) => {
    if (!fault) return [];
    switch (fault.fault) {
      case 'formula-without-result':
        return [issue('E008_FORMULA_WITHOUT_RESULT', `=${fault.formula}`, at(field), {})];
      case 'error-value':
        return [issue('E009_CELL_ERROR_VALUE', fault.error, at(field), { value: fault.error })];
      case 'ambiguous-number': {
        const [decimalComma, decimalPoint] = fault.readings.map((reading) => formatNumberPlain(reading, MEASURE_DECIMALS));
        return [issue('E010_AMBIGUOUS_NUMBER', fault.written, at(field), { value: fault.written, decimalComma, decimalPoint })];
      }
    }
  });
}

export function validateBulkDto(dto: BulkDto): BulkIssue[] {
  const issues: BulkIssue[] = [];
  const products = dto.products;
  const suppliers = dto.newSuppliers ?? [];
  if (products.length > MAX_PRODUCTS) {
    issues.push(issue('E007_FILE_TOO_LARGE', String(products.length), {}, { max: MAX_PRODUCTS }));
  }
  if (suppliers.length > MAX_NEW_SUPPLIERS) {
    issues.push(
      issue('E007_FILE_TOO_LARGE', String(suppliers.length), {}, {}, fillPlaceholders('Proveedores nuevos: el archivo excede el límite de {max} proveedores nuevos.', { max: MAX_NEW_SUPPLIERS })),
    );
  }

  const firstRowOfKey = new Map<string, number>();
  for (const product of products) {
    const row = product._sourceRow;
    const at = (field: string) => ({ sheet: PRODUCTS_SHEET, row, field });
    const unread = product.unreadCells ?? {};
    issues.push(...unreadCellIssues(unread, at));
    // A cell without a value is its own error, not an empty field besides.
    for (const field of REQUIRED_FIELDS) {
      if (!unread[field] && !String(product[field] ?? '').trim()) issues.push(issue('E003_EMPTY_REQUIRED', '', at(field), {}));
    }
    for (const field of ['supplierEmail', 'secondarySupplierEmail'] as const) {
      const email = product[field];
      if (email && !isEmail(email)) issues.push(issue('E005_INVALID_EMAIL', email, at(field), { value: email }));
    }
    for (const level of product.category ? product.category.split(LEVEL_SEPARATOR) : []) {
      if (level.includes('>')) issues.push(issue('E006_RESERVED_SEPARATOR', level, at('category'), { value: level }));
    }
    for (const field of DIMENSION_FIELDS) {
      const value = product[field];
      const written = product.invalidNumbers?.[field] ?? (value === undefined || (Number.isFinite(value) && value >= 0) ? undefined : Number.isFinite(value) ? formatNumber(value, MEASURE_DECIMALS) : String(value));
      if (written !== undefined) issues.push(issue('E004_INVALID_TYPE', written, at(field), { expected: 'número >= 0', value: written }));
    }
    // A row whose title, brand or category could not be read repeats nothing yet.
    if (unread.title || unread.brand || unread.category) continue;
    const key = [product.title, product.brand, product.category].map((part) => part.toLowerCase()).join('\u0000');
    const first = firstRowOfKey.get(key);
    if (first === undefined) firstRowOfKey.set(key, row);
    else issues.push({ ...issue('E103_DUPLICATE_IN_FILE', product.title, { sheet: PRODUCTS_SHEET }, { row1: first, row2: row }), rows: [first, row] });
  }

  const firstRowOfEmail = new Map<string, number>();
  suppliers.forEach((supplier, index) => {
    const row = supplier._sourceRow ?? index + 2;
    const at = (field: string) => ({ sheet: NEW_SUPPLIERS_SHEET, row, field });
    const unread = supplier.unreadCells ?? {};
    issues.push(...unreadCellIssues(unread, at));
    const email = supplier.email.trim();
    if (!email) {
      if (!unread.email) issues.push(issue('E003_EMPTY_REQUIRED', '', at('email'), {}));
    } else {
      if (!isEmail(email)) issues.push(issue('E005_INVALID_EMAIL', email, at('email'), { value: email }));
      const first = firstRowOfEmail.get(email);
      if (first === undefined) firstRowOfEmail.set(email, row);
      else issues.push({ ...issue('E104_DUPLICATE_SUPPLIER_EMAIL', email, { sheet: NEW_SUPPLIERS_SHEET }, { row1: first, row2: row, email }), rows: [first, row] });
    }
    if (!unread.name && !supplier.name.trim()) issues.push(issue('E003_EMPTY_REQUIRED', '', at('name'), {}));
  });
  return issues;
}

/** The warning the analysis adds for a required column the file lacks. */
export function missingColumnWarning(field: string): BulkIssue {
  return {
    code: 'E002_MISSING_COLUMN',
    phase: 'validation',
    sheet: PRODUCTS_SHEET,
    field,
    identifier: field,
    message: fillPlaceholders('La columna "{field}" no se encontró. Completá este campo manualmente.', { field }),
    severity: 'warning',
  };
}

/** The warning for a header over merged cells: the review says which columns are not read. */
export function mergedHeaderWarning(merged: MergedHeader): BulkIssue {
  const [last, ...others] = [...merged.unread].reverse();
  const columns = others.length === 0 ? `la columna ${last} queda sin leer` : `las columnas ${[...others].reverse().join(', ')} y ${last} quedan sin leer`;
  return {
    code: 'W005_MERGED_HEADER',
    phase: 'validation',
    sheet: merged.sheet,
    identifier: merged.range,
    message: bulkErrorMessage('W005_MERGED_HEADER', { sheet: merged.sheet, header: merged.header, range: merged.range, column: merged.column, unread: columns }),
    severity: 'warning',
  };
}

// A field as the template heads its column ("Título", "Atributo 4 - Valor"); the sheets' keys do not overlap.
const templateHeaders = new Map([...PRODUCT_COLUMNS, ...SUPPLIER_COLUMNS].map((column) => [column.key, column.header]));
function fieldHeader(field: string): string {
  const attribute = /^attr(\d+)_(name|value)$/.exec(field);
  if (attribute) return `Atributo ${attribute[1]} - ${attribute[2] === 'name' ? 'Nombre' : 'Valor'}`;
  return templateHeaders.get(field) ?? field;
}

/** The warning for a column left unread because an earlier one's header maps to the same field. */
export function repeatedHeaderWarning(repeated: RepeatedHeader): BulkIssue {
  return {
    code: 'W006_REPEATED_FIELD',
    phase: 'validation',
    sheet: repeated.sheet,
    identifier: `${repeated.column}:${repeated.repeatedColumn}`,
    message: bulkErrorMessage('W006_REPEATED_FIELD', { ...repeated, field: fieldHeader(repeated.field) }),
    severity: 'warning',
  };
}

/** The warnings of columns the reading left unread, which the review shows above the rows. */
export const leftUnreadCodes: ReadonlySet<string> = new Set(['W005_MERGED_HEADER', 'W006_REPEATED_FIELD']);

/** The warnings about the file itself the review shows above the rows: merged and repeated headers, then missing columns. */
export function fileWarnings(parsed: Pick<BulkParseResult, 'mergedHeaders' | 'repeatedHeaders' | 'missingColumns'>): BulkIssue[] {
  return [...parsed.mergedHeaders.map(mergedHeaderWarning), ...parsed.repeatedHeaders.map(repeatedHeaderWarning), ...parsed.missingColumns.map((column) => missingColumnWarning(column.field))];
}
