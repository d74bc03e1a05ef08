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

/** A range of merged cells ("F1:G1"): its rows and columns counted from 0, the first cell holding the value. */
export type MergedRange = { text: string; top: number; left: number; bottom: number; right: number };

/** `merges`: the workbook's merged ranges (a CSV has none); their other cells are read empty. */
export type Sheet = { name: string; rows: Cell[][]; numbers?: NumberConvention; merges?: MergedRange[] };

/** "A" is column 0, "AA" column 26. */
export function columnIndex(letters: string): number {
  let index = 0;
  for (const letter of letters.toUpperCase()) index = index * 26 + (letter.charCodeAt(0) - 64);
  return index - 1;
}

export function columnLetters(index: number): string {
  let letters = '';
  for (let rest = index + 1; rest > 0; rest = Math.floor((rest - 1) / 26)) letters = String.fromCharCode(65 + ((rest - 1) % 26)) + letters;
  return letters;
}

/** "F1:G1" (or one cell, "F1") as a range; undefined for anything else. */
export function rangeOf(text: string): MergedRange | undefined {
  const found = /^\$?([A-Za-z]{1,3})\$?(\d+)(?::\$?([A-Za-z]{1,3})\$?(\d+))?$/.exec(text.trim());
  if (!found) return undefined;
  const [left, right] = [columnIndex(found[1]), columnIndex(found[3] ?? found[1])].sort((a, b) => a - b);
  const [top, bottom] = [Number(found[2]) - 1, Number(found[4] ?? found[2]) - 1].sort((a, b) => a - b);
  return { text: text.trim().toUpperCase().replaceAll('$', ''), top, left, bottom, right };
}

export const isCellFault = (cell: unknown): cell is CellFault => typeof cell === 'object' && cell !== null && 'fault' in cell;
export const isDateCell = (cell: unknown): cell is DateCell => typeof cell === 'object' && cell !== null && 'date' in cell;
