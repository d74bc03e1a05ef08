// Workbooks converted by Gnumeric's ssconvert (Debian's gnumeric, scripts/deps.sh):
// it names a CSV's sheet after the file, and calculates every formula and stores
// its result as a spreadsheet program saving the file does.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

export function ssconvert(from, to) {
  // Its own home, so no settings of the machine's user change how it reads or writes.
  const run = spawnSync('ssconvert', [from, to], { encoding: 'utf8', timeout: 60000, env: { ...process.env, HOME: '/tmp', LANG: 'C.UTF-8' } });
  assert.equal(run.status, 0, run.stderr);
}
