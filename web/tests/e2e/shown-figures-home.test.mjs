// The home screen's figures in the real window against figures worked by hand
// from the fake back office's demo data at test time: the demo's report views
// are seeded for the month the fake starts in, so the figures are worked out
// for the month of the same clock, in Buenos Aires, as the window reads it.
// And the same screen under reshaped answers: each figure it shows is the
// clean one or says it has none ("-"), never $ 0,00 in place of a figure.
//
// By hand, for the current month M and the one before it (December for
// January): "Ventas Mensuales" is the month's row of the sales view plus the
// total of every order of M not cancelled; its change is against M − 1 of the
// sales by month (again with the orders of that month), in percent with one
// decimal. "Margen Neto" is the margin view's row of M plus, for each order
// of M, its lines' prices less their costs. "Gastos", "Kg Vendidos", "Cobros"
// and "Pago a proveedores" are their views' rows of M. The best products are
// the summary rows of M with the most units and the most margin. Low stock:
// the active inventories of the business with at least one available, by
// what is available less the minimum, the first ten. The client debts are
// those of shown-figures.test.mjs.

import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { pointPageAt, signIn } from './support/fake-backoffice.mjs';
import { clickWhenReady } from './support/page.mjs';
import { repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { openBehindProxy } from './support/screens.mjs';
import { figuresCutShort } from './support/reshaped-sweep.mjs';
import { reshapings, settledRead, zeros } from './support/shown-figures.mjs';

const { createDemoData } = await import(pathToFileURL(path.join(repoRoot, 'fake-backoffice/src/demo-data.mjs')).href);

const business = 'biz-almacen';

/** The year and month (1..12) of `at` in Buenos Aires. */
function monthInArgentina(at = new Date()) {
  const parts = Object.fromEntries(new Intl.DateTimeFormat('en-US', { timeZone: 'America/Argentina/Buenos_Aires', year: 'numeric', month: 'numeric' }).formatToParts(at).map((part) => [part.type, part.value]));
  return { year: Number(parts.year), month: Number(parts.month) };
}

const decimals = (digits) => new Intl.NumberFormat('es-AR', { minimumFractionDigits: digits, maximumFractionDigits: digits, useGrouping: 'always' });
const pesos = (value) => `$ ${decimals(2).format(value)}`;
const number = (value) => Number(value ?? 0);

/** Every figure of the home screen, worked from the demo data for `month` of `year`; `lowStockRows` of the low stock. */
function workedByHand(tables, { year, month }, lowStockRows = 10) {
  const previous = month === 1 ? 12 : month - 1;
  const own = (table) => tables[table].filter((row) => row.businessId === business);
  const rowOf = (table, field, wanted = month) => number(own(table).find((row) => row.month === wanted)?.[field]);
  const ordersOf = (wanted) =>
    own('orders_orders').filter((order) => {
      const at = monthInArgentina(new Date(order.createdAt));
      return order.status !== 'cancelled' && at.year === year && at.month === wanted;
    });
  const sold = (wanted) => ordersOf(wanted).reduce((sum, order) => sum + number(order.total), 0);
  const earned = (wanted) =>
    ordersOf(wanted).reduce((sum, order) => sum + (order.order_items ?? []).reduce((lines, line) => lines + number(line.finalPrice) - number(line.baseCost) * number(line.quantity), 0), 0);
  const change = (now, before) => `${decimals(1).format(before === 0 ? 0 : Math.round(((now - before) / Math.abs(before)) * 1000) / 10)}% respecto al mes anterior`;

  const sales = rowOf('orders_view_total_sells_month', 'total_current_month') + sold(month);
  const salesBefore = rowOf('orders_view_total_by_month', 'total', previous) + sold(previous);
  const margin = rowOf('orders_view_monthly_net_margin', 'monthly_net_margin') + earned(month);
  const marginBefore = rowOf('orders_view_monthly_net_margin', 'monthly_net_margin', previous) + earned(previous);
  const expenses = rowOf('treasury_view_total_expenses_month', 'total_mes_actual');
  const label = (combination) => (!combination || combination === 'NONE' ? 'Única' : combination);
  const items = own('orders_view_order_item_monthly_summary').filter((row) => row.month === month);
  const best = (field) => {
    const row = items.reduce((top, item) => (number(item[field]) > number(top[field]) ? item : top));
    return [[row.title, label(row.combinationString), String(row.total_quantity), pesos(number(row.total_margin))]];
  };
  const product = (id) => tables.catalog_products.find((row) => row.id === id);
  const shop = (id) => tables.inventory_warehouses.find((row) => row.id === id).name;
  const lowStock = own('inventory_inventories')
    .filter((row) => row.isActive && number(row.availableStock) >= 1 && !product(row.productId).deleted)
    .map((row) => ({ row, difference: number(row.availableStock) - number(row.minStockValue) }))
    .sort((a, b) => a.difference - b.difference)
    .slice(0, lowStockRows)
    .map(({ row, difference }) => [`${product(row.productId).title} · ${label(row.combinationString)}`, shop(row.warehouseId), String(row.availableStock), String(row.minStockValue), String(difference)]);

  return {
    cards: [
      ['Ventas Mensuales', pesos(sales), change(sales, salesBefore)],
      ['Margen Neto', pesos(margin), change(margin, marginBefore)],
      ['Gastos', pesos(expenses), 'Total del mes actual'],
      ['Kg Vendidos', `${decimals(2).format(rowOf('orders_view_total_kg', 'total_kg'))} kg`, 'Total del mes actual'],
    ],
    'Producto más vendido': best('total_quantity'),
    'Producto más rentable': best('total_margin'),
    'Resumen Financiero': [
      ['Ventas', pesos(sales)],
      ['Gastos', pesos(expenses)],
      ['Ganacia', pesos(margin)],
      ['Cobros', pesos(rowOf('collections_view_total_deposits_month', 'total_current_month'))],
      ['Pago a proveedores', pesos(rowOf('disbursements_view_total_disbursement_month', 'total_current_month'))],
    ],
    'Productos con stock bajo': lowStock,
    'Clientes con mayor deuda': [
      ['Club Social Villa Crespo', '$ 15.000,00', '$ 2.500,00', '$ 17.500,00'],
      ['Ana Pérez', '$ 99,25', '$ 4.591,25', '$ 4.690,50'],
    ],
    debtTotal: 'Total: $ 22.190,50',
  };
}

// The tabs of the home screen and the panels each one shows.
const tabs = [
  ['Resumen', ['Producto más vendido', 'Producto más rentable', 'Resumen Financiero']],
  ['Inventario', ['Productos con stock bajo']],
  ['Deudas de clientes', ['Clientes con mayor deuda']],
];

// The cards, and each named panel's rows as the texts of their cells (a
// client's cell: the name, without the avatar's letter and the e-mail).
const readHome = (panels) => `
  const main = document.querySelector('main');
  const crashed = [...document.querySelectorAll('h1')].some((heading) => heading.textContent.trim() === 'Algo salió mal');
  if (crashed) return { crashed };
  if (!main || main.querySelector('[aria-busy="true"], [aria-label="spinner-loading"], .animate-pulse, .animate-spin')) return null;
  const lines = (element) => element.innerText.split('\\n').map((line) => line.replace(/\\s+/g, ' ').trim()).filter(Boolean);
  const seen = { cards: [...main.querySelectorAll('[data-testid="figure-cards"] > div')].map(lines), text: main.innerText, said: Number(/No se muestran? (\\d+) /.exec(main.innerText)?.[1] ?? 0) };
  for (const section of main.querySelectorAll('section')) {
    const title = section.querySelector('h2')?.textContent.trim();
    if (!${JSON.stringify(panels)}.includes(title)) continue;
    seen[title] = [...section.querySelectorAll('tbody tr, dl > div')].map((row) => [...row.querySelectorAll('td, dt, dd')].map((cell) => (cell.querySelector('.font-medium') ? lines(cell.querySelector('.font-medium')) : lines(cell))[0] ?? ''));
    const total = [...section.querySelectorAll('*')].filter((element) => element.children.length === 0).map((element) => element.textContent.trim()).find((text) => /^Total: /.test(text));
    if (total) seen.debtTotal = total;
  }
  return seen;`;

/** The home screen's cards and every tab's panels, each tab opened in turn. */
async function readHomeScreen(driver, proxyUrl) {
  await pointPageAt(driver, proxyUrl, '/');
  const seen = {};
  for (const [tab, panels] of tabs) {
    await clickWhenReady(driver, By.xpath(`//main//button[@role="tab" and normalize-space(.)=${JSON.stringify(tab)}]`));
    const read = await settledRead(driver, readHome(panels));
    if (read.crashed) return read;
    Object.assign(seen, read, { text: `${seen.text ?? ''}\n${read.text}`, said: (seen.said ?? 0) + read.said });
  }
  return seen;
}

describe('the home screen\'s figures as the demo data holds them', () => {
  let opened;
  let proxy;
  let quor;
  let clean;
  let startedIn;
  // Every inventory low stock may list: with some left out, others move up into the first ten.
  let everyLowStock;
  before(async () => {
    startedIn = monthInArgentina();
    opened = await openBehindProxy();
    ({ proxy, quor } = opened);
    await signIn(quor.driver, proxy.url);
    // Amounts start hidden without a stored choice.
    await quor.driver.executeScript('localStorage.setItem("showData", "true")');
  });
  after(async () => opened?.close());

  it('shows the month\'s cards, best products, financial summary, low stock and debts at the figures worked by hand', async (t) => {
    clean = await readHomeScreen(quor.driver, proxy.url);
    const now = monthInArgentina();
    // The fake seeded its month when it started: a run across a month's end has two months and tells nothing.
    if (now.month !== startedIn.month) return t.skip('the month changed during the run');
    await screenshotWindow(quor.driver, `${repoRoot}/build/shown-figures-home.png`);
    const expected = workedByHand(createDemoData().tables, now);
    everyLowStock = workedByHand(createDemoData().tables, now, Infinity)['Productos con stock bajo'];
    assert.ok(!clean.crashed, 'the home screen crashed');
    const { text, said, ...figures } = clean;
    // Low stock ties in order either way: compared by difference, then by name.
    const byDifference = (rows) => [...rows].sort((a, b) => Number(a[4]) - Number(b[4]) || a[0].localeCompare(b[0]));
    assert.deepEqual(
      { ...figures, 'Productos con stock bajo': byDifference(figures['Productos con stock bajo'] ?? []) },
      { ...expected, 'Productos con stock bajo': byDifference(expected['Productos con stock bajo']) },
    );
    assert.equal(said, 0);
    assert.equal(zeros(text), 0, 'the demo month has no $ 0,00');
  });

  it('shows, under reshaped answers, each figure as on the clean screen or as none, never as $ 0,00', async () => {
    assert.ok(clean && !clean.crashed, 'the clean screen was read first');
    const { driver } = quor;
    const wrong = [];
    // A figure may be the clean one, or say it has none.
    const none = new Set(['-', '- kg', '', '-% respecto al mes anterior']);
    const stray = (rows, kept) => (rows ?? []).filter((row) => !(kept ?? []).some((cleanRow) => JSON.stringify(cleanRow) === JSON.stringify(row)));
    for (const [shape, reshape] of reshapings) {
      proxy.rewrite((body, call) => (call.path.includes('/auth/') ? body : reshape(body)));
      const seen = await readHomeScreen(driver, proxy.url).catch((error) => ({ failed: error.message }));
      if (reshape === figuresCutShort && !seen.failed) {
        // How low stock says what it left out, to look at.
        await clickWhenReady(driver, By.xpath('//main//button[@role="tab" and normalize-space(.)="Inventario"]'));
        await screenshotWindow(driver, `${repoRoot}/build/shown-figures-home-left-out.png`);
      }
      proxy.rewrite(undefined);
      if (seen.failed || seen.crashed) {
        wrong.push({ shape, failed: seen.failed, crashed: seen.crashed });
        continue;
      }
      const cards = seen.cards.filter((card, index) => card.some((line, at) => line !== clean.cards[index]?.[at] && !none.has(line)));
      // Each list's rows are rows of the clean list; the missing ones are counted on the screen.
      const reference = (name) => (name === 'Productos con stock bajo' && everyLowStock) || clean[name];
      const panels = tabs.flatMap(([, names]) => names).map((name) => [name, stray(seen[name], reference(name)).filter((row) => !row.slice(1).every((cell) => none.has(cell)))]).filter(([, rows]) => rows.length);
      const addedZeros = zeros(seen.text) > zeros(clean.text);
      // The debts' total is of the clients shown: another one comes with the count of those left out.
      const total = seen.debtTotal === clean.debtTotal || seen.debtTotal === 'Total: -' || seen.said > 0 ? undefined : seen.debtTotal;
      if (cards.length || panels.length || addedZeros || total) {
        await screenshotWindow(driver, `${repoRoot}/build/shown-figures-home-${reshape.name}.png`);
        wrong.push({ shape, cards, panels: Object.fromEntries(panels), total, zeros: seen.text.split('\n').filter((line) => zeros(line)) });
      }
    }
    // The whole account, which the assertion's diff would cut short.
    if (wrong.length) console.log(JSON.stringify(wrong, null, 1));
    assert.deepEqual(wrong, []);
  });
});
