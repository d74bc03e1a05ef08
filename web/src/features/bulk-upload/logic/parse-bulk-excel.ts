// A bulk-upload spreadsheet into product rows and new supplier rows. It never
// fails on content: a missing sheet or column is reported in the result.

import { productColumnMap, supplierColumnMap } from '@/services/export/template/template-columns';
import {
  DIMENSION_FIELDS,
  PRODUCTS_SHEET,
  REQUIRED_FIELDS,
  type BulkAttribute,
  type BulkParseResult,
  type BulkProductRow,
  type DimensionField,
  type MergedHeader,
  type NewSupplierRow,
  type RepeatedHeader,
  type RawRow,
  type UnreadCells,
} from './bulk-types';
import { columnLetters, isCellFault, isDateCell, type Cell, type NumberConvention, type Sheet } from './cell-types';
import { formatNumber, isShopFigure } from '@/lib/format/numbers';
import { isTwoReadings, readDecimal } from './read-decimal';
import { readSpreadsheet, tooManyProducts } from './read-spreadsheet';
import { xlsxRowCounts } from './sheet-row-counts';
import { MAX_PRODUCTS } from './validate-bulk-dto';

export type HeaderMapping = Readonly<Record<string, string>>;

const productSheetNames = ['productos', 'products', 'catalogo', 'catalogue', 'catalog', 'items', 'datos'];
const supplierSheetNames = ['proveedores nuevos', 'proveedores', 'new suppliers'];
const MAX_ATTRIBUTES = 10;

/** Decomposed, combining marks removed, lower-case, trimmed: "Categoría " and "categoria" meet. */
export function normaliseHeader(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().trim();
}

function aliasLookup(aliases: HeaderMapping) {
  const normalised = new Map<string, string>();
  for (const [header, field] of Object.entries(aliases)) {
    const key = normaliseHeader(header);
    if (!normalised.has(key)) normalised.set(key, field);
  }
  return (header: string, mapping: HeaderMapping = {}): string =>
    (Object.hasOwn(mapping, header) ? mapping[header] : undefined) ??
    (Object.hasOwn(aliases, header) ? aliases[header] : undefined) ??
    normalised.get(normaliseHeader(header)) ??
    header;
}

const productField = aliasLookup(productColumnMap);
const supplierField = aliasLookup(supplierColumnMap);

function findSheetName(sheetNames: readonly string[], names: readonly string[]): string | undefined {
  return sheetNames.find((sheetName) => {
    const name = sheetName.toLowerCase().trim();
    return names.some((wanted) => name === wanted || name.includes(wanted));
  });
}

function findSheet(sheets: readonly Sheet[], names: readonly string[]): Sheet | undefined {
  const name = findSheetName(sheets.map((sheet) => sheet.name), names);
  return sheets.find((sheet) => sheet.name === name);
}

// A cell without a value to read has no text: its fault is kept beside the row instead.
// A date is the text the sheet shows for it ("12/03/2025"), never a timestamp.
const cellText = (cell: Cell | undefined): string => (cell === null || cell === undefined || isCellFault(cell) ? '' : isDateCell(cell) ? cell.date : String(cell)).trim();
const isBlankRow = (row: readonly Cell[]) => row.every((cell) => !isCellFault(cell) && cellText(cell) === '');

/** The data rows with their own numbers in the sheet (the header is row 1). */
type Table = { headers: string[]; rows: Cell[][]; sheetRows: number[]; mergedHeaders: MergedHeader[] };

/**
 * The sheet's rows as its merged cells show them. A header merged over several
 * columns names its first column only: the others are left unmapped (and the
 * review says so), since reading the header into each would put one column's
 * values in another's field. A data cell merged down over rows shows its value
 * on each of them, as the sheet does; across columns it stays in its own.
 */
function withMerges(sheet: Sheet): { rows: Cell[][]; mergedHeaders: MergedHeader[] } {
  if (!sheet.merges?.length) return { rows: sheet.rows, mergedHeaders: [] };
  const rows = sheet.rows.map((row) => [...row]);
  const mergedHeaders: MergedHeader[] = [];
  for (const range of sheet.merges) {
    const first = rows[range.top]?.[range.left] ?? null;
    // The range's other cells hold nothing of their own, whatever a reader left in them.
    for (let row = range.top; row <= range.bottom && row < rows.length; row++)
      for (let column = range.left; column <= range.right; column++) if (rows[row] && (row !== range.top || column !== range.left) && column < rows[row].length) rows[row][column] = null;
    if (range.top === 0) {
      const header = cellText(first);
      if (range.right > range.left && header !== '')
        mergedHeaders.push({ sheet: sheet.name, range: range.text, header, column: columnLetters(range.left), unread: Array.from({ length: range.right - range.left }, (_, at) => columnLetters(range.left + 1 + at)) });
      continue;
    }
    for (let row = range.top + 1; row <= range.bottom && row < rows.length; row++) if (rows[row]) rows[row][range.left] = first;
  }
  return { rows, mergedHeaders: mergedHeaders.sort((a, b) => a.range.localeCompare(b.range, 'en', { numeric: true })) };
}

function tableOf(sheet: Sheet): Table {
  const { rows, mergedHeaders } = withMerges(sheet);
  const [headerRow = [], ...rest] = rows;
  const kept = rest.map((cells, index) => ({ cells, sheetRow: index + 2 })).filter(({ cells }) => !isBlankRow(cells));
  return { headers: headerRow.map(cellText), rows: kept.map(({ cells }) => cells), sheetRows: kept.map(({ sheetRow }) => sheetRow), mergedHeaders };
}

/** A row as {key: value} over the given keys; empty cells are left out. */
function keyedRow(keys: readonly string[], row: readonly Cell[]): Record<string, Cell> {
  const keyed: Record<string, Cell> = {};
  keys.forEach((key, index) => {
    const cell = row[index];
    if (key === '' || cell === null || cell === undefined || (!isCellFault(cell) && cellText(cell) === '')) return;
    keyed[key] = cell;
  });
  return keyed;
}

const text = (value: Cell | undefined) => cellText(value);
const optionalText = (value: Cell | undefined) => text(value) || undefined;

const yes = new Set(['true', 'verdadero', 'sí', 'si', '1', 'yes', 'y']);
const no = new Set(['false', 'falso', 'no', '0', 'n']);

/** The fields of a mapped row whose cells hold no value to read; undefined when none. */
function unreadCellsOf(row: Record<string, Cell>, isField: (key: string) => boolean): UnreadCells | undefined {
  const unread: UnreadCells = {};
  for (const [key, cell] of Object.entries(row)) if (isCellFault(cell) && isField(key)) unread[key] = cell;
  return Object.keys(unread).length > 0 ? unread : undefined;
}

const productFields = new Set(Object.values(productColumnMap));
const isProductField = (key: string) => productFields.has(key) || /^attr\d+_(name|value)$/.test(key);
const isSupplierField = (key: string) => ['email', 'name', 'phone', 'taxId'].includes(key);

export function readYesNo(value: Cell | undefined): boolean | undefined {
  if (typeof value === 'boolean') return value;
  const written = text(value).toLowerCase();
  if (yes.has(written)) return true;
  if (no.has(written)) return false;
  return undefined;
}

function attributesOf(row: Record<string, Cell>): BulkAttribute[] | undefined {
  const attributes: BulkAttribute[] = [];
  for (let index = 1; index <= MAX_ATTRIBUTES; index++) {
    const name = text(row[`attr${index}_name`]);
    const value = text(row[`attr${index}_value`]);
    if (name && value) attributes.push({ name, value });
  }
  return attributes.length > 0 ? attributes : undefined;
}

type Measures = Pick<BulkProductRow, DimensionField | 'invalidNumbers'> & { twoWays?: UnreadCells };

/**
 * The measures that read as numbers, the texts of those that do not (a date
 * is no measure), and those a CSV without a decimal convention lets read two ways.
 */
function measuresOf(row: Record<string, Cell>, numbers: NumberConvention | undefined): Measures {
  const measures: Measures = {};
  for (const field of DIMENSION_FIELDS) {
    const cell = row[field];
    if (isCellFault(cell)) continue;
    const reading = isDateCell(cell) ? 'invalid' : readDecimal(cell, numbers);
    // A measure no product can have (1e308) is no measure either; it is named as the page writes figures ("-"), never in e-notation.
    if (typeof reading === 'number' && !isShopFigure(reading)) measures.invalidNumbers = { ...measures.invalidNumbers, [field]: formatNumber(reading) };
    else if (reading === 'invalid') measures.invalidNumbers = { ...measures.invalidNumbers, [field]: text(cell) };
    else if (isTwoReadings(reading)) measures.twoWays = { ...measures.twoWays, [field]: { fault: 'ambiguous-number', written: text(cell), readings: reading.readings } };
    else measures[field] = reading;
  }
  return measures;
}

const joined = (...parts: (UnreadCells | undefined)[]): UnreadCells | undefined => {
  const all = Object.assign({}, ...parts.filter(Boolean)) as UnreadCells;
  return Object.keys(all).length > 0 ? all : undefined;
};

function productRowOf(row: Record<string, Cell>, sourceRow: number, numbers: NumberConvention | undefined): BulkProductRow {
  const product: BulkProductRow = {
    title: text(row.title),
    brand: text(row.brand),
    category: text(row.category),
    supplierEmail: text(row.supplierEmail).toLowerCase(),
    _sourceRow: sourceRow,
  };
  const { twoWays, invalidNumbers, ...dimensions } = measuresOf(row, numbers);
  const optional: Partial<BulkProductRow> = {
    secondarySupplierEmail: optionalText(row.secondarySupplierEmail)?.toLowerCase(),
    shortDescription: optionalText(row.shortDescription),
    longDescription: optionalText(row.longDescription),
    ...dimensions,
    invalidNumbers,
    hasVariants: readYesNo(row.hasVariants),
    variantGroup: optionalText(row.variantGroup),
    attributes: attributesOf(row),
    unreadCells: joined(unreadCellsOf(row, isProductField), twoWays),
  };
  for (const [key, value] of Object.entries(optional)) {
    if (value !== undefined) (product as Record<string, unknown>)[key] = value;
  }
  return product;
}

type SupplierSheet = { headers: string[]; rows: NewSupplierRow[]; mergedHeaders: MergedHeader[]; repeatedHeaders: RepeatedHeader[] };

function supplierRowsOf(sheet: Sheet | undefined): SupplierSheet {
  if (!sheet) return { headers: [], rows: [], mergedHeaders: [], repeatedHeaders: [] };
  const table = tableOf(sheet);
  const { fields: keys, repeatedHeaders } = firstColumnPerField(sheet.name, table.headers, table.headers.map((header) => (header === '' ? '' : supplierField(header))), isSupplierField);
  const rows: NewSupplierRow[] = [];
  table.rows.forEach((cells, index) => {
    const row = keyedRow(keys, cells);
    const email = text(row.email).toLowerCase();
    const name = text(row.name);
    const unread = unreadCellsOf(row, isSupplierField);
    if (!email && !name && !unread?.email && !unread?.name) return;
    const supplier: NewSupplierRow = { email, name };
    const phone = optionalText(row.phone);
    const taxId = optionalText(row.taxId);
    if (phone !== undefined) supplier.phone = phone;
    if (taxId !== undefined) supplier.taxId = taxId;
    if (unread) supplier.unreadCells = unread;
    supplier._sourceRow = table.sheetRows[index];
    rows.push(supplier);
  });
  return { headers: table.headers, rows, mergedHeaders: table.mergedHeaders, repeatedHeaders };
}

/**
 * One column per field: the first whose header maps to it. A later one ("Nombre"
 * after "Título", both the title) is left unmapped and noted, since keying both
 * by the field would let whichever cell comes last in a row win, unseen.
 */
function firstColumnPerField(sheet: string, headers: readonly string[], fields: readonly string[], isField: (key: string) => boolean): { fields: string[]; repeatedHeaders: RepeatedHeader[] } {
  const takenBy = new Map<string, number>();
  const repeatedHeaders: RepeatedHeader[] = [];
  const kept = fields.map((field, at) => {
    if (!isField(field)) return field;
    const first = takenBy.get(field);
    if (first === undefined) {
      takenBy.set(field, at);
      return field;
    }
    repeatedHeaders.push({ sheet, field, header: headers[first], column: columnLetters(first), repeatedHeader: headers[at], repeatedColumn: columnLetters(at) });
    return '';
  });
  return { fields: kept, repeatedHeaders };
}

const isExampleRow = (row: Record<string, Cell>) => /^borrar/i.test(text(row.title));

export function parseSheets(sheets: readonly Sheet[], mapping: HeaderMapping = {}): BulkParseResult {
  const productSheet = findSheet(sheets, productSheetNames) ?? sheets[0];
  if (!productSheet) {
    return {
      ok: false,
      missingSheets: [PRODUCTS_SHEET],
      missingColumns: [],
      rawHeaders: { products: [], newSuppliers: [] },
      rawRows: [],
      sampleRows: [],
      mergedHeaders: [],
      repeatedHeaders: [],
      dto: { products: [] },
    };
  }
  const table = tableOf(productSheet);
  const { fields, repeatedHeaders } = firstColumnPerField(productSheet.name, table.headers, table.headers.map((header) => (header === '' ? '' : productField(header, mapping))), isProductField);
  // The assistant is sent values only: a cell without one is left out, as an empty cell is; a date is its text.
  const rawRows: RawRow[] = table.rows.map((row) => keyedRow(table.headers, row.map((cell) => (isCellFault(cell) ? null : isDateCell(cell) ? cell.date : cell))));
  const mappedRows = table.rows.map((row, index) => ({ row: keyedRow(fields, row), sheetRow: table.sheetRows[index] }));
  const keptRows = mappedRows.filter(({ row }) => !isExampleRow(row));
  // The template's example row carries only some columns: the first real row tells which are there.
  const firstRow = (keptRows[0] ?? mappedRows[0])?.row;
  const columns = new Set(firstRow ? Object.keys(firstRow) : fields);
  const missingColumns = REQUIRED_FIELDS.filter((field) => !columns.has(field)).map((field) => ({ sheet: PRODUCTS_SHEET, field }));
  const suppliers = supplierRowsOf(findSheet(sheets, supplierSheetNames));
  return {
    ok: true,
    missingSheets: [],
    missingColumns,
    rawHeaders: { products: table.headers, newSuppliers: suppliers.headers },
    rawRows,
    sampleRows: rawRows.slice(0, 3),
    mergedHeaders: [...table.mergedHeaders, ...suppliers.mergedHeaders],
    repeatedHeaders: [...repeatedHeaders, ...suppliers.repeatedHeaders],
    dto: {
      products: keptRows.map(({ row, sheetRow }) => productRowOf(row, sheetRow, productSheet.numbers)),
      ...(suppliers.rows.length > 0 ? { newSuppliers: suppliers.rows } : {}),
    },
  };
}

// The template's example row may come on top of the limit's products.
const MAX_DATA_ROWS = MAX_PRODUCTS + 1;

/**
 * A file far over the limit is refused before its rows are read into the
 * page: a workbook by its sheet's XML, before the reader builds its cells; a
 * CSV (cheap to split) before its rows become products. A file just over it
 * is read, and its review says so (E007).
 */
async function refuseTooManyRows(bytes: ArrayBuffer, kind: 'xlsx' | 'csv') {
  if (kind !== 'xlsx') return;
  const counts = await xlsxRowCounts(bytes).catch(() => new Map<string, number>());
  const names = [...counts.keys()];
  const products = findSheetName(names, productSheetNames) ?? names[0];
  if (products !== undefined && (counts.get(products) ?? 0) - 1 > MAX_DATA_ROWS) throw tooManyProducts(MAX_PRODUCTS);
}

export async function parseBulkExcel(file: Blob & { name: string }, mapping?: HeaderMapping): Promise<BulkParseResult> {
  const sheets = await readSpreadsheet(file, refuseTooManyRows);
  const products = findSheet(sheets, productSheetNames) ?? sheets[0];
  if (products && products.rows.slice(1).filter((row) => !isBlankRow(row)).length > MAX_DATA_ROWS) throw tooManyProducts(MAX_PRODUCTS);
  return parseSheets(sheets, mapping);
}
