// Workbooks written and read by openpyxl, another program than ours, through
// Debian's own interpreter (python3-openpyxl is installed for it, scripts/deps.sh).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';

const script = path.join(import.meta.dirname, 'openpyxl-sheets.py');

/** `write` takes the sheets [{name, rows}]; `read` answers what the script prints. */
export function openpyxl(command, file, sheets) {
  const run = spawnSync('/usr/bin/python3', [script, command, file], { input: sheets ? JSON.stringify(sheets) : undefined, encoding: 'utf8', timeout: 30000 });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}
