// The route guard in the real window against the fake back office: the token
// check, the user record fetched through the BFF, the rights of the demo
// employee and the menu he is shown.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeQuor, openQuor } from './support/quor-window.mjs';
import { pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';

describe('the route guard', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  const pathname = () => driver().executeScript('return location.pathname');
  const decision = () =>
    driver().executeScript('return document.querySelector("[data-testid=route-guard]")?.dataset.access ?? null');
  const shows = async (text) => (await driver().findElements(toastWith(text))).length > 0;

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('sends every route to "/login" while there is no token', async () => {
    for (const route of ['/', '/usuarios', '/no-existe', '/ventas/crear-rapida/12']) {
      await pointPageAt(driver(), office.url, route);
      await waitFor(async () => (await pathname()) === '/login', 10000, `${route} to go to /login`);
    }
  });

  it('lets the demo employee reach only what its rights allow', async () => {
    await signIn(driver(), office.url, 'empleado@quor.com.ar');
    // Without a user kept by the page, the guard has to fetch it.
    await driver().executeScript('localStorage.removeItem("auth-storage")');
    await pointPageAt(driver(), office.url, '/usuarios');
    await waitFor(() => shows('No autorizado 😰'), 10000, 'the refusal on /usuarios');
    assert.equal(await pathname(), '/usuarios');
    assert.ok(await shows('No tienes permiso para acceder a esta página.'));

    // The guard fetched the user record once and kept it for the next routes.
    const stored = await driver().executeScript('return JSON.parse(localStorage.getItem("auth-storage")).state.user');
    assert.equal(stored.email, 'empleado@quor.com.ar');

    await pointPageAt(driver(), office.url, '/notificaciones');
    await waitFor(async () => (await decision()) === 'granted', 10000, '/notificaciones to be allowed');
    assert.equal(await pathname(), '/notificaciones');

    // An address that is no route still asks for rights first: the catch-all's
    // (write on brands), which the employee lacks, so it is refused, not "not found".
    await pointPageAt(driver(), office.url, '/caja/no-existe');
    await waitFor(async () => (await decision()) === 'denied', 10000, '/caja/no-existe to be refused');
    // The refusal is drawn inside the shell, whose chunk a fresh page load
    // fetches again: it may come a moment after the decision.
    await waitFor(() => shows('No autorizado 😰'), 10000, 'the refusal on /caja/no-existe');
  });

  it('shows the demo employee a menu of routes he may open, and each one opens', async () => {
    await signIn(driver(), office.url, 'empleado@quor.com.ar');
    await pointPageAt(driver(), office.url, '/');
    await (await driver().wait(until.elementLocated(By.css('[aria-label="Mostrar u ocultar el menú"]')), 15000)).click();
    await waitFor(async () => (await driver().findElements(By.css('aside[data-state="expanded"]'))).length > 0, 5000, 'the sidebar expanded');
    await driver().wait(until.elementLocated(By.xpath('//aside//a[normalize-space(.)="Home"]')), 10000);
    // Every group unfolded, so its items are in the page.
    for (const group of await driver().findElements(By.css('aside button[aria-expanded="false"]'))) await group.click();
    const links = await driver().executeScript(
      'return [...document.querySelectorAll(\'aside a[href]\')].map((link) => [link.innerText.trim(), new URL(link.href).pathname])',
    );
    const titles = links.map(([title]) => title);
    for (const refused of ['Carga masiva', 'Productos de regalo', 'Cajas cerradas']) assert.ok(!titles.includes(refused), `${refused} is not offered`);
    assert.ok(titles.includes('Administrar Clientes'), `his own screens are: ${titles.join(', ')}`);
    for (const [title, route] of links) {
      await pointPageAt(driver(), office.url, route);
      const decided = await waitFor(async () => {
        const state = await decision();
        return state === 'granted' || state === 'denied' ? state : null;
      }, 10000, `the guard's decision on ${route}`);
      assert.equal(decided, 'granted', `"${title}" (${route}) opens`);
    }
  });

  it('shows the owner "404" on an unknown path, with a way home', async () => {
    await signIn(driver(), office.url, 'demo@quor.com.ar');
    await pointPageAt(driver(), office.url, '/no-existe');
    await waitFor(() => shows('404'), 10000, 'the not-found screen');
    assert.ok(await shows('Página no encontrada'));
    await driver().findElement(By.xpath('//button[normalize-space(.)="Volver al inicio"]')).click();
    await waitFor(async () => (await pathname()) === '/', 5000, 'the way home');
  });
});
