// A file dropped onto the real window reaches the page with its path, and the
// page can then read it, even from a folder it could not read before. The
// drop is fired through the window's test-only command (--automation): under
// Xvfb there is no other program to drag from.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { waitFor } from './support/page.mjs';
import { callBridge, closeQuor, openQuor } from './support/quor-window.mjs';

describe('dropping a file onto the window', () => {
  let quor;
  // Outside the home and temporary folders the page may read on its own.
  const folder = mkdtempSync('/var/tmp/quor-drop-');
  const dropped = path.join(folder, 'catálogo de precios.csv');

  before(async () => {
    writeFileSync(dropped, 'titulo;precio\nYerba;1500\n');
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
    rmSync(folder, { recursive: true, force: true });
  });

  it('hands the page the path and lets it read the file', async () => {
    const { driver } = quor;
    await driver.get('app://localhost/__e2e/file-drop');
    await driver.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Archivos soltados"]')), 15000);
    const before = await callBridge(driver, 'plugin:fs|read_file', { path: dropped });
    assert.equal(before.ok, false);
    assert.match(before.error, /outside the file-system scope/);

    const reply = await callBridge(driver, 'plugin:automation|drop_files', { paths: [dropped], x: 300, y: 200 });
    assert.equal(reply.ok, true, reply.error);
    const item = await waitFor(async () => (await driver.findElements(By.css('li[data-path]')))[0], 10000, 'the dropped file on the page');
    assert.equal(await item.getAttribute('data-path'), dropped);
    assert.equal(await item.getText(), 'catálogo de precios.csv: 25 bytes');

    const write = await callBridge(driver, 'plugin:fs|write_file', { path: dropped, data: 'AAAA' });
    assert.equal(write.ok, false, 'a dropped file is granted for reading only');
  });
});
