// A spreadsheet's cells as the upload reads them, shared by the readers of
// the file and of its rows.

/**
 * A cell that holds no value to read: a formula saved without its result (a
 * script wrote it and no spreadsheet program ever calculated it, or the file
 * itself says its results are not computed), an error value such as
 * "#DIV/0!", or a CSV number the file lets read two ways ("1.234": 1234 or
 * 1,234). Reading it as empty or guessing would import a product without the
 * value the user wrote, so it travels to the checks as such.
 */
export type CellFault =
  | { fault: 'formula-without-result'; formula: string }
  | { fault: 'error-value'; error: string }
  | { fault: 'ambiguous-number'; written: string; readings: [decimalComma: number, decimalPoint: number] };

/** A date cell, as the sheet shows it ("12/03/2025"): a text field takes that text, a number field refuses it. */
export type DateCell = { date: string };

export type Cell = string | number | boolean | null | CellFault | DateCell;

/**
 * How a CSV writes its decimals, told by its own numbers: "comma" (0,5 and
 * 1.234,50), "point" (0.5 and 1,234.50), or "unknown" when it shows neither or
 * both. A workbook's text cells have none: there a lone mark is the decimal one.
 */
export type NumberConvention = 'comma' | 'point' | 'unknown';

export type Sheet = { name: string; rows: Cell[][]; numbers?: NumberConvention };

export const isCellFault = (cell: unknown): cell is CellFault => typeof cell === 'object' && cell !== null && 'fault' in cell;
export const isDateCell = (cell: unknown): cell is DateCell => typeof cell === 'object' && cell !== null && 'date' in cell;
