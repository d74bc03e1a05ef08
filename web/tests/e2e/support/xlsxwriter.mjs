// Workbooks written by xlsxwriter, the writer pandas uses, through Debian's own
// interpreter (python3-xlsxwriter is installed for it, scripts/deps.sh).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';

const script = path.join(import.meta.dirname, 'xlsxwriter-sheets.py');

/** Writes the sheets [{name, rows}] to `file`; see the script for formulas, dates and formats. */
export function xlsxwriter(file, sheets) {
  const run = spawnSync('/usr/bin/python3', [script, file], { input: JSON.stringify(sheets), encoding: 'utf8', timeout: 30000 });
  assert.equal(run.status, 0, run.stderr);
}
