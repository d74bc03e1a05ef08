// The bulk upload's memory (run by `make bench` through scripts/bench.sh,
// under Xvfb with the end-to-end tests' software rendering): a products file
// of N rows (QUOR_BENCH_BULK_SIZES, default 2,000 and 5,000, the second over
// the upload's limit of 2,000) dropped onto the upload step of a fresh window,
// QUOR_BENCH_BULK_RUNS times each (3). For each run, the web process's
// resident memory (VmRSS):
//  - before the file, on the upload step at rest;
//  - its peak from the drop until the review shows (or the file is refused),
//    the review has been scrolled to its end and back, and its five rows
//    without a brand have been mended in their cards, sampled every 100 ms;
//  - QUOR_BENCH_BULK_LATER_S (60) seconds after the review is left ("Volver").
// It prints min / median / max of each, and their goals: a peak under 400 MB
// for 2,000 rows, and back within 30 MB of the level before the file.

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pointPageAt, startFakeBackOffice } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { processName, quorPid, tree } from '../../web/tests/e2e/support/processes.mjs';
import { callBridge, repoRoot, screenshotWindow } from '../../web/tests/e2e/support/quor-window.mjs';
import { clearConsoleForRest, openSignedIn } from './screen-visits.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const ExcelJS = require('exceljs');
const { By, until } = require('selenium-webdriver');

const sizes = (process.env.QUOR_BENCH_BULK_SIZES ?? '2000,5000').split(',').map(Number);
const runs = Number(process.env.QUOR_BENCH_BULK_RUNS ?? 3);
const laterSeconds = Number(process.env.QUOR_BENCH_BULK_LATER_S ?? 60);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const route = '/inventario/productos/carga-masiva';

const rssMb = (pid) => {
  try {
    return Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0) / 1024;
  } catch {
    return NaN;
  }
};

// The demo catalogue's brands, by turns: the assistant refuses more than 1,500 products of one brand.
const brands = ['Arcor', 'Bagley', 'Molinos', 'La Serenísima'];

/** A products sheet as a shop fills the template: every column, distinct titles, the demo catalogue's brands, category and supplier. */
async function productsFile(folder, rows) {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet('Productos');
  sheet.addRow(['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Descripción Corta', 'Descripción Larga', 'Peso (kg)', 'Ancho (cm)', 'Alto (cm)', 'Profundidad (cm)']);
  for (let row = 1; row <= rows; row++)
    // Every 400th row without its brand: the review holds the file until the user writes them in.
    sheet.addRow([`Golosina surtida ${row}`, row % 400 === 1 ? '' : brands[row % brands.length], 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', `Bolsa de ${row} g`, `Golosina surtida número ${row}, bolsa para kiosco`, 0.25, 10, 20, 5]);
  const file = path.join(folder, `golosinas-${rows}.xlsx`);
  await workbook.xlsx.writeFile(file);
  return file;
}

const shown = By.xpath('//h1[normalize-space(.)="Listo para importar" or normalize-space(.)="Hay errores que corregir" or normalize-space(.)="Completá los datos pendientes"] | //*[normalize-space(.)="Archivo demasiado grande"]');

// The review drawn from its top to its end and back, as a user looks it over.
const scrollThrough = `
  const done = arguments[arguments.length - 1];
  const block = [...document.querySelectorAll('main, main *')].find((node) => /(auto|scroll)/.test(getComputedStyle(node).overflowY) && node.scrollHeight > node.clientHeight + 1) ?? document.scrollingElement;
  let step = 0;
  const next = () => {
    step += 1;
    block.scrollTop = step <= 20 ? (block.scrollHeight * step) / 20 : (block.scrollHeight * (40 - step)) / 20;
    if (step < 40) requestAnimationFrame(() => setTimeout(next, 30));
    else done();
  };
  next();`;

/** The rows without a brand, mended in their cards as a user does: "Con problemas", each card opened, its brand typed. */
async function mendRows(driver) {
  const problems = await driver.findElements(By.xpath('//button[starts-with(normalize-space(.), "Con problemas")]'));
  if (problems.length === 0) return;
  await problems[0].click();
  for (;;) {
    const cards = await driver.findElements(By.css('article[data-row]'));
    if (cards.length === 0) break;
    const unfold = await cards[0].findElements(By.css('button[aria-expanded="false"]'));
    if (unfold.length) await unfold[0].click();
    const brand = await driver.wait(until.elementLocated(By.css('article[data-row] input[placeholder="Ej: Marca"]')), 10_000);
    // The whole word at once, as a paste: the card leaves "Con problemas" at its first letter.
    await driver.executeScript(
      "const input = arguments[0]; Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, 'Arcor'); input.dispatchEvent(new Event('input', { bubbles: true }));",
      brand,
    );
    // The mended card leaves "Con problemas".
    await driver.wait(until.stalenessOf(cards[0]), 10_000);
  }
  await driver.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Listo para importar" or normalize-space(.)="Completá los datos pendientes"]')), 30_000);
}

async function measureRun(office, file) {
  const quor = await openSignedIn(office.url);
  const { driver } = quor;
  try {
    await driver.executeScript('Object.keys(localStorage).filter((key) => key.startsWith("bulk-upload-storage")).forEach((key) => localStorage.removeItem(key))');
    await pointPageAt(driver, office.url, route);
    await driver.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Importar catálogo"]')), 30_000);
    const web = tree(quorPid(quor.driverPid)).find((pid) => processName(pid).startsWith('WebKitWebProc'));
    await sleep(3000);
    await clearConsoleForRest(driver);
    const before = rssMb(web);
    let peak = before;
    const timer = setInterval(() => (peak = Math.max(peak, rssMb(web))), 100);
    let refused = false;
    try {
      const reply = await callBridge(driver, 'plugin:automation|drop_files', { paths: [file], x: 600, y: 400 });
      if (!reply.ok) throw new Error(reply.error);
      const found = await driver.wait(until.elementLocated(shown), 300_000).catch(async (error) => {
        await screenshotWindow(driver, path.join(repoRoot, 'build/bulk-upload-bench-stuck.png'));
        throw error;
      });
      refused = (await found.getText()).trim() === 'Archivo demasiado grande';
      if (!refused) {
        await driver.executeAsyncScript(scrollThrough);
        await mendRows(driver);
      }
      await sleep(2000);
    } finally {
      clearInterval(timer);
    }
    if (!refused) await driver.findElement(By.xpath('//button[normalize-space(.)="Volver"]')).click();
    await sleep(laterSeconds * 1000);
    await clearConsoleForRest(driver);
    await sleep(1000);
    return { before, peak, later: rssMb(web), refused };
  } finally {
    await quor.close();
  }
}

const spread = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `${sorted[0].toFixed(0)} / ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} / ${sorted.at(-1).toFixed(0)}`;
};

const folder = mkdtempSync(path.join(os.tmpdir(), 'quor-bulk-bench-'));
const office = await startFakeBackOffice();
try {
  console.log('\nBulk upload: the web process (VmRSS, MB), min / median / max');
  console.log('| rows | runs | before the file | peak | a minute after leaving the review | after - before | goal |');
  console.log('|---|---|---|---|---|---|---|');
  for (const size of sizes) {
    const file = await productsFile(folder, size);
    const results = [];
    for (let run = 0; run < runs; run++) results.push(await measureRun(office, file));
    const refused = results.filter((result) => result.refused).length;
    const goal = size <= 2000 ? 'peak < 400, after - before < 30' : 'refused; after - before < 30';
    console.log(
      `| ${size.toLocaleString('en')}${refused ? ` (refused ${refused}/${runs})` : ''} | ${runs} | ${spread(results.map((r) => r.before))} | ${spread(results.map((r) => r.peak))} | ${spread(results.map((r) => r.later))} | ${spread(results.map((r) => r.later - r.before))} | ${goal} |`,
    );
  }
} finally {
  await office.close();
  rmSync(folder, { recursive: true, force: true });
}
