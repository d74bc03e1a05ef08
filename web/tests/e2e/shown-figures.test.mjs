// e2e-timeout: 900
// The figures the stock and valuation screens show, in the real window,
// against figures worked by hand from the fake back office's demo data; and
// the same screens under answers reshaped on the way (records cut short of
// their figures, nested the wrong way, kept to their id): each row they show
// is a row of the clean screen, figures and all, or it is left out and
// counted on the screen. None turns a figure into $ 0,00.
//
// The demo prices (fake-backoffice/src/pricing-seed.mjs, pricing-rules.mjs):
// the n-th demo variant costs 500 + 150 n, less its 10 % "Bonificación", plus
// 21 % IVA, plus the 40 % margin: base price = cost × 0,9 × 1,21 × 1,4, to the
// cent; the coffee costs 550 (500g) and 1.000 (1kg). Each inventory is valued
// whole at its priority-1 supplier's base price (inventory-seed.mjs):
//
// | Local Centro         | cost  | base price | stock (available)   | value             |
// | Yogur, Frutilla      |   650 |     990,99 | 3                   | 2.972,97          |
// | Leche, Única         |   500 |     762,30 | 30 + 20             | 38.115,00         |
// | Queso cremoso        | 2.750 |   4.192,65 | 7                   | 29.348,55         |
// | Alfajor, Chocolate   | 1.100 |   1.677,06 | 24                  | 40.249,44         |
// | Alfajor, Blanco      | 1.250 |   1.905,75 | 12                  | 22.869,00         |
// | Agua mineral         | 2.000 |   3.049,20 | 30                  | 91.476,00         |
// | Galletitas, Clásicas | 1.700 |   2.591,82 | 18 (15: 3 reserved) | 46.652,76 (38.877,30) |
// | Dulce de leche       | 2.600 |   3.963,96 | 10                  | 39.639,60         |
// | Fideos               | 1.550 |   2.363,13 | 40                  | 94.525,20         |
// | Café, 1kg            | 1.000 |   1.524,60 | 10                  | 15.246,00         |
// | Café, 500g           |   550 |     838,53 | 6                   | 5.031,18          |
// Local Centro in all: 426.125,70, available 418.350,24. The milk's second
// entry, Mayorista Sur's 20, at its own price (480 → 731,81): 14.636,20.
// Local Palermo: alfajor 4 × 1.677,06 + fideos 0 + leche 20 × 762,30 =
// 21.954,24. Depósito Avellaneda: galletitas integrales (1.850 → 2.820,51) × 12
// = 33.846,12, of which 4 are held by the transfer approved to Palermo
// (transfers.mjs): available 8 × 2.820,51 = 22.564,08.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { pointPageAt, signIn } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { figuresCutShort, idsOnly, listsAsRecords, listsOfLists, recordsAsLists } from './support/reshaped-sweep.mjs';
import { repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { openBehindProxy } from './support/screens.mjs';

const shops = [
  ['Local Centro', '$ 418.350,24', '$ 426.125,70'],
  ['Depósito Avellaneda', '$ 22.564,08', '$ 33.846,12'],
  ['Local Palermo', '$ 21.954,24', '$ 21.954,24'],
];

const centroProducts = [
  ['Yogur bebible', '$ 2.972,97', '$ 2.972,97'],
  ['Leche entera 1 L', '$ 38.115,00', '$ 38.115,00'],
  ['Queso cremoso', '$ 29.348,55', '$ 29.348,55'],
  ['Alfajor triple', '$ 63.118,44', '$ 63.118,44'],
  ['Agua mineral 2 L', '$ 91.476,00', '$ 91.476,00'],
  ['Galletitas de agua', '$ 38.877,30', '$ 46.652,76'],
  ['Dulce de leche 400 g', '$ 39.639,60', '$ 39.639,60'],
  ['Fideos tirabuzón 500 g', '$ 94.525,20', '$ 94.525,20'],
  ['Café molido', '$ 20.277,18', '$ 20.277,18'],
];

const centroStock = [
  ['Yogur bebible', 3], ['Leche entera 1 L', 50], ['Queso cremoso', 7], ['Alfajor triple', 36], ['Agua mineral 2 L', 30],
  ['Galletitas de agua', 18], ['Dulce de leche 400 g', 10], ['Fideos tirabuzón 500 g', 40], ['Café molido', 16],
].map(([title, stock]) => [`${title} (Stock global: ${stock})`]);

// Each screen with figures: its address and how its rows read (each row a list of cell texts).
const screens = [
  ['the shops\' valuation', '/inventario/valuacion', '[data-testid^="valuation-wh-"]', 'td:not(:last-child)'],
  ['Local Centro\'s valuation', '/inventario/valuacion/wh-centro', '[data-testid^="valuation-product-"] > button', ':scope > span'],
  ['Local Centro\'s stock', '/inventario/local/wh-centro', '[data-testid^="stock-product-"]', 'button > span.font-medium'],
];

const byTitle = (rows) => [...rows].sort((a, b) => a[0].localeCompare(b[0]));

const readRows = (rows, cells) => `
  const main = document.querySelector('main');
  if (!main || main.querySelector('[aria-busy="true"], [aria-label="spinner-loading"], .animate-pulse, .animate-spin')) return null;
  const crashed = [...document.querySelectorAll('h1')].some((heading) => heading.textContent.trim() === 'Algo salió mal');
  const rows = [...main.querySelectorAll(${JSON.stringify(rows)})].map((row) => [...row.querySelectorAll(${JSON.stringify(cells)})].map((cell) => cell.textContent.replace(/\\s+/g, ' ').trim()).filter(Boolean));
  return { crashed, rows, text: main.innerText };`;

/** The screen's rows once they stop changing (three equal reads in a row). */
async function settledRows(driver, rows, cells) {
  let last;
  let same = 0;
  await waitFor(async () => {
    await new Promise((resolve) => setTimeout(resolve, 250));
    const seen = await driver.executeScript(readRows(rows, cells));
    same = seen && last && JSON.stringify(seen) === JSON.stringify(last) ? same + 1 : 0;
    last = seen;
    return same >= 3 || seen?.crashed;
  }, 30000, 'the screen to settle');
  return last;
}

describe('figures shown as the demo data holds them', () => {
  let opened;
  let proxy;
  let quor;
  const clean = {};
  before(async () => {
    opened = await openBehindProxy();
    ({ proxy, quor } = opened);
    await signIn(quor.driver, proxy.url);
  });
  after(async () => opened?.close());

  it('values each shop, and each product of Local Centro, at the figures worked by hand', async () => {
    const expected = [shops, centroProducts, centroStock];
    for (const [index, [name, route, rows, cells]] of screens.entries()) {
      await pointPageAt(quor.driver, proxy.url, route);
      const seen = await settledRows(quor.driver, rows, cells);
      // The rows in any order: the figures are the point.
      assert.deepEqual(byTitle(seen.rows), byTitle(expected[index]), name);
      clean[route] = seen.rows;
    }
  });

  it('breaks the milk down by supplier on "Ver detalle", each entry at its own price', async () => {
    const { driver } = quor;
    await pointPageAt(driver, proxy.url, '/inventario/valuacion');
    await driver.wait(async () => (await driver.findElements(By.css('[data-testid="valuation-wh-centro"] button, [data-testid="valuation-wh-centro"] a'))).length > 0, 30000);
    await driver.findElement(By.css('[data-testid="valuation-wh-centro"] button, [data-testid="valuation-wh-centro"] a')).click();
    await driver.wait(async () => (await driver.executeScript('return location.pathname')) === '/inventario/valuacion/wh-centro', 30000);
    const milk = By.css('[data-testid="valuation-product-prd-leche"]');
    await driver.wait(async () => (await driver.findElements(milk)).length > 0, 30000);
    await driver.findElement(By.css('[data-testid="valuation-product-prd-leche"] > button')).click();
    // The breakdown's cells, each a text of its own.
    const lines = () => driver.executeScript('return [...arguments[0].querySelectorAll("span")].map((cell) => cell.textContent.trim()).filter(Boolean)', driver.findElement(milk));
    await waitFor(async () => (await lines()).includes('Única'), 10000, 'the milk\'s variant').catch(async (error) => {
      await screenshotWindow(driver, `${repoRoot}/build/shown-figures-milk.png`);
      throw new Error(`${error.message}: ${JSON.stringify(await lines())}`);
    });
    const text = await lines();
    const at = (name) => text.slice(text.indexOf(name), text.indexOf(name) + 3);
    assert.deepEqual(at('Única'), ['Única', '$ 38.115,00', '$ 38.115,00']);
    assert.deepEqual(at('Distribuidora Norte (Mayor prioridad)'), ['Distribuidora Norte (Mayor prioridad)', '$ 22.869,00', '$ 22.869,00']);
    assert.deepEqual(at('Mayorista Sur'), ['Mayorista Sur', '$ 14.636,20', '$ 14.636,20']);
  });

  const reshapings = [
    ['every second record cut short of its figures', figuresCutShort],
    ['records kept to their id', idsOnly],
    ['records sent as lists', recordsAsLists],
    ['lists sent as records', listsAsRecords],
    ['lists of lists', listsOfLists],
  ];

  it('shows, under reshaped answers, only rows of the clean screen and how many it left out, never a figure turned into $ 0,00', async () => {
    assert.equal(Object.keys(clean).length, screens.length, 'the clean screens were read first');
    const { driver } = quor;
    const wrong = [];
    let leftOut = 0;
    for (const [shape, reshape] of reshapings) {
      for (const [name, route, rows, cells] of screens) {
        proxy.rewrite((body, call) => (call.path.includes('/auth/') ? body : reshape(body)));
        await pointPageAt(driver, proxy.url, route);
        const seen = await settledRows(driver, rows, cells).catch(() => null);
        if (reshape === figuresCutShort && route.endsWith('/wh-centro')) await screenshotWindow(driver, `${repoRoot}/build/shown-figures-left-out-${route.split('/')[2]}.png`);
        proxy.rewrite(undefined);
        const strange = (seen?.rows ?? []).filter((row) => !clean[route].some((kept) => JSON.stringify(kept) === JSON.stringify(row)));
        // The rows left out are counted on the screen: "No se muestran 3 productos: …".
        const missing = clean[route].length - (seen?.rows.length ?? 0);
        const said = Number(/No se muestran? (\d+) /.exec(seen?.text ?? '')?.[1] ?? 0);
        if (!seen || seen.crashed || strange.length || /\$ 0,00/.test(seen.text) || said !== missing) wrong.push({ shape, name, crashed: seen?.crashed, strange, missing, said });
        leftOut += missing;
      }
    }
    assert.deepEqual(wrong, []);
    assert.ok(leftOut > 0, 'some reshaped rows were left out');
  });
});
