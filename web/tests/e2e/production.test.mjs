// The program as a shop installs it: build/quor-production, whose page was
// built with the back office's own service roots and their content security
// policy, in a network and mount namespace of its own, where the service's
// host names lead to the fake back office behind a TLS terminator and a test
// CA is the only one trusted. The tour a shop makes on a first morning: sign
// in by the form, the home, the clients, a notification pushed over wss, the
// assistant's stream, a picture from the image store, an inventory CSV and a
// quick sale created once; no console error and no policy violation.
import './support/own-namespace.mjs';

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { imageHost, openProductionWindow, productionPolicy, serviceHosts, startShopNetwork, submitSignIn, watchedErrors } from './support/production-hosts.mjs';
import { closeQuor } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { byTestId, byText } from './support/screens.mjs';

const core = '/zelv-core/api/v1';
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);

describe('the production build over HTTPS and WSS under the service\'s host names', () => {
  let shop;
  let quor;
  let user;
  let scratch;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = windowWaitMs) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator) => {
    await find(locator);
    await clickWhenReady(driver(), locator);
  };
  // Moves inside the page as its own links do, so the page (and its watch) stays.
  const go = (route) => driver().executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  const requestsTo = (host) => shop.front().counts().requests[host] ?? 0;

  before(async () => {
    shop = await startShopNetwork();
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-production-'));
    quor = await openProductionWindow();
  });
  after(async () => {
    await closeQuor(quor);
    await shop?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('carries a policy that names the production roots and no loopback', () => {
    const policy = productionPolicy();
    for (const host of ['bff', 'core', 'api', 'assistant', 'images']) assert.ok(policy['connect-src'].includes(`https://${host}.quor.com.ar`), host);
    assert.ok(policy['connect-src'].includes('wss://api.quor.com.ar'));
    assert.ok(!Object.values(policy).flat().some((source) => /127\.0\.0\.1|localhost/.test(source)), 'no loopback source');
  });

  it('signs in by the form and opens the home', async () => {
    await submitSignIn(driver());
    await find(By.xpath('//main//*[contains(normalize-space(.), "Nueva venta mostrador")]'));
    const [signInCall] = await loggedRequests(shop.office.url, { method: 'POST', path: '/api/v1/auth/local/signin' });
    assert.equal(signInCall.status, 201);
    ({ user } = await driver().executeScript('return JSON.parse(localStorage.getItem("auth-storage")).state'));
    assert.equal(user.email, 'demo@quor.com.ar');
    assert.ok(requestsTo('bff.quor.com.ar') >= 2 && requestsTo('api.quor.com.ar') >= 1, JSON.stringify(shop.front().counts()));
  });

  it('lists the clients', async () => {
    await go('/clientes');
    await find(text('Ana Pérez'));
  });

  it('raises the bell\'s badge with a notification pushed over wss', async () => {
    await find(By.css('[data-testid="notification-bell"][data-status="Connected"]'));
    const badge = async () => (await driver().findElement(byTestId('notification-badge')).getText()).trim();
    await waitFor(async () => (await badge()) === '1', windowWaitMs, 'the unread notification of the demo data');
    const pushed = await fetch(`${shop.office.url}/__test/notifications`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ userId: user.id, businessId: user.businessId, type: 'inventory.transfer.approved', title: 'Transferencia TR-12 aprobada' }),
    }).then((response) => response.json());
    assert.equal(pushed.delivered, 1);
    await waitFor(async () => (await badge()) === '2', windowWaitMs, 'the badge to count the pushed message');
    assert.ok(shop.front().counts().upgrades['api.quor.com.ar'] >= 1, 'the socket is the back office\'s, over TLS');
  });

  it('streams the assistant\'s answer', async () => {
    await go('/chat');
    const input = await find(By.css('[data-testid="chat-input"]:not([disabled])'));
    await input.sendKeys('¿Cuánto vendí este mes? | @reports');
    await click(By.css('[data-testid="chat-send"]:not([disabled])'));
    await find(By.xpath('//*[@data-testid="assistant-message"]//td[normalize-space(.)="Diciembre"]'));
    assert.ok(requestsTo('assistant.quor.com.ar') >= 1);
  });

  it('shows a product\'s picture from the image store', async () => {
    const before = requestsTo(imageHost);
    await go('/inventario/productos?productId=prd-cafe');
    const picture = By.css(`img[src="https://${imageHost}/biz-almacen/product/cafe.png"]`);
    await find(picture);
    await waitFor(() => driver().executeScript('const img = document.querySelector(arguments[0]); return img?.complete && img.naturalWidth > 0', `img[src="https://${imageHost}/biz-almacen/product/cafe.png"]`), windowWaitMs, 'the picture to load');
    assert.ok(requestsTo(imageHost) > before);
  });

  it('saves an inventory CSV of Local Centro', async () => {
    await go('/inventario/local/wh-centro');
    await click(byText('button', 'Seleccionar página 1'));
    const target = path.join(scratch, 'inventario centro.csv');
    await click(byText('button', 'Descargar CSV'));
    await answerSaveDialog('^Guardar CSV$', target);
    await find(toastWith('CSV descargado'));
    const report = (await fetch(`${shop.office.url}/__test/csv-reports`).then((response) => response.json())).at(-1);
    assert.equal(readFileSync(target, 'utf8'), report.csv);
    assert.match(report.csv, /^\uFEFFid;sku;/);
  });

  it('creates a quick sale once', async () => {
    await go('/ventas/crear-rapida/wh-centro');
    await click(By.css('button[aria-label="Agregar venta"]'));
    await find(By.css('input[aria-label="Código de barras"]'));
    // A scanner's burst; a burst the loaded window did not take as a scan looked nothing up, and is scanned again.
    const lookups = async () => (await loggedRequests(shop.office.url, { method: 'POST', path: '/api/hproxy' })).filter((call) => (call.body?.variables ?? call.body)?.barcode === '7790000000').length;
    await waitFor(async () => {
      const before = await lookups();
      await driver().executeScript('document.activeElement?.blur()');
      await driver().actions().sendKeys('7790000000', Key.ENTER).perform();
      return waitFor(async () => (await lookups()) > before, 3000, 'the scan').catch(() => false);
    }, windowWaitMs, 'the code to be read as a scan');
    await find(By.css('[data-testid="counter-line"]'));
    await click(byText('button', 'Ir a pagar'));
    await click(By.css('[data-testid="payment-method"] button[aria-label="Efectivo"]'));
    const seeTicket = await find(byText('button', 'Ver ticket'));
    await waitFor(() => seeTicket.isEnabled(), windowWaitMs, '"Ver ticket" once the sale is paid');
    await seeTicket.click();
    const finish = await find(byText('button', 'Finalizar orden'));
    await driver().actions().doubleClick(finish).perform();
    await find(text('La orden se creó correctamente.'));
    const orders = await loggedRequests(shop.office.url, { method: 'POST', path: `${core}/order/orders/v2` });
    assert.equal(orders.length, 1);
    assert.equal(orders[0].status, 201);
  });

  it('met no console error and no policy violation on the way, every host over TLS', async () => {
    const watched = await watchedErrors(driver());
    assert.ok(watched, 'the page was not loaded anew during the tour');
    assert.deepEqual(watched, { errors: [], violations: [] });
    const counts = shop.front().counts();
    console.log(`terminator: ${JSON.stringify(counts)}`);
    for (const host of serviceHosts.filter((name) => !name.startsWith('updates.'))) assert.ok(counts.handshakes[host] >= 1, `${host} was reached over TLS`);
  });

  it('loads no picture from a host its records do not name, a service of its own included', async () => {
    const before = requestsTo('core.quor.com.ar');
    await driver().executeScript(`
      const picture = document.createElement('img');
      picture.src = 'https://core.quor.com.ar/leak.png?token=' + encodeURIComponent(localStorage.getItem('auth-storage') ?? '');
      document.body.append(picture);`);
    await waitFor(async () => (await watchedErrors(driver())).violations.length > 0, windowWaitMs, 'the refusal');
    assert.match((await watchedErrors(driver())).violations.join(), /^img-src https:\/\/core\.quor\.com\.ar/);
    assert.equal(requestsTo('core.quor.com.ar'), before);
    assert.ok(!productionPolicy()['img-src'].includes('https:'), 'no https host at large');
  });
});
