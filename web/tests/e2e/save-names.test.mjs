// The save dialogs of the exports propose the file's name: a user who only
// picks the folder saves the inventory report as "inventario-{day}.csv" and
// the client's debt as "Deuda del Cliente.pdf", with their extensions. Dates
// as the shop's calendar says them.

import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { openExportHarness } from './support/export-harness.mjs';
import { clickWhenReady, toastWith } from './support/page.mjs';
import { keepProposedName } from './support/save-dialog.mjs';

const zone = 'America/Argentina/Buenos_Aires';
process.env.TZ = zone;
const pad = (value) => String(value).padStart(2, '0');

describe('the names the export save dialogs propose', () => {
  let harness;
  let quor;
  let scratch;
  const driver = () => quor.driver;
  const click = (testId) => clickWhenReady(driver(), By.css(`[data-testid="${testId}"]:not([disabled])`), 15000);

  before(async () => {
    harness = await openExportHarness({ env: { TZ: zone, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '' }, scratchPrefix: 'quor-save-names-' });
    ({ quor, scratch } = harness);
  });
  after(() => harness?.close());

  it('proposes "inventario-{today}.csv" for the inventory report', async () => {
    const folder = path.join(scratch, 'csv');
    mkdirSync(folder);
    const today = new Date();
    await click('inventory-csv');
    await keepProposedName('^Guardar CSV$', folder);
    await driver().wait(until.elementLocated(toastWith('CSV descargado')), 30000);
    const name = `inventario-${today.getFullYear()}-${pad(today.getMonth() + 1)}-${pad(today.getDate())}.csv`;
    assert.deepEqual(readdirSync(folder), [name]);
  });

  it('proposes the document\'s title for a PDF', async () => {
    const folder = path.join(scratch, 'pdf');
    mkdirSync(folder);
    await click('client-debt-pdf');
    await keepProposedName('^Guardar$', folder);
    await driver().wait(until.elementLocated(toastWith('PDF descargado')), 60000);
    assert.deepEqual(readdirSync(folder), ['Deuda del Cliente.pdf']);
    assert.ok(existsSync(path.join(folder, 'Deuda del Cliente.pdf')));
  });
});
