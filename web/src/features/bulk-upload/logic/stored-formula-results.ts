// The stored result of every formula cell of an .xlsx, read from the sheet's
// own XML. The workbook reader loses a result's type: a text result saved as
// a shared string (Gnumeric does) comes back as the string's index, and an
// empty text result ("" from =SI(...;"";...), saved by Excel) as no result.
// Here the cell's type says what its <v> holds, and a <v> present but empty
// is "no result" only where the type is a number (openpyxl writes so).
// The workbook itself may say its stored results are not computed
// (`fullCalcOnLoad`: xlsxwriter stores 0 for every formula it was given no
// result for, and asks the program that opens it to calculate them all).

import type { Cell } from './cell-types';
import { zipTextEntries } from './zip-entries';

/**
 * `sheets`: sheet name -> cell address ("E2") -> the formula's stored result
 * (under `fullCalcOnLoad`, a stored 0 is a formula without its result);
 * `computed`: false when the workbook says its results are still to be calculated.
 */
export type StoredFormulaResults = { computed: boolean; sheets: Map<string, Map<string, Cell>> };

const entities: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

export function decodeXml(text: string): string {
  return text
    .replace(/&(#x[0-9a-fA-F]+|#\d+|amp|lt|gt|quot|apos);/g, (_whole, name: string) =>
      name.startsWith('#x') ? String.fromCodePoint(parseInt(name.slice(2), 16)) : name.startsWith('#') ? String.fromCodePoint(Number(name.slice(1))) : entities[name],
    )
    .replace(/_x([0-9A-Fa-f]{4})_/g, (_whole, code: string) => String.fromCharCode(parseInt(code, 16)));
}

const attribute = (attributes: string, name: string): string | undefined => {
  const found = new RegExp(`(?:^|\\s)${name}\\s*=\\s*("([^"]*)"|'([^']*)')`).exec(attributes);
  return found ? decodeXml(found[2] ?? found[3] ?? '') : undefined;
};

/** A shared string's text: its runs' <t>, never the phonetic guide (<rPh>). */
function stringItemText(item: string): string {
  const withoutPhonetics = item.replace(/<rPh\b[\s\S]*?<\/rPh>/g, '');
  return Array.from(withoutPhonetics.matchAll(/<t\b[^>]*?(?:\/>|>([\s\S]*?)<\/t>)/g), (found) => decodeXml(found[1] ?? '')).join('');
}

function sharedStrings(xml: string | undefined): string[] {
  if (!xml) return [];
  return Array.from(xml.matchAll(/<si\b[^>]*?(?:\/>|>([\s\S]*?)<\/si>)/g), (found) => stringItemText(found[1] ?? ''));
}

/** A path a relationship names, from the workbook's folder ("worksheets/sheet1.xml" -> "xl/worksheets/sheet1.xml"). */
function resolve(target: string): string {
  if (target.startsWith('/')) return target.slice(1);
  const parts = ['xl'];
  for (const part of target.split('/')) {
    if (part === '..') parts.pop();
    else if (part !== '.') parts.push(part);
  }
  return parts.join('/');
}

export function sheetPaths(workbook: string, relationships: string): Map<string, string> {
  const targets = new Map<string, string>();
  for (const found of relationships.matchAll(/<Relationship\b([^>]*)>/g)) {
    const id = attribute(found[1], 'Id');
    const target = attribute(found[1], 'Target');
    if (id && target) targets.set(id, resolve(target));
  }
  const paths = new Map<string, string>();
  for (const found of workbook.matchAll(/<(?:\w+:)?sheet\b([^>]*)>/g)) {
    const name = attribute(found[1], 'name');
    const id = /(?:^|\s)[\w]+:id\s*=\s*"([^"]*)"/.exec(found[1])?.[1];
    const path = id ? targets.get(id) : undefined;
    if (name !== undefined && path) paths.set(path, name);
  }
  return paths;
}

const noResult = Symbol('no result');

/** The stored result of one formula cell by its type; undefined leaves the reader's own reading. */
function storedResult(type: string | undefined, value: string | undefined, strings: readonly string[]): Cell | typeof noResult | undefined {
  switch (type) {
    case 's': {
      // An index that names no shared string is no result: the index itself is never the text.
      const index = value === undefined ? Number.NaN : Number(value.trim());
      return Number.isInteger(index) && index >= 0 && index < strings.length ? strings[index] : noResult;
    }
    case 'str':
    case 'inlineStr':
      // A <v> present is a text result, an empty one too.
      return value === undefined ? undefined : decodeXml(value);
    case 'b':
      return value === undefined || value.trim() === '' ? undefined : value.trim() !== '0';
    default:
      // Numbers and dates: the reader knows the cell's date format, so its reading stands.
      return undefined;
  }
}

/**
 * xlsxwriter's stand-in for a result it was not given: a number 0 (or none).
 * A text, a yes/no, an error or any other number was written as the result.
 */
function isPlaceholder(type: string | undefined, value: string | undefined): boolean {
  if (type !== undefined && type !== 'n') return false;
  return value === undefined || value.trim() === '' || Number(value) === 0;
}

function formulaResultsOf(sheet: string, strings: readonly string[], computed: boolean): Map<string, Cell> {
  const results = new Map<string, Cell>();
  for (const found of sheet.matchAll(/<c\b([^>]*?)(?:\/>|>([\s\S]*?)<\/c>)/g)) {
    const body = found[2];
    if (!body || !/<f\b/.test(body)) continue;
    const address = attribute(found[1], 'r');
    if (!address) continue;
    const valueElement = /<v\b[^>]*?(?:\/>|>([\s\S]*?)<\/v>)/.exec(body);
    const type = attribute(found[1], 't');
    const value = valueElement ? (valueElement[1] ?? '') : undefined;
    const result = !computed && isPlaceholder(type, value) ? noResult : storedResult(type, value, strings);
    if (result === noResult) results.set(address, { fault: 'formula-without-result', formula: decodeXml(/<f\b[^>]*?(?:\/>|>([\s\S]*?)<\/f>)/.exec(body)?.[1] ?? '') });
    else if (result !== undefined) results.set(address, result);
  }
  return results;
}

/** `<calcPr fullCalcOnLoad="1"/>`: every formula is to be calculated on opening, so a stored 0 may be no result. */
function resultsComputed(workbook: string): boolean {
  const calculation = /<(?:\w+:)?calcPr\b([^>]*)>/.exec(workbook);
  const fullCalcOnLoad = calculation ? attribute(calculation[1], 'fullCalcOnLoad')?.trim().toLowerCase() : undefined;
  return !(fullCalcOnLoad === '1' || fullCalcOnLoad === 'true');
}

/** A sheet the reading could not reach is left out of `sheets`; its caller decides what that means. */
export async function readStoredFormulaResults(bytes: ArrayBuffer): Promise<StoredFormulaResults> {
  const files = await zipTextEntries(bytes, (name) => name === 'xl/workbook.xml' || name === 'xl/_rels/workbook.xml.rels' || name === 'xl/sharedStrings.xml' || /^xl\/worksheets\/[^/]+\.xml$/.test(name));
  const workbook = files.get('xl/workbook.xml');
  const relationships = files.get('xl/_rels/workbook.xml.rels');
  const sheets = new Map<string, Map<string, Cell>>();
  if (!workbook || !relationships) return { computed: true, sheets };
  const strings = sharedStrings(files.get('xl/sharedStrings.xml'));
  const computed = resultsComputed(workbook);
  for (const [path, name] of sheetPaths(workbook, relationships)) {
    const sheet = files.get(path);
    if (sheet) sheets.set(name, formulaResultsOf(sheet, strings, computed));
  }
  return { computed, sheets };
}
