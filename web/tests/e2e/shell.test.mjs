import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { callBridge, closeQuor, openQuor } from './support/quor-window.mjs';

describe('the quor window', () => {
  let quor;
  before(async () => {
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
  });

  it('shows the page under the title "Quor."', async () => {
    const { driver } = quor;
    // Without a session the page's script sends any route to sign-in.
    await driver.wait(async () => (await driver.executeScript('return location.pathname')) === '/login', 15000);
    assert.equal(await driver.getTitle(), 'Quor');
    const url = await driver.getCurrentUrl();
    assert.match(url, /^app:\/\/localhost\//);
  });

  it('reloads a deep route to the page, whose router then asks for sign-in', async () => {
    const { driver } = quor;
    await driver.get('app://localhost/clientes/123/detalle');
    await driver.navigate().refresh();
    // Only the page's own router can move a deep path to the sign-in route, so
    // arriving there proves the scheme answered the page for that path.
    await driver.wait(async () => (await driver.executeScript('return location.pathname')) === '/login', 15000);
    assert.equal(await driver.getTitle(), 'Quor');
  });

  it('keeps no page it left in memory: going back loads it afresh', async () => {
    const { driver } = quor;
    const loaded = async (pathname) =>
      (await driver.executeScript('return location.pathname + " " + document.readyState')) === `${pathname} complete`;
    await driver.get('app://localhost/__e2e/session');
    await driver.wait(() => loaded('/__e2e/session'), 15000);
    await driver.executeScript('window.__leftBehind = true');
    await driver.executeScript('location.assign("/login")');
    await driver.wait(() => loaded('/login'), 15000);
    await driver.navigate().back();
    await driver.wait(() => loaded('/__e2e/session'), 15000);
    // A page kept alive would come back with its script state, signed-in data included.
    assert.equal(await driver.executeScript('return window.__leftBehind ?? null'), null);
  });

  it('answers bridge calls: envelopes resolve, unknown commands reject with their text', async () => {
    const { driver } = quor;
    const unknown = await callBridge(driver, 'nosuch');
    assert.deepEqual(unknown.ok, false);
    assert.equal(unknown.error, 'Command nosuch not found');

    const listing = await callBridge(driver, 'list_cups_printers');
    if (listing.ok) {
      assert.deepEqual(JSON.parse(listing.value).error, null);
    } else {
      // Printing has not landed in this build yet.
      assert.equal(listing.error, 'Command list_cups_printers not found');
    }
  });

  it('keeps what the page sets in the settings store and writes it on exit', async () => {
    const { driver, dataHome } = quor;
    const loaded = await callBridge(driver, 'plugin:store|load', { path: 'settings.json' });
    assert.equal(loaded.ok, true);
    const set = await callBridge(driver, 'plugin:store|set', { path: 'settings.json', key: 'token', value: 't-1' });
    assert.equal(set.ok, true);
    const got = await callBridge(driver, 'plugin:store|get', { path: 'settings.json', key: 'token' });
    assert.deepEqual(JSON.parse(got.value), ['t-1', true]);
    const refused = await callBridge(driver, 'plugin:window|set_title', {});
    assert.equal(refused.error, 'Command plugin:window|set_title not allowed by ACL');

    await quor.close();
    quor.driver = undefined;
    const file = path.join(dataHome, 'ar.com.quor.desktop', 'settings.json');
    // The program writes the store on its way out, shortly after the window closes.
    const deadline = Date.now() + 5000;
    while (!existsSync(file) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
    assert.equal(JSON.parse(readFileSync(file, 'utf8')).token, 't-1');
  });
});
