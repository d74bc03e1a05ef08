// The command palette picked while the screen under it is still loading (its
// reads held by a loopback proxy in front of the fake back office): the pick
// navigates, the palette leaves nothing behind (not even "Buscar"'s tooltip,
// which the focus given back to the button used to open), and the header's
// "Buscar" takes the next click at once.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, openQuor } from './support/quor-window.mjs';
import { startStallingProxy } from './support/stalling-proxy.mjs';

// Room for a busy 2-core machine, yet under the 10 s the palette used to
// hold the header's "Buscar" for, so that fault still fails here.
const pickWaitMs = 8000;

const buscar = By.css('header button[aria-label="Buscar"]');
const paletteBox = By.css('input[placeholder="¿Qué deseas hacer?"]');
const option = (path) => By.xpath(`//*[@role="option"][.//span[normalize-space(.)=${JSON.stringify(path)}]]`);

describe('the command palette over a screen still loading', () => {
  let office;
  let proxy;
  let quor;
  const driver = () => quor.driver;
  const pathname = () => driver().executeScript('return location.pathname');
  // What of the palette could still hold the window.
  const leftovers = () =>
    driver().executeScript(`return {
      dialogs: document.querySelectorAll('[role="dialog"]').length,
      backdrops: document.querySelectorAll('[data-testid="palette-backdrop"]').length,
      bodyPointerEvents: getComputedStyle(document.body).pointerEvents,
      tooltips: document.querySelectorAll('[role="tooltip"]').length,
    }`);

  before(async () => {
    office = await startFakeBackOffice();
    proxy = await startStallingProxy(office.url);
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await signIn(driver(), proxy.url);
    await pointPageAt(driver(), proxy.url, '/');
    await driver().wait(until.elementLocated(buscar), 20000);
  });
  after(async () => {
    await closeQuor(quor);
    await proxy?.close();
    await office?.close();
  });

  for (const [loading, search, target] of [
    ['/inventario', 'caja', '/caja'],
    ['/ventas', 'cerradas', '/caja/cajas-cerradas'],
  ]) {
    it(`goes to ${target} picked while ${loading} is loading, and lets go of the window`, async () => {
      const heldBefore = proxy.held.length;
      proxy.hold('silent');
      try {
        await driver().executeScript('history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"))', loading);
        await waitFor(() => proxy.held.length > heldBefore, 15000, `${loading}'s reads to go out and be held`);
        await clickWhenReady(driver(), buscar);
        const box = await driver().wait(until.elementLocated(paletteBox), pickWaitMs);
        await box.sendKeys(search);
        await clickWhenReady(driver(), option(target), pickWaitMs);
        await waitFor(async () => (await pathname()) === target, pickWaitMs, `the route ${target}`);
        // The focus is back on "Buscar" once the palette has gone.
        await waitFor(() => driver().executeScript('return document.activeElement?.getAttribute("aria-label") === "Buscar"'), pickWaitMs, 'the focus back on "Buscar"');
        assert.deepEqual(await leftovers(), { dialogs: 0, backdrops: 0, bodyPointerEvents: 'auto', tooltips: 0 });
        // "Buscar" takes the next click at once, the screen still loading.
        await driver().findElement(buscar).click();
        await driver().wait(until.elementLocated(paletteBox), pickWaitMs);
        await driver().actions().sendKeys(Key.ESCAPE).perform();
        await waitFor(async () => (await leftovers()).dialogs === 0, pickWaitMs, 'the palette closed by Escape');
        assert.equal(await pathname(), target);
      } finally {
        proxy.release();
      }
    });
  }
});
