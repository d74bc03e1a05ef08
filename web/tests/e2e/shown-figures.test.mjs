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
//
// The debtors (clients-seed.mjs, sales-orders.mjs): what is left to pay on
// each order not cancelled, beside the initial debts' remaining amounts.
// Ana Pérez: ord-2001 has yogur 10 × (125 less its 20 % plan) = 1.000, fideos
// 2 × 250 = 500 and 25 g of cheese at 10.000 the kilo = 250; the list's 10 %
// off the unplanned 750 (75) and 5 % off the rest (1.675 → 83,75) leave
// 1.591,25, unpaid; ord-2007, agua 400 + the booking's 4.000, paid 1.400:
// 3.000; initial debt 99,25: in all 4.690,50. Club Social Villa Crespo:
// ord-2008, fideos 5 × 500 = 2.500 unpaid (ord-2005 paid whole), initial debt
// 25.000 of which 10.000 collected: 15.000; in all 17.500,00. Lucía's orders
// are paid, Jorge's is cancelled. Total deuda: 22.190,50.
//
// Local Centro's open desk (cash-desks.mjs), opened with 10.000: retail in,
// orders 1.500 + 2.000 cash and 800 debit, a collection of 500 cash = 4.800;
// wholesale in, an order of 3.000 by transfer; an order adjustment of 50 and
// a cancelled expense of 100, both in cash. Out: the cleaning 450, a retail
// collection cancelled 300 and a refund of 200, all cash; no wholesale
// cancellation and no supplier payment (their totals are 0 on the clean
// screen, and stay the only $ 0,00 it shows).
//
// The purchases (purchases-seed.mjs), invoice numbers from 0001-00001217 up
// by 17 in the seed's order, each total as seeded, what is left to pay the
// total itself but for the paid and the cancelled one (0) and Distribuidora
// Norte's first, of which 1.499,50 was paid: 3.000 − 1.499,50 = 1.500,50.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { pointPageAt, signIn } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { reshapings, settledRead, zeros } from './support/shown-figures.mjs';
import { figuresCutShort, idsOnly } from './support/reshaped-sweep.mjs';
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

const debtors = [
  ['Club Social Villa Crespo', '$ 15.000,00', '$ 2.500,00', '$ 17.500,00'],
  ['Ana Pérez', '$ 99,25', '$ 4.591,25', '$ 4.690,50'],
];

// Each purchase: invoice number, total, left to pay, status (the day and the supplier, no figures, are other tests').
const purchases = [
  ['0001-00001217', '$ 45.000,00', '$ 45.000,00', 'Recibida'],
  ['0001-00001234', '$ 120.000,00', '$ 120.000,00', 'Recibida'],
  ['0001-00001251', '$ 30.500,50', '$ 30.500,50', 'Pendiente'],
  ['0001-00001268', '$ 8.000,00', '$ 0,00', 'Paga'],
  ['0001-00001285', '$ 3.000,00', '$ 1.500,50', 'Recibida'],
  ['0001-00001302', '$ 200,25', '$ 200,25', 'Recibida'],
  ['0001-00001319', '$ 950,00', '$ 0,00', 'Cancelada'],
];

// Each group of the desk: its title, total, and each card's title and rows.
const centroDesk = [
  ['Minorista', 'Total: $ 4.800,00', 'Cobros', 'Efectivo', '$ 500,00', 'Ordenes', 'Efectivo', '$ 3.500,00', 'Tarjeta de débito', '$ 800,00'],
  ['Mayorista', 'Total: $ 3.000,00', 'Cobros', 'No hay cobros registrados...', 'Ordenes', 'Transferencia', '$ 3.000,00'],
  ['Ajuste de orden', 'Total: $ 50,00', 'Efectivo', '$ 50,00'],
  ['Cancelación de gastos', 'Total: $ 100,00', 'Efectivo', '$ 100,00'],
  ['Apertura de caja', '$ 10.000,00'],
  ['Gastos', 'Total: $ 450,00', 'Efectivo', '$ 450,00'],
  ['Cancelación cobranzas minorista', 'Total: - $ 300,00', 'Cobranzas', 'Efectivo', '- $ 300,00'],
  ['Cancelación cobranzas mayorista', 'Total: $ 0,00', 'Cobranzas', 'No hay cobros registrados...'],
  ['Devoluciones', 'Total: - $ 200,00', 'Efectivo', '- $ 200,00'],
  ['Pago a proveedores', 'Total: $ 0,00', 'No hay pagos a proveedores registrados...'],
];

// How a screen says what it left out, given the rows it lacks against the clean screen:
// the valuations and the stock count the very rows; the debtors count the clients whose
// debt came incomplete, who may or may not owe; the desk's groups are sums of movements,
// so a group missing or changed must come with the notice.
const countsRows = (seen, missing) => seen.said === missing;
const countsClients = (seen, missing) => seen.said >= missing;
const saysSumsLack = (seen, missing, strange) => (missing === 0 && strange === 0) || seen.notice;

// Each screen with figures: its address, how its rows read (each row a list of cell texts), the rows worked by hand, and how it counts what it left out.
const screens = [
  ['the shops\' valuation', '/inventario/valuacion', '[data-testid^="valuation-wh-"]', 'td:not(:last-child)', shops, countsRows],
  ['Local Centro\'s valuation', '/inventario/valuacion/wh-centro', '[data-testid^="valuation-product-"] > button', ':scope > span', centroProducts, countsRows],
  ['Local Centro\'s stock', '/inventario/local/wh-centro', '[data-testid^="stock-product-"]', 'button > span.font-medium', centroStock, countsRows],
  ['the debtors', '/clientes/deudores', 'li button[aria-expanded]', ':scope > span', debtors, countsClients],
  ['the purchases', '/compras', 'li[data-testid^="purchase-"] > div:first-child', ':scope > span:not(.text-xs):not(:nth-child(4)):not(:nth-child(6))', purchases, countsRows],
  ['Local Centro\'s desk', '/caja/local/wh-centro', '[data-testid^="desk-group-"], [data-testid="desk-opening"]', ':scope > header > *, h4, td, :scope > span', centroDesk, saysSumsLack],
];

const byTitle = (rows) => [...rows].sort((a, b) => a[0].localeCompare(b[0]));

const readRows = (rows, cells) => `
  const main = document.querySelector('main');
  if (!main || main.querySelector('[aria-busy="true"], [aria-label="spinner-loading"], .animate-pulse, .animate-spin')) return null;
  const crashed = [...document.querySelectorAll('h1')].some((heading) => heading.textContent.trim() === 'Algo salió mal');
  const rows = [...main.querySelectorAll(${JSON.stringify(rows)})].map((row) => [...row.querySelectorAll(${JSON.stringify(cells)})].map((cell) => cell.textContent.replace(/\\s+/g, ' ').trim()).filter(Boolean));
  const said = Number(/No se muestran? (\\d+) /.exec(main.innerText)?.[1] ?? 0);
  return { crashed, rows, text: main.innerText, said, notice: Boolean(main.querySelector('[data-testid="left-out"]')) };`;

/** The screen's rows once they stop changing. */
const settledRows = (driver, rows, cells) => settledRead(driver, readRows(rows, cells));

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

  it('values each shop and product of Local Centro, each debtor\'s debt, each purchase and the desk\'s groups at the figures worked by hand', async () => {
    for (const [name, route, rows, cells, expected] of screens) {
      await pointPageAt(quor.driver, proxy.url, route);
      const seen = await settledRows(quor.driver, rows, cells);
      // The rows in any order: the figures are the point.
      assert.deepEqual(byTitle(seen.rows), byTitle(expected), name);
      clean[route] = seen;
    }
    assert.match(clean['/clientes/deudores'].text, /Total deuda: \$ 22\.190,50/);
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

  it('shows, under reshaped answers, only rows of the clean screen and how many it left out, never a figure turned into $ 0,00', async () => {
    assert.equal(Object.keys(clean).length, screens.length, 'the clean screens were read first');
    const { driver } = quor;
    const wrong = [];
    let leftOut = 0;
    for (const [shape, reshape] of reshapings) {
      for (const [name, route, rows, cells, , counted] of screens) {
        proxy.rewrite((body, call) => (call.path.includes('/auth/') ? body : reshape(body)));
        await pointPageAt(driver, proxy.url, route);
        const seen = await settledRows(driver, rows, cells).catch(() => null);
        if (reshape === figuresCutShort && route.endsWith('/wh-centro')) await screenshotWindow(driver, `${repoRoot}/build/shown-figures-left-out-${route.split('/')[2]}.png`);
        // How each screen says what it left out, to look at.
        if (reshape === idsOnly) await screenshotWindow(driver, `${repoRoot}/build/shown-figures-ids-only${route.replaceAll('/', '-')}.png`);
        proxy.rewrite(undefined);
        const strange = (seen?.rows ?? []).filter((row) => !clean[route].rows.some((kept) => JSON.stringify(kept) === JSON.stringify(row)));
        // The rows left out are counted on the screen: "No se muestran 3 productos: …".
        const missing = clean[route].rows.length - (seen?.rows.length ?? 0);
        const fails = !seen || seen.crashed || zeros(seen.text) > zeros(clean[route].text) || !counted(seen, missing, strange.length) || (strange.length && counted !== saysSumsLack);
        if (fails) wrong.push({ shape, name, crashed: seen?.crashed, strange, missing, said: seen?.said, notice: seen?.notice });
        leftOut += missing;
      }
    }
    assert.deepEqual(wrong, []);
    assert.ok(leftOut > 0, 'some reshaped rows were left out');
  });
});
