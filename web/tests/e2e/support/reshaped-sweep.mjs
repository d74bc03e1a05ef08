// Every screen of the route table, in the real window, read through a proxy
// that reshapes the back office's answers: records that keep only their id,
// and texts sent as numbers (1234.5 where a name belongs), in
// reshaped-answers-N.test.mjs; records nested the wrong way (a list where a
// record belongs, a record where a list belongs, a list of lists) in
// nested-answers-N.test.mjs. No screen may fall to the error screen, write a
// figure in e-notation or draw a card past the window's edge, and none may
// show "undefined", "null" or "NaN". A screen that cannot be reached (its
// list left the reshaped record out, so there is no card to open it from) is
// named, not failed. QUOR_RESHAPED_ROUTES (a regular expression) narrows the
// routes. Each sweep is dealt into parts, a file each, so that the parts run
// side by side in shards of their own.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { signIn } from './fake-backoffice.mjs';
import { waitFor } from './page.mjs';
import { accountFor, giveShopAStore, openScreen, screenedRoutes } from './routes.mjs';
import { openBehindProxy } from './screens.mjs';
import { around, cardsPastTheEdge, eNotation } from './screen-checks.mjs';

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** Every record below the answer's top keeps its id alone; records without one keep their shape. */
export function idsOnly(value, depth = 0) {
  if (Array.isArray(value)) return value.map((entry) => idsOnly(entry, depth + 1));
  if (!isRecord(value)) return value;
  if (depth >= 1 && 'id' in value) return { id: value.id };
  return Object.fromEntries(Object.entries(value).map(([key, field]) => [key, idsOnly(field, depth + 1)]));
}

// Ids and references, dates, and codes of the back office (one word in one
// case: "open", "PENDING", "cash_desk") keep their text: the shape is about
// the texts a person reads, not about keys the screens look records up by.
export const keptText = (key, text) =>
  key === 'id' || /(Id|_id|ID|Ids)$/.test(key) || key === '__typename' || /^\d{4}-\d{2}-\d{2}/.test(text) || /^[a-z_]+$|^[A-Z_]+$/.test(text);

/** Every text a person reads, at any depth, sent as the number 1234.5. */
export function textsAsNumbers(value, key) {
  if (Array.isArray(value)) return value.map((entry) => textsAsNumbers(entry, key));
  if (isRecord(value)) return Object.fromEntries(Object.entries(value).map(([name, field]) => [name, textsAsNumbers(field, name)]));
  if (typeof value === 'string' && key !== undefined && !keptText(key, value)) return 1234.5;
  return value;
}

/** Each field of a record with an id changed by `change` (its value read the same way first), at any depth. */
function nestedFields(value, change) {
  if (Array.isArray(value)) return value.map((entry) => nestedFields(entry, change));
  if (!isRecord(value)) return value;
  const entity = 'id' in value;
  return Object.fromEntries(Object.entries(value).map(([key, field]) => [key, entity ? change(nestedFields(field, change)) : nestedFields(field, change)]));
}

const holdsRecords = (field) => Array.isArray(field) && field.some(isRecord);

/** Every record a record holds comes as a list of that one record: a list where a record belongs. */
export const recordsAsLists = (value) => nestedFields(value, (field) => (isRecord(field) ? [field] : field));
/** Every list of records a record holds comes as its first record: a record where a list belongs. */
export const listsAsRecords = (value) => nestedFields(value, (field) => (holdsRecords(field) ? field.find(isRecord) : field));
/** Every list of records a record holds comes one level deeper, each record in a list of its own. */
export const listsOfLists = (value) => nestedFields(value, (field) => (holdsRecords(field) ? field.map((entry) => [entry]) : field));

/** Every second record of every list (the ones at odd places) comes without its numbers: records cut short of their figures. */
export function figuresCutShort(value) {
  if (Array.isArray(value)) {
    return value.map((entry, index) =>
      index % 2 === 1 && isRecord(entry) ? Object.fromEntries(Object.entries(entry).filter(([, field]) => typeof field !== 'number').map(([key, field]) => [key, figuresCutShort(field)])) : figuresCutShort(entry),
    );
  }
  return isRecord(value) ? Object.fromEntries(Object.entries(value).map(([key, field]) => [key, figuresCutShort(field)])) : value;
}

export const reshapedShapes = [
  ['records keep only their id', idsOnly],
  ['texts as numbers', textsAsNumbers],
];

export const nestingShapes = [
  ['records sent as lists', recordsAsLists],
  ['lists sent as records', listsAsRecords],
  ['lists of lists', listsOfLists],
];

// What the screen shows once it stops changing: its text, its fields' values,
// whether the error screen is up. A screen still busy after 20 s is read as it is.
const readScreen = `
  const body = document.body;
  const busy = Boolean(document.querySelector('main [aria-busy="true"], main [aria-label="spinner-loading"], main .animate-pulse, main .animate-spin'));
  const fields = [...body.querySelectorAll('input, textarea')].map((field) => field.value);
  const crashed = [...body.querySelectorAll('h1')].some((heading) => heading.textContent.trim() === 'Algo salió mal');
  const message = crashed ? (body.querySelector('h1')?.closest('div')?.parentElement?.querySelector('p')?.textContent ?? '') : '';
  return { busy, text: [body.innerText, ...fields].join('\\n'), crashed, message, path: location.pathname };`;

export async function settledScreen(driver) {
  let last;
  let same = 0;
  await waitFor(async () => {
    await new Promise((resolve) => setTimeout(resolve, 250));
    const seen = await driver.executeScript(readScreen);
    same = last && !seen.busy && seen.text === last.text ? same + 1 : 0;
    last = seen;
    return same >= 2 || seen.crashed;
  }, 20000, 'the screen to settle').catch(() => undefined);
  return last;
}

const strayWords = /\b(undefined|null|NaN)\b/g;

/**
 * Opens each route (signed in as its account) with every answer but the
 * sign-in's reshaped, and calls `visit(route)` on its screen; answers the
 * routes that could not be reached through their lists.
 */
export async function visitReshaped(driver, proxy, routes, reshape, visit) {
  const unreached = [];
  let account;
  for (const route of [...routes].sort((a, b) => accountFor(a).localeCompare(accountFor(b)))) {
    if (accountFor(route) !== account) {
      proxy.rewrite(undefined);
      account = accountFor(route);
      await signIn(driver, proxy.url, account);
    }
    proxy.rewrite((body, call) => (call.path.includes('/auth/') ? body : reshape(body)));
    try {
      await openScreen(driver, proxy.url, route);
    } catch {
      unreached.push(route);
      continue;
    }
    await visit(route);
  }
  proxy.rewrite(undefined);
  return unreached;
}

/**
 * The window behind a reshaping proxy (its shop given a store), opened before
 * the tests of the describe block that calls it and closed after them: read
 * its `quor` and `proxy` inside a test.
 */
export function reshapingWindow() {
  const reshaping = {};
  let opened;
  before(async () => {
    opened = await openBehindProxy();
    Object.assign(reshaping, opened);
    await giveShopAStore(opened.office);
  });
  after(async () => opened?.close());
  return reshaping;
}

/** Part `part` (from 0) of `parts`: every parts-th route of the table, in its own window, under each of `shapes`. */
export function sweepReshapedAnswers(part, parts, shapes = reshapedShapes, title = 'answers of any shape') {
  describe(`${title} over every route (part ${part + 1} of ${parts})`, () => {
    const reshaping = reshapingWindow();

    for (const [name, reshape] of shapes) {
      it(`${name}: no error screen, no e-notation, no card past the window's edge and no "undefined", "null" or "NaN" on any screen`, async () => {
        const { quor, proxy } = reshaping;
        const { driver } = quor;
        const only = new RegExp(process.env.QUOR_RESHAPED_ROUTES ?? '.');
        const routes = screenedRoutes().filter((route, index) => index % parts === part && only.test(route));
        const broken = [];
        const unreached = await visitReshaped(driver, proxy, routes, reshape, async (route) => {
          const seen = await settledScreen(driver);
          const words = [...new Set(seen?.text.match(strayWords) ?? [])];
          const written = [...new Set(seen?.text.match(eNotation) ?? [])];
          const edge = await driver.executeScript(cardsPastTheEdge);
          if (!seen || seen.crashed || words.length || written.length || edge.count > 0) {
            broken.push({ route, at: seen?.path, crashed: seen?.crashed, message: seen?.message, words, written: around(seen?.text ?? '', written), past: edge.past, cards: edge.count });
            console.log(`${name}: ${route} ${JSON.stringify(broken.at(-1))}`);
          }
        });
        if (unreached.length) console.log(`${name}: not reached through their lists: ${unreached.join(', ')}`);
        assert.deepEqual(broken, []);
      });
    }
  });
}
