// Staying signed in across an expired access token, in the real window
// against the fake back office: the owner moves through the screens without a
// reload after every access token is expired and stays signed in on one
// renewal; the notification socket, dropped while its token is stale, comes
// back on one renewal with the new token and carries the next event to the
// bell; with renewals refused, the next read ends on the sign-in screen.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { openAsOwner } from './support/screens.mjs';

const renewalPath = '/api/v1/auth/refresh';
const containing = (text) => By.xpath(`//main//*[contains(normalize-space(.), ${JSON.stringify(text)})]`);
const homeShown = By.xpath('//main//*[normalize-space(.)="¿Cómo empezar?" or starts-with(normalize-space(.), "¡Felicitaciones!")]');

// Each screen with a text that shows only once its reads were answered.
const screens = [
  ['/ventas/crear', containing('Cliente Mostrador')],
  ['/clientes', containing('Ana Pérez')],
  ['/clientes/deudores', containing('Ana Pérez')],
  ['/inventario/categorias', containing('Bebidas')],
  ['/usuarios', containing('Sosa')],
  ['/ventas', containing('ord-2001')],
  ['/configuracion', containing('Datos de Tienda')],
  ['/', homeShown],
];

describe('an expired access token in the window', () => {
  let owner;
  const pathname = async () => new URL(await owner.driver.getCurrentUrl()).pathname;
  const expireAccessTokens = () => fetch(`${owner.office.url}/__test/expire-access-tokens`, { method: 'POST' });
  // A move inside the page, as a menu link makes it: the open page and its state stay.
  const moveTo = (route) =>
    owner.driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);

  before(async () => {
    owner = await openAsOwner();
    await owner.open('/');
    await owner.find(homeShown, 20000);
  });
  after(async () => owner?.close());

  it('keeps the owner signed in through eight screens on one renewal', async () => {
    await expireAccessTokens();
    const since = (await loggedRequests(owner.office.url)).length;
    for (const [route, shown] of screens) {
      await moveTo(route);
      await owner.find(shown, 20000);
      assert.equal(await pathname(), route);
    }
    assert.equal((await owner.driver.findElements(By.xpath('//h1[normalize-space(.)="Algo salió mal"]'))).length, 0);
    const calls = (await loggedRequests(owner.office.url)).slice(since);
    const renewals = calls.filter((call) => call.path === renewalPath);
    assert.deepEqual(renewals.map((call) => call.status), [201], 'one renewal');
    assert.ok(calls.some((call) => call.status === 401), 'the first reads were refused');
  });

  it('brings the dropped socket back on one renewal with the new token, and the next event reaches the bell', async () => {
    const { driver } = owner;
    const office = owner.office.url;
    const bell = By.css('[data-testid="notification-bell"][data-status="Connected"]');
    const sockets = async () => (await fetch(`${office}/__test/sockets`)).json();
    const badge = async () => Number((await driver.executeScript('return document.querySelector(\'[data-testid="notification-badge"]\')?.textContent ?? "0"')).trim());
    await owner.find(bell, windowWaitMs);
    const before = await sockets();
    assert.equal(before.open.length, 1, 'one socket before');
    const since = (await loggedRequests(office)).length;

    await expireAccessTokens();
    assert.deepEqual(await (await fetch(`${office}/__test/sockets/drop`, { method: 'POST' })).json(), { dropped: 1 });
    const back = await waitFor(async () => {
      const state = await sockets();
      return state.open.length === 1 && state.open[0].tokenValid && state.open[0].openedAt > before.open[0].openedAt && state;
    }, windowWaitMs, 'the socket open again on a valid token');
    await owner.find(bell, windowWaitMs);
    // It tried the stale token first: the handshake the renewal answered.
    assert.ok(back.refusedHandshakes > before.refusedHandshakes, 'the stale token was refused');
    // A second renewal would come within the back-off's first steps.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const renewals = (await loggedRequests(office)).slice(since).filter((call) => call.path === renewalPath);
    assert.deepEqual(renewals.map((call) => call.status), [201], 'one renewal');
    assert.equal((await sockets()).open.length, 1, 'one socket after');

    const unread = await badge();
    const title = 'Transferencia TR-31 aprobada';
    const pushed = await fetch(`${office}/__test/notifications`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ userId: 'usr-owner', businessId: 'biz-almacen', type: 'inventory.transfer.approved', title }),
    });
    assert.equal((await pushed.json()).delivered, 1);
    await waitFor(async () => (await badge()) === unread + 1, windowWaitMs, 'the bell to count the event');
    await driver.findElement(By.css('[data-testid="notification-bell"]')).click();
    const popover = await owner.find(By.css('[data-testid="notification-popover"]'), windowWaitMs);
    await driver.wait(until.elementTextContains(popover, title), windowWaitMs);
    await driver.actions().sendKeys(Key.ESCAPE).perform();
  });

  it('ends on the sign-in screen when the renewal is refused', async () => {
    await failNext(owner.office.url, { method: 'POST', path: renewalPath, answer: { status: 401, body: { message: 'Token de autorización no válido' } } });
    await expireAccessTokens();
    await moveTo('/clientes');
    await waitFor(async () => (await pathname()) === '/login', 20000, 'the sign-in screen');
    await owner.find(By.id('email'));
  });
});
