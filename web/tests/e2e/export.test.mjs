// Document export in the real window, on the page's test harness: a client's
// debt saved as PDF through the real save dialog and opened, and an inventory
// CSV report fetched from the fake back office into the file the user picked.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { openExportHarness } from './support/export-harness.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';

const run = promisify(execFile);
const enabled = (testId) => By.css(`[data-testid="${testId}"]:not([disabled])`);

describe('document export in the window', () => {
  let office;
  let desktop;
  let quor;
  let scratch;
  let user;
  let harness;

  const driver = () => quor.driver;
  // A toast of the last export may still lie over the next button: the click waits for it to go.
  const click = (testId) => clickWhenReady(driver(), enabled(testId), 15000);

  before(async () => {
    harness = await openExportHarness({ scratchPrefix: 'quor-export-' });
    ({ office, desktop, quor, scratch, user } = harness);
  });
  after(() => harness?.close());

  it("saves the client's debt as a PDF where the user chose and opens it", async () => {
    // "#" and blanks in the name must survive the file URL handed to the opener.
    const target = path.join(scratch, 'deuda de Ana #1.pdf');
    await click('client-debt-pdf');
    await answerSaveDialog('^Guardar$', target);
    await driver().wait(until.elementLocated(toastWith('PDF descargado')), 60000);

    assert.equal(readFileSync(target).subarray(0, 5).toString('latin1'), '%PDF-');
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Cliente: Ana Pérez/);
    // 12.500,50 and 2.000 of open orders plus 1.000 of initial debt.
    assert.match(text, /Deuda \(inicial \+ ordenes\) : \$ 15\.500,50/);
    assert.match(text, /ord-1002 +10\/12\/2026 15:30hs +\$ 12\.500,50/);
    assert.deepEqual(await waitFor(() => desktop.openedPaths().length > 0 && desktop.openedPaths(), 5000, 'the PDF opened'), [target]);
    // The button is usable again once the download settled.
    await driver().wait(until.elementLocated(enabled('client-debt-pdf')), 5000);
  });

  it("saves the back office's inventory report bytes in the chosen file", async () => {
    const target = path.join(scratch, 'inventario.csv');
    await click('inventory-csv');
    await answerSaveDialog('^Guardar CSV$', target);
    await driver().wait(until.elementLocated(toastWith('CSV descargado')), 30000);

    const reports = await fetch(`${office.url}/__test/csv-reports`).then((response) => response.json());
    assert.equal(reports.length, 1);
    const [report] = reports;
    assert.equal(report.path, '/inventory/inventories/csv');
    assert.equal(report.businessId, user.businessId);
    assert.deepEqual(report.body.inventories.map((row) => row.id), ['inv-yerba', 'inv-queso']);
    // Byte for byte: the byte-order mark, the quoted cells and the accents.
    assert.deepEqual(readFileSync(target), Buffer.from(report.csv, 'utf8'));
    assert.match(report.csv, /^\uFEFFid;sku;combinación;/);
    assert.match(report.csv, /inv-queso;"QUE;KG";"Queso ""cremoso""";3;1;0;3;wh-centro\r\n$/);
  });
});
