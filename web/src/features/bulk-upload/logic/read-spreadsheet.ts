// A spreadsheet file as plain sheets of cell values: .xlsx through exceljs
// (cell texts and a formula's stored result; nothing is evaluated), .csv
// through papaparse. .xls is not read: no maintained reader handles it.

import type { CellValue as ExcelCellValue } from 'exceljs';
import { loadCsv, loadWorkbook } from '@/lib/lazy-libraries';

export type Cell = string | number | boolean | null;
export type Sheet = { name: string; rows: Cell[][] };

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
export const unreadableWorkbook = () => new SpreadsheetRefusal('Error al leer el archivo', 'El archivo no es una planilla .xlsx válida o está vacío.');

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

function cellOf(value: ExcelCellValue): Cell {
  if (value === null || value === undefined) return null;
  if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') return value;
  if (value instanceof Date) return value.toISOString();
  if (typeof value === 'object') {
    if ('richText' in value && Array.isArray(value.richText)) return value.richText.map((run) => run.text).join('');
    // A formula or shared formula: the result Excel stored when it last saved.
    if ('formula' in value || 'sharedFormula' in value) return 'result' in value ? cellOf((value.result ?? null) as ExcelCellValue) : null;
    if ('text' in value && typeof value.text === 'string') return value.text;
    if ('error' in value) return null;
  }
  return null;
}

export async function readXlsx(bytes: ArrayBuffer): Promise<Sheet[]> {
  const module = await loadWorkbook();
  const ExcelJS = (module as unknown as { default?: typeof module }).default ?? module;
  const workbook = new ExcelJS.Workbook();
  // The zip reader's own texts are English and name web addresses: a renamed
  // .xls, an empty file or a damaged one all get the one Spanish refusal.
  if (bytes.byteLength === 0) throw unreadableWorkbook();
  try {
    await workbook.xlsx.load(bytes);
  } catch {
    throw unreadableWorkbook();
  }
  return workbook.worksheets.map((worksheet) => {
    const rows: Cell[][] = [];
    worksheet.eachRow({ includeEmpty: true }, (row, rowNumber) => {
      const cells: Cell[] = [];
      row.eachCell({ includeEmpty: true }, (cell, column) => {
        cells[column - 1] = cellOf(cell.value);
      });
      rows[rowNumber - 1] = Array.from(cells, (cell) => cell ?? null);
    });
    return { name: worksheet.name, rows: Array.from(rows, (row) => row ?? []) };
  });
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

export async function readCsv(bytes: ArrayBuffer, name = 'Productos'): Promise<Sheet[]> {
  const module = await loadCsv();
  const Papa = (module as unknown as { default?: typeof module }).default ?? module;
  const text = decodeCsvText(bytes);
  const parsed = Papa.parse<string[]>(text, { delimiter: csvDelimiter(text), skipEmptyLines: false });
  return [{ name, rows: parsed.data.map((row) => row.map((cell) => (cell === '' ? null : cell))) }];
}

export async function readSpreadsheet(file: Blob & { name: string }): Promise<Sheet[]> {
  const refusal = refusalOf(file);
  if (refusal) throw refusal;
  const bytes = await file.arrayBuffer();
  return spreadsheetKind(file.name) === 'csv' ? readCsv(bytes) : readXlsx(bytes);
}
