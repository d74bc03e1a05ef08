// e2e-timeout: 480
// Answers of the wrong shape in the real window: a list that is not a list is
// that list's failure, with its text and "Reintentar", never the error screen,
// and the screen reads again once the back office answers well; a list whose
// entries include null, a text and an empty object before the real ones (its
// nested lists too) shows the real rows as if they had come alone.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, pointPageAt, resetBackOffice, signIn } from './support/fake-backoffice.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { byText, openAsOwner, openBehindProxy } from './support/screens.mjs';

const errorScreen = By.xpath('//h1[normalize-space(.)="Algo salió mal"]');

describe('answers of the wrong shape', () => {
  let owner;
  const moveTo = (route) =>
    owner.driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  // Every read of the list while the switch is on; the reset clears it.
  const answerAlways = (path, body) => failNext(owner.office.url, { method: 'GET', path, times: 100, answer: { status: 200, body } });

  before(async () => {
    owner = await openAsOwner();
  });
  after(async () => owner?.close());
  // A screen's first opening loads its code too: on 2 busy cores that took past one window wait.
  const firstOpening = 2 * windowWaitMs;

  it('shows the shops\' failure on "/ventas/crear" and loads them on "Reintentar"', async () => {
    await answerAlways('/api/v1/warehouses', { data: {} });
    await owner.open('/ventas/crear');
    await owner.find(byText('h5', 'Error al cargar locales'), firstOpening);
    assert.equal((await owner.driver.findElements(errorScreen)).length, 0);
    await resetBackOffice(owner.office.url);
    await owner.click(byText('button', 'Reintentar'));
    // The shops are there: the choice (or the only shop) instead of the failure.
    await owner.find(By.xpath('//button[normalize-space(.)="Selecciona un local..."] | //p[normalize-space(.)="Local Centro"]'), windowWaitMs);
    assert.equal((await owner.driver.findElements(byText('h5', 'Error al cargar locales'))).length, 0);
  });

  it('keeps "/chat" alive with its list\'s failure, and moves on to "/" without a reload', async () => {
    await answerAlways('/api/conversations', { conversations: { 0: null } });
    await owner.open('/chat');
    await owner.find(byText('h5', 'Error al cargar conversaciones'), firstOpening);
    assert.equal((await owner.driver.findElements(errorScreen)).length, 0);
    assert.equal((await owner.driver.findElements(By.xpath('//p[normalize-space(.)="No hay conversaciones aún"]'))).length, 0);
    await resetBackOffice(owner.office.url);
    await owner.driver.executeScript('window.__sameDocument = true;');
    await moveTo('/');
    await owner.find(By.xpath('//main'), windowWaitMs);
    assert.equal(new URL(await owner.driver.getCurrentUrl()).pathname, '/');
    assert.equal(await owner.driver.executeScript('return window.__sameDocument === true'), true, 'no reload');
  });
});

const screenshotOf = (driver, name) => screenshotWindow(driver, `${repoRoot}/build/${name}.png`);

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** Every list of records in the answer, at any depth, with null, "x" and {} before its real entries. */
function spoiled(value) {
  if (Array.isArray(value)) {
    const entries = value.map(spoiled);
    return value.some(isRecord) ? [null, 'x', {}, ...entries] : entries;
  }
  if (!isRecord(value)) return value;
  return Object.fromEntries(Object.entries(value).map(([key, field]) => [key, spoiled(field)]));
}

/** What the screen shows: the lines of its text and the values of its fields, once they stop changing. */
async function settledLines(driver) {
  const read = () =>
    driver.executeScript(`
      const main = document.querySelector('main');
      if (!main || main.querySelector('[aria-busy="true"], [aria-label="spinner-loading"], .animate-pulse, .animate-spin')) return null;
      const fields = [...main.querySelectorAll('input, textarea')].map((field) => 'campo: ' + field.value);
      return [...main.innerText.split('\\n').map((line) => line.trim()).filter(Boolean), ...fields].sort();`);
  let last = null;
  let same = 0;
  await waitFor(async () => {
    const lines = await read();
    same = lines && last && JSON.stringify(lines) === JSON.stringify(last) ? same + 1 : 0;
    last = lines;
    return same >= 3;
  }, 30000, 'the screen to settle');
  return last;
}

describe('lists with entries that are not rows', () => {
  let opened;
  let office;
  let proxy;
  let quor;
  let storeId;
  before(async () => {
    opened = await openBehindProxy();
    ({ office, proxy, quor } = opened);
    const { tokens, user } = await signIn(quor.driver, proxy.url);
    // A store with its shop, for its payments tab.
    const created = await fetch(`${office.url}/zelv-core/api/v1/ecommerce/stores`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${tokens.accessToken}`, businessId: user.businessId },
      body: JSON.stringify({ name: 'Tienda Centro', slug: 'tienda-centro-e2e', templateId: 'minimal', warehouseId: 'wh-centro' }),
    });
    assert.equal(created.status, 201, await created.clone().text());
    storeId = (await created.json()).data.id;
  });
  after(async () => opened?.close());

  const screens = () => [
    '/compras',
    '/inventario/productos',
    '/inventario/transferencia-de-mercaderia',
    '/precios/listas-de-precios',
    '/compras/vencimientos',
    '/cupones/ofertas/editar/of-3x2-yogur',
    `/mi-tienda-online/${storeId}/pagos`,
    '/cupones',
    '/caja/local/wh-centro',
  ];

  it('shows the real rows of each screen, and no error screen', async () => {
    const { driver } = quor;
    const differences = [];
    for (const route of screens()) {
      proxy.rewrite(undefined);
      await pointPageAt(driver, proxy.url, route);
      const clean = await settledLines(driver);
      let spoilt = 0;
      proxy.rewrite((body, call) => {
        if (call.path.includes('/auth/')) return body;
        const changed = spoiled(body);
        if (JSON.stringify(changed) !== JSON.stringify(body)) spoilt += 1;
        return changed;
      });
      await pointPageAt(driver, proxy.url, route);
      const hostile = await settledLines(driver).catch(() => null);
      proxy.rewrite(undefined);
      assert.ok(spoilt > 0, `${route}: some lists were answered with stray entries`);
      assert.ok(clean.length > 3, `${route}: the screen shows its rows`);
      const crashed = (await driver.findElements(errorScreen)).length > 0;
      const lines = hostile ?? [];
      const missing = clean.filter((line) => !lines.includes(line));
      const extra = lines.filter((line) => !clean.includes(line));
      if (crashed || missing.length || extra.length) differences.push({ route, crashed, missing, extra });
      if (route.startsWith('/compras/vencimientos') || route.includes('/pagos')) await screenshotOf(driver, `hostile-${route.split('/').filter(Boolean).join('-')}`);
    }
    assert.deepEqual(differences, []);
  });
});
