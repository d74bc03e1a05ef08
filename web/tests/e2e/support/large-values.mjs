// Figures and texts of any size over every route, in the real window at
// 1200 x 800, read through a proxy that reshapes the back office's answers:
// every figure beyond what a shop can have (1e308, and a tiny -1e-300), and
// the names of the first records 100,000 characters long with no space to
// break at. No screen may show e-notation ("1e+308", "-1e-300", "Infinity"),
// fall to the error screen, or draw a card past the window's right edge.
// Paging figures (page, limit, total, count) keep theirs: a screen asks for
// its pages by them. QUOR_LARGE_ROUTES (a regular expression) narrows the routes.
// One file per shape (large-values-*.test.mjs), so that each runs in a shard of its own.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { repoRoot, screenshotWindow } from './quor-window.mjs';
import { keptText, reshapingWindow, settledScreen, visitReshaped } from './reshaped-sweep.mjs';
import { around, cardsPastTheEdge, eNotation } from './screen-checks.mjs';
import { screenedRoutes } from './routes.mjs';

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const pagingKey = /^(page|pages|limit|offset|total|totalPages|totalCount|count|perPage|pageSize|size|skip|take|version)$/i;

/** Every figure (but ids and paging) beyond a shop's: 1e308 and -1e-300 by turns. */
export function hugeFigures(value, key, turn = { next: 0 }) {
  if (Array.isArray(value)) return value.map((entry) => hugeFigures(entry, key, turn));
  if (isRecord(value)) return Object.fromEntries(Object.entries(value).map(([name, field]) => [name, hugeFigures(field, name, turn)]));
  if (typeof value === 'number' && key !== undefined && !pagingKey.test(key) && !/(Id|_id|ID)$/.test(key) && key !== 'id') return turn.next++ % 2 === 0 ? 1e308 : -1e-300;
  return value;
}

const nameKey = /^(name|title|fullName|firstName|lastName|businessName|supplierName|productTitle|displayName|label)$/;
const longName = (text) => `${text}${'ñ'.repeat(100_000 - text.length)}`;

/** The names of the first 20 records of an answer, 100,000 characters without a space. */
export function longNames(value, key, budget = { left: 20 }) {
  if (Array.isArray(value)) return value.map((entry) => longNames(entry, key, budget));
  if (isRecord(value)) return Object.fromEntries(Object.entries(value).map(([name, field]) => [name, longNames(field, name, budget)]));
  if (typeof value === 'string' && key !== undefined && nameKey.test(key) && !keptText(key, value) && budget.left > 0) {
    budget.left -= 1;
    return longName(value);
  }
  return value;
}

const shapes = {
  figures: ['figures beyond a shop\'s', hugeFigures],
  names: ['names of 100,000 characters', longNames],
};

const pictured = new Set(['/inventario/productos', '/proveedores', '/clientes', '/big-supplier/pending-price-update/:id']);

/** The probe of one shape (`figures` or `names`) over every route. */
export function probeLargeValues(which) {
  const [name, reshape] = shapes[which];
  describe(`${name} over every route`, () => {
    const reshaping = reshapingWindow();

    it(`${name}: no e-notation, no error screen, no card past the window's edge`, async () => {
      const { quor, proxy } = reshaping;
      const { driver } = quor;
      const only = new RegExp(process.env.QUOR_LARGE_ROUTES ?? '.');
      const routes = screenedRoutes().filter((route) => only.test(route));
      const broken = [];
      const unreached = await visitReshaped(driver, proxy, routes, reshape, async (route) => {
        const seen = await settledScreen(driver);
        const written = [...new Set(seen?.text.match(eNotation) ?? [])];
        const edge = await driver.executeScript(cardsPastTheEdge);
        if (!seen || seen.crashed || written.length || edge.count > 0) {
          broken.push({ route, at: seen?.path, crashed: seen?.crashed, message: seen?.message, written: around(seen?.text ?? '', written), past: edge.past, cards: edge.count });
          console.log(`${name}: ${route} ${JSON.stringify(broken.at(-1))}`);
        }
        if (pictured.has(route)) await screenshotWindow(driver, `${repoRoot}/build/large-values-${reshape.name}-${route.split('/').filter(Boolean).join('-')}.png`);
      });
      console.log(`${name}: ${routes.length} routes, ${broken.length} broken, not reached through their lists: ${unreached.join(', ') || 'none'}`);
      assert.deepEqual(broken, []);
    });
  });
}
