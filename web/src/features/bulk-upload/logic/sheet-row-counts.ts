// How many rows of each sheet of an .xlsx hold a value, counted on the
// sheet's XML before the workbook reader builds a cell object for every one
// of them: a file far over the upload's limit is refused at that cost.

import { sheetPaths } from './stored-formula-results';
import { zipTextEntries } from './zip-entries';

/** Sheet name -> its rows holding a value (a <v> or a text); a sheet the count cannot reach is left out. */
export async function xlsxRowCounts(bytes: ArrayBuffer): Promise<Map<string, number>> {
  const files = await zipTextEntries(bytes, (name) => name === 'xl/workbook.xml' || name === 'xl/_rels/workbook.xml.rels' || /^xl\/worksheets\/[^/]+\.xml$/.test(name));
  const workbook = files.get('xl/workbook.xml');
  const relationships = files.get('xl/_rels/workbook.xml.rels');
  const counts = new Map<string, number>();
  if (!workbook || !relationships) return counts;
  for (const [path, name] of sheetPaths(workbook, relationships)) {
    const sheet = files.get(path);
    if (sheet === undefined) continue;
    let rows = 0;
    for (const row of sheet.matchAll(/<row\b[^>]*?(?:\/>|>([\s\S]*?)<\/row>)/g)) if (row[1] && /<(?:v|t)\b[^>]*>[^<]/.test(row[1])) rows += 1;
    counts.set(name, rows);
  }
  return counts;
}
