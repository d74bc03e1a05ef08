// e2e-timeout: 420
// A back office that stalls, in the real window, behind a loopback proxy that
// holds the fake's answers: answers held for minutes while bytes trickle
// (slow, not dead: the window must wait and then show them), answers that
// never come (each read ends at the stall limit with its error and retries
// once the back office is back), and reloads while answers are held. The
// waits are the real limit's (a minute) and longer, so the three windows run
// side by side and the file takes about four minutes.

import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { dataOf, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { callBridge, closeQuor, openQuor } from './support/quor-window.mjs';
import { startStallingProxy } from './support/stalling-proxy.mjs';

const stallLimitMs = 60_000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const retryButton = By.xpath('//button[normalize-space(.)="Reintentar"]');

const opened = [];
after(async () => {
  for (const { quor, proxy, office } of opened) {
    await closeQuor(quor);
    await proxy.close();
    await office.close();
  }
});

/** A signed-in window whose page reaches the fake only through a stalling proxy. */
async function stalledWindow() {
  const office = await startFakeBackOffice();
  const proxy = await startStallingProxy(office.url);
  const quor = await openQuor();
  opened.push({ quor, proxy, office });
  await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
  await signIn(quor.driver, proxy.url);
  await quor.driver.executeScript('localStorage.setItem("showData", "true")');
  return { driver: quor.driver, proxy };
}

/**
 * Opens `route` as a user moving there does, with every read the screen makes
 * held as `mode` says; answers the reads held once they are all out. The
 * page is loaded first with nothing held, so that the signed-in shell's own
 * reads are in and the screen's go out together.
 */
async function openHeld(driver, proxy, route, mode) {
  if (!(await driver.executeScript('return window.__quorShellReady === true'))) {
    await pointPageAt(driver, proxy.url, '/configuracion');
    await driver.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Configuración"]')), 30_000);
    await sleep(3000);
    await driver.executeScript('window.__quorShellReady = true');
  }
  const before = proxy.held.length;
  proxy.hold(mode);
  await driver.executeScript('history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"))', route);
  // The screen's reads go out within a few seconds.
  await sleep(8000);
  const held = proxy.held.slice(before);
  console.log(`${route}: ${held.length} reads held: ${held.map((entry) => entry.path).join(' ')}`);
  return held.length;
}

/** Leaves for a screen with nothing held, so that the next `openHeld` mounts its screen afresh. */
async function leave(driver) {
  await driver.executeScript('history.pushState({}, "", "/configuracion"); dispatchEvent(new PopStateEvent("popstate"))');
  await driver.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Configuración"]')), 30_000);
}

const screens = [
  {
    name: 'the dashboard',
    route: '/',
    reads: 15,
    shows: async (driver) => (await driver.executeScript('return document.querySelector(\'[data-testid="figure-cards"]\')?.innerText ?? ""')).includes('$ 1.250,00'),
    failure: 'No se pudieron cargar algunos reportes.',
  },
  {
    name: 'the price viewer',
    route: '/precios/listas-de-precios',
    reads: 6,
    shows: async (driver) => (await driver.findElements(By.css('tr[data-testid="viewer-row"]'))).length > 0,
    failure: 'Ocurrió un error al traer los productos! Por favor, intente más tarde.',
  },
];

describe('a stalled back office', { concurrency: true }, () => {
  for (const screen of screens) {
    it(`${screen.name}: held two minutes then answered, held past the limit, reloaded while held`, { timeout: 330_000 }, async () => {
      const { driver, proxy } = await stalledWindow();
      const alive = async () => assert.equal(await driver.executeScript('return 1 + 1'), 2);

      // Slow: every read held two minutes while bytes trickle, then answered.
      const slowSince = Date.now();
      const slowReads = await openHeld(driver, proxy, screen.route, 'slow');
      assert.ok(slowReads >= screen.reads, `${slowReads} reads held`);
      await sleep(120_000 - (Date.now() - slowSince));
      await alive();
      proxy.release();
      await waitFor(() => screen.shows(driver), 30_000, `${screen.name} with its data`);

      // Silent: each read ends at the limit with its error, then asks again.
      const silentFrom = proxy.held.length;
      await leave(driver);
      const silentSince = Date.now();
      await openHeld(driver, proxy, screen.route, 'silent');
      await driver.wait(until.elementLocated(By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(screen.failure)})]`)), stallLimitMs + 10_000);
      await waitFor(() => proxy.held.slice(silentFrom).every((entry) => entry.endedAt), stallLimitMs + 10_000 - (Date.now() - silentSince), 'every held read to end');
      for (const entry of proxy.held.slice(silentFrom))
        assert.ok(entry.endedAt - entry.heldAt < stallLimitMs + 5000, `${entry.method} ${entry.path} ended after ${entry.endedAt - entry.heldAt} ms`);
      proxy.release();
      await clickWhenReady(driver, retryButton);
      await waitFor(() => screen.shows(driver), 30_000, `${screen.name} after the retry`);

      // A reload while the reads are held: the new page gets its own answers.
      proxy.hold('slow');
      await driver.navigate().refresh();
      await sleep(20_000);
      await alive();
      proxy.release();
      await waitFor(() => screen.shows(driver), 30_000, `${screen.name} after the reload`);
    });
  }

  it('twenty answers held 90 s reach the page, and a reload while twenty are held drops them', { timeout: 330_000 }, async () => {
    const { driver, proxy } = await stalledWindow();
    await driver.get('app://localhost/__e2e/session');
    // Twenty calls, each in its own message, so twenty replies wait at once.
    const send = (from) =>
      driver.executeScript(
        `const [url, from] = arguments;
         window.__answers = window.__answers ?? [];
         if (!window.__listening) {
           window.__listening = true;
           window.addEventListener('quor:ipc-reply', (event) => window.__answers.push(...JSON.parse(event.detail)));
         }
         for (let i = 0; i < 20; i += 1)
           window.dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify({ id: from + i, cmd: 'rest_get', args: { url } }) }));`,
        `${proxy.url}/api/v1/auth/me`,
        from,
      );
    // Only the test's own calls: the page may make some of its own.
    const answers = () => driver.executeScript('return (window.__answers ?? []).filter((answer) => answer.id >= 1000 && answer.id < 4000)');

    proxy.hold('slow');
    await send(1000);
    // The page goes on talking meanwhile, each call after more than WebKit's
    // ten idle seconds, so its shared script context comes and goes under
    // the held replies; each is answered at once.
    const heldSince = Date.now();
    for (let call = 0; Date.now() - heldSince < 84_000; call += 1) {
      await sleep(12_000);
      const version = await callBridge(driver, 'plugin:app|version');
      assert.equal(version.ok, true, `call ${call} during the hold`);
    }
    await sleep(90_000 - (Date.now() - heldSince));
    assert.deepEqual(await answers(), []);
    proxy.release();
    const held = await waitFor(async () => {
      const got = await answers();
      return got.length === 20 && got;
    }, 30_000, 'the twenty answers');
    for (const answer of held) assert.equal(dataOf({ ok: answer.ok, value: JSON.stringify(answer.value) }).user.email, 'demo@quor.com.ar');

    proxy.hold('slow');
    await send(2000);
    await sleep(20_000);
    await driver.navigate().refresh();
    await driver.wait(async () => (await driver.executeScript('return document.readyState')) === 'complete', 10_000);
    await send(3000);
    await sleep(20_000);
    proxy.release();
    const fresh = await waitFor(async () => {
      const got = await answers();
      return got.length >= 20 && got;
    }, 30_000, 'the new page\'s answers');
    assert.deepEqual(fresh.map((answer) => answer.id).sort(), Array.from({ length: 20 }, (_, i) => 3000 + i));
    await sleep(5000);
    assert.equal((await answers()).length, 20);
  });
});
