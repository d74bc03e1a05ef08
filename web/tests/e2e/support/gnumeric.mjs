// Workbooks converted by Gnumeric's ssconvert (Debian's gnumeric, scripts/deps.sh):
// it names a CSV's sheet after the file, and calculates every formula and stores
// its result as a spreadsheet program saving the file does.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';

export function ssconvert(from, to) {
  // Its own home, so no settings of the machine's user change how it reads or writes.
  const run = spawnSync('ssconvert', [from, to], { encoding: 'utf8', timeout: 60000, env: { ...process.env, HOME: '/tmp', LANG: 'C.UTF-8' } });
  assert.equal(run.status, 0, run.stderr);
}

/**
 * `from` saved by Gnumeric as a CSV the way a spreadsheet program in Argentina
 * saves one "as shown" (LibreOffice's default): ";" between fields, every
 * number written with its cell's format in es-AR ("#,##0" 1234 is "1.234",
 * "#,##0.00" 1234.5 is "1.234,50"). The es_AR locale is compiled into
 * `scratch` (Debian's locales package holds its source), so the machine's own
 * locales are never changed.
 */
export function ssconvertAsShownInArgentina(from, to, scratch) {
  const locales = path.join(scratch, 'locales');
  if (!existsSync(path.join(locales, 'es_AR.UTF-8'))) {
    mkdirSync(locales, { recursive: true });
    const compile = spawnSync('localedef', ['-i', 'es_AR', '-f', 'UTF-8', path.join(locales, 'es_AR.UTF-8')], { encoding: 'utf8', timeout: 60000 });
    assert.equal(compile.status, 0, compile.stderr);
  }
  const env = { ...process.env, HOME: '/tmp', LOCPATH: locales, LC_ALL: 'es_AR.UTF-8', LANG: 'es_AR.UTF-8' };
  const run = spawnSync('ssconvert', ['-T', 'Gnumeric_stf:stf_assistant', '-O', 'separator=; format=preserve', from, to], { encoding: 'utf8', timeout: 60000, env });
  assert.equal(run.status, 0, run.stderr);
  assert.ok(!run.stderr.includes('Locale not supported'), run.stderr);
}
