// A spreadsheet file as plain sheets of cell values: .xlsx through exceljs
// (cell texts, a date as the sheet shows it, a formula's stored result;
// nothing is evaluated), .csv through papaparse. .xls is not read: no
// maintained reader handles it.

import type { CellValue as ExcelCellValue, Workbook } from 'exceljs';
import { loadCsv, loadWorkbook } from '@/lib/lazy-libraries';
import { rangeOf, type Cell, type MergedRange, type Sheet } from './cell-types';
import { dateCellText } from './date-cell-text';
import { numberConventionOf } from './read-decimal';
import { readStoredFormulaResults, type StoredFormulaResults } from './stored-formula-results';

export const MAX_FILE_BYTES = 20 * 1024 * 1024;

export class SpreadsheetRefusal extends Error {
  constructor(
    readonly title: string,
    readonly description: string,
  ) {
    super(description);
  }
}

export const unsupportedFormat = () =>
  new SpreadsheetRefusal('Formato no soportado', 'Guardá el archivo como .xlsx o .csv y volvé a subirlo.');
export const fileTooLarge = () => new SpreadsheetRefusal('Archivo demasiado grande', 'El archivo supera los 20 MB.');
export const tooManyProducts = (max: number) =>
  new SpreadsheetRefusal('Archivo demasiado grande', `El archivo excede el límite de ${max} productos. Partilo en archivos de hasta ${max} productos y subí cada uno por separado.`);
export const unreadableWorkbook = () => new SpreadsheetRefusal('Error al leer el archivo', 'El archivo no es una planilla .xlsx válida o está vacío.');
/** A real workbook the reader could not take apart: say so, and never that it is no workbook. */
export const workbookNotRead = (reason: string) =>
  new SpreadsheetRefusal('Error al leer el archivo', `No pudimos leer la planilla (${reason}). Abrila en tu planilla, guardala como .xlsx y volvé a subirla.`);

export type SpreadsheetKind = 'xlsx' | 'csv' | 'unsupported';

export function spreadsheetKind(fileName: string): SpreadsheetKind {
  const name = fileName.toLowerCase();
  if (name.endsWith('.xlsx')) return 'xlsx';
  if (name.endsWith('.csv')) return 'csv';
  return 'unsupported';
}

/** A refusal to show before the file is read, or undefined when it may be read. */
export function refusalOf(file: { name: string; size: number }): SpreadsheetRefusal | undefined {
  if (spreadsheetKind(file.name) === 'unsupported') return unsupportedFormat();
  if (file.size > MAX_FILE_BYTES) return fileTooLarge();
  return undefined;
}

/** A formula's stored result as the reader keeps it: absent when the file holds none. */
type FormulaModel = { formula?: string; sharedFormula?: string; result?: unknown };

const isFormulaModel = (model: unknown): model is FormulaModel =>
  typeof model === 'object' && model !== null && ((model as FormulaModel).formula !== undefined || (model as FormulaModel).sharedFormula !== undefined);

const withoutResult = (model: FormulaModel): Cell => ({ fault: 'formula-without-result', formula: model.formula ?? model.sharedFormula ?? '' });

function formulaCell(model: FormulaModel, numberFormat: string | undefined): Cell {
  const result = model.result;
  // A stored 0, false or "" is a result too: only its absence means none was saved.
  if (result === undefined || result === null) return withoutResult(model);
  return cellOf(result as ExcelCellValue, numberFormat);
}

/** A cell's value as read; `numberFormat` is the cell's own, which says how a date shows. */
export function cellOf(value: ExcelCellValue, numberFormat?: string): Cell {
  if (value === null || value === undefined) return null;
  if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') return value;
  if (value instanceof Date) return { date: dateCellText(value, numberFormat) };
  if (typeof value === 'object') {
    if ('richText' in value && Array.isArray(value.richText)) return value.richText.map((run) => run.text).join('');
    if ('formula' in value || 'sharedFormula' in value) return formulaCell(value as FormulaModel, numberFormat);
    if ('text' in value && typeof value.text === 'string') return value.text;
    if ('error' in value) return { fault: 'error-value', error: String(value.error) };
  }
  return null;
}

type ReadableCell = { value: ExcelCellValue; model: unknown; numFmt?: string };

/**
 * The cell as read. A formula's result comes from the sheet's own XML where its
 * type is text or yes/no, or where it is no result at all (`stored`), else from
 * the cell's model, which keeps a stored 0 (the cell's value drops it). A cell
 * covered by merged cells holds nothing of its own: the reader would give it
 * the first cell's value, which belongs to another column (`parseSheets`
 * decides what a merge means).
 */
function readCell(cell: ReadableCell, stored: Cell | undefined): Cell {
  if (isCoveredByMerge(cell.model)) return null;
  if (isFormulaModel(cell.model)) return stored !== undefined ? stored : formulaCell(cell.model, cell.numFmt);
  return cellOf(cell.value, cell.numFmt);
}

/** exceljs marks the other cells of a merged range with the range's first cell (`master`). */
const isCoveredByMerge = (model: unknown): boolean => typeof model === 'object' && model !== null && typeof (model as { master?: unknown }).master === 'string';

/**
 * exceljs checks a sheet's name by Excel's rules for writing one: it cuts a
 * name past 31 characters and then finds the cut name taken by the sheet
 * itself, and it refuses "History". So it refuses valid workbooks (Gnumeric
 * names a sheet after its file; LibreOffice takes "History"). Every sheet
 * gets a stand-in name while the workbook loads; the real ones are given back
 * by sheet id.
 */
function keepingSheetNames(workbook: Workbook): () => Map<number, string> {
  const realNames = new Map<number, string>();
  let prototype: object | null = Object.getPrototypeOf(workbook);
  let descriptor: PropertyDescriptor | undefined;
  while (prototype && !(descriptor = Object.getOwnPropertyDescriptor(prototype, 'model'))) prototype = Object.getPrototypeOf(prototype);
  if (!descriptor?.set || !descriptor.get) return () => realNames;
  const { get, set } = descriptor;
  Object.defineProperty(workbook, 'model', {
    configurable: true,
    get() {
      return get.call(this);
    },
    set(value: { worksheets?: { id: number; name?: string }[] }) {
      const worksheets = (value.worksheets ?? []).map((sheet) => {
        if (typeof sheet.name !== 'string') return sheet;
        realNames.set(sheet.id, sheet.name);
        return { ...sheet, name: `\u0000${sheet.id}` };
      });
      set.call(this, { ...value, worksheets });
    },
  });
  return () => realNames;
}

export async function readXlsx(bytes: ArrayBuffer): Promise<Sheet[]> {
  const module = await loadWorkbook();
  const ExcelJS = (module as unknown as { default?: typeof module }).default ?? module;
  const workbook = new ExcelJS.Workbook();
  // The zip reader's own texts are English and name web addresses: a renamed
  // .xls, an empty file or a damaged one all get the one Spanish refusal.
  if (bytes.byteLength === 0 || !isZip(bytes)) throw unreadableWorkbook();
  const realNames = keepingSheetNames(workbook);
  try {
    await workbook.xlsx.load(bytes);
  } catch (error) {
    // A zip that is no workbook (or a damaged one) is what the user must hear about;
    // anything else is the reader failing on a real workbook, and says so.
    throw isDamagedZip(error) ? unreadableWorkbook() : workbookNotRead('su contenido no se pudo interpretar');
  }
  const nameOf = (worksheet: Worksheet) => realNames().get(worksheet.id) ?? worksheet.name;
  // Only a workbook with formulas is read a second time.
  const formulaSheets = workbook.worksheets.filter(hasFormulas).map(nameOf);
  const stored = formulaSheets.length > 0 ? await formulaResultsOf(bytes, formulaSheets) : undefined;
  return workbook.worksheets.map((worksheet) => {
    const name = nameOf(worksheet);
    const storedOfSheet = stored?.sheets.get(name);
    const rows: Cell[][] = [];
    worksheet.eachRow({ includeEmpty: true }, (row, rowNumber) => {
      const cells: Cell[] = [];
      row.eachCell({ includeEmpty: true }, (cell, column) => {
        cells[column - 1] = readCell(cell, storedOfSheet?.get(cell.address));
      });
      rows[rowNumber - 1] = Array.from(cells, (cell) => cell ?? null);
    });
    const merges = mergedRanges(worksheet);
    return { name, rows: Array.from(rows, (row) => row ?? []), ...(merges.length > 0 ? { merges } : {}) };
  });
}

type Worksheet = Workbook['worksheets'][number];

/** The sheet's merged ranges ("F1:G1"), as its XML lists them. */
function mergedRanges(worksheet: Worksheet): MergedRange[] {
  const ranges = (worksheet.model as { merges?: unknown }).merges;
  if (!Array.isArray(ranges)) return [];
  return ranges.flatMap((range) => {
    const parsed = typeof range === 'string' ? rangeOf(range) : undefined;
    return parsed ? [parsed] : [];
  });
}

function hasFormulas(worksheet: Worksheet): boolean {
  let found = false;
  worksheet.eachRow((row) => {
    if (!found) row.eachCell((cell) => void (found ||= isFormulaModel(cell.model)));
  });
  return found;
}

/**
 * The second reading, of a workbook with formulas: the stored result of each
 * formula of the named sheets. The workbook reader alone would read a text
 * result as a number, so a workbook whose formulas cannot be read so is
 * refused, never read with another value in their place.
 */
async function formulaResultsOf(bytes: ArrayBuffer, sheetNames: readonly string[]): Promise<StoredFormulaResults> {
  const refusal = () => workbookNotRead('sus fórmulas no se pudieron leer');
  const stored = await readStoredFormulaResults(bytes).catch(() => {
    throw refusal();
  });
  for (const name of sheetNames) if (!stored.sheets.has(name)) throw refusal();
  return stored;
}

/** Every .xlsx is a zip, which starts "PK\x03\x04". */
function isZip(bytes: ArrayBuffer): boolean {
  const head = new Uint8Array(bytes, 0, Math.min(4, bytes.byteLength));
  return head.length === 4 && head[0] === 0x50 && head[1] === 0x4b && head[2] === 0x03 && head[3] === 0x04;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** The zip reader's failures on a damaged or foreign zip; the workbook reader's own are other texts. */
function isDamagedZip(error: unknown): boolean {
  return /zip|central directory|end of data|corrupted|signature/i.test(messageOf(error));
}

/** UTF-8 when the bytes are UTF-8 (a leading BOM dropped), else Windows-1252, as Excel in Spanish saves a CSV. */
export function decodeCsvText(bytes: ArrayBuffer): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

/**
 * ";" or ",", told by the header line: the data of a ";" file saved in an
 * Argentine locale is full of decimal commas ("0,5"), which would make a guess
 * over the whole text take ",".
 */
export function csvDelimiter(text: string): ';' | ',' {
  const header = text.split(/\r?\n/, 1)[0] ?? '';
  const count = (mark: string) => header.split(mark).length - 1;
  return count(';') > count(',') ? ';' : ',';
}

/**
 * A first line "sep=;" names the separator (Excel writes it, and reads it, for
 * a file meant for another locale): it is no header. A program that saved the
 * file again may have padded it with separators ("sep=;;;;").
 */
export function separatorLine(text: string): { delimiter: string; rest: string } | undefined {
  const found = /^"?sep=([^\r\n"])"?(?:\1)*[ \t]*(\r\n|\n|\r|$)/i.exec(text);
  return found ? { delimiter: found[1], rest: text.slice(found[0].length) } : undefined;
}

export async function readCsv(bytes: ArrayBuffer, name = 'Productos'): Promise<Sheet[]> {
  const module = await loadCsv();
  const Papa = (module as unknown as { default?: typeof module }).default ?? module;
  const whole = decodeCsvText(bytes);
  const declared = separatorLine(whole);
  const text = declared?.rest ?? whole;
  const parsed = Papa.parse<string[]>(text, { delimiter: declared?.delimiter ?? csvDelimiter(text), skipEmptyLines: false });
  // A CSV keeps no cell types: its own numbers tell how to read "1.234" (prices "1.234,50" beside it say thousands).
  const numbers = numberConventionOf(parsed.data.slice(1).flat());
  return [{ name, rows: parsed.data.map((row) => row.map((cell) => (cell === '' ? null : cell))), numbers }];
}

/** `check` sees the file's bytes before they are read into cells, and may refuse them (throw). */
export async function readSpreadsheet(file: Blob & { name: string }, check?: (bytes: ArrayBuffer, kind: 'xlsx' | 'csv') => Promise<void>): Promise<Sheet[]> {
  const refusal = refusalOf(file);
  if (refusal) throw refusal;
  const bytes = await file.arrayBuffer();
  const kind = spreadsheetKind(file.name) === 'csv' ? 'csv' : 'xlsx';
  await check?.(bytes, kind);
  return kind === 'csv' ? readCsv(bytes) : readXlsx(bytes);
}
