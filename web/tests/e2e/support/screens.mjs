// Opening a screen of the page as the shop owner, and finding its controls by
// their text, as the screens' end-to-end files do.

import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { By, Key, until } from 'selenium-webdriver';
import { pointPageAt, signIn, startFakeBackOffice } from './fake-backoffice.mjs';
import { clickWhenReady, waitFor, windowWaitMs } from './page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './quor-window.mjs';
import { startStallingProxy } from './stalling-proxy.mjs';

export const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
export const inDialog = (tag, text) => By.xpath(`//*[@role="dialog" or @role="alertdialog"]//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
export const byTestId = (id) => By.css(`[data-testid=${JSON.stringify(id)}]`);
/** The page's dd/mm/aaaa date field, inside `scope` (a CSS selector) when given. */
export const dayField = (scope = '') => By.css(`${scope} input[placeholder="dd/mm/aaaa"]`.trim());
/** "2027-01-15" as a user types it: "15/01/2027". */
export const typedDay = (day) => day.split('-').reverse().join('/');

/**
 * Types a day into a date field as a user does: what it holds selected and
 * typed over. WebDriver's own clear leaves the field, and the field's render on
 * leaving puts the old text back before the new keys arrive.
 */
export async function typeDay(driver, locator, text) {
  await waitFor(async () => {
    const field = await driver.wait(until.elementLocated(locator), windowWaitMs);
    // One call each: keys sent after a chord in the same call are lost.
    await field.sendKeys(Key.chord(Key.CONTROL, 'a'));
    await field.sendKeys(Key.BACK_SPACE);
    await field.sendKeys(text);
    return (await field.getAttribute('value')) === text;
  }, windowWaitMs, `typing ${text} into ${locator}`);
}

/**
 * The fake back office behind a stalling proxy (support/stalling-proxy.mjs) and the window at
 * 1200 x 800 on the app's page, not signed in yet; `close` ends all three. What started before
 * a failure is ended before it is thrown.
 */
export async function openBehindProxy() {
  const started = [];
  const close = async () => {
    for (const end of started.reverse()) await end().catch(() => {});
  };
  try {
    const office = await startFakeBackOffice();
    started.push(() => office.close());
    const proxy = await startStallingProxy(office.url);
    started.push(() => proxy.close());
    const quor = await openQuor();
    started.push(() => closeQuor(quor));
    await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
    await quor.driver.get('app://localhost/');
    return { office, proxy, quor, close };
  } catch (error) {
    await close();
    throw error;
  }
}

/**
 * The fake back office (with `extraClients` generated clients) and the window (`binary`'s) at 1200 x 800, signed in as the demo owner (or the owner of `email`).
 * With `network` (support/network-namespace.mjs) the window runs inside that namespace and
 * reaches the back office at the same address there; `onOutput` is openQuor's.
 * What started before a failure is ended before it is thrown: the caller has nothing to close yet,
 * and the back office's open server would hold the file until its bound.
 */
export async function openAsOwner({ email, env, extraClients, binary, network, onOutput } = {}) {
  const office = await startFakeBackOffice({ extraClients });
  let quor;
  try {
    if (network) await network.expose(Number(new URL(office.url).port));
    quor = await openQuor({ env, network, onOutput, ...(binary ? { binary } : {}) });
    await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
    // signIn opens the app's page it signs in from.
    await signIn(quor.driver, office.url, email);
  } catch (error) {
    await closeQuor(quor);
    await office.close().catch(() => {});
    throw error;
  }
  const driver = quor.driver;
  return {
    office,
    driver,
    open: (route) => pointPageAt(driver, office.url, route),
    /** Moves to `route` inside the page, as its own links do: what the page has read stays in its cache. */
    go: (route) => driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route),
    click: async (locator, timeoutMs = windowWaitMs) => {
      await driver.wait(until.elementLocated(locator), timeoutMs);
      return clickWhenReady(driver, locator, timeoutMs);
    },
    find: (locator, timeoutMs = windowWaitMs) => driver.wait(until.elementLocated(locator), timeoutMs),
    // A field the screen renders again while it settles is found afresh.
    // `shown` is what the field then holds when it writes the text its own way
    // (a money field shows "1000" as "1.000").
    type: (locator, text, shown = text) =>
      waitFor(async () => {
        try {
          const field = await driver.wait(until.elementLocated(locator), windowWaitMs);
          await field.clear();
          await field.sendKeys(text);
          return (await field.getAttribute('value')) === shown;
        } catch (error) {
          if (error.name !== 'StaleElementReferenceError' && error.name !== 'NoSuchElementError') throw error;
          return false;
        }
      }, windowWaitMs, `typing into ${locator}`),
    /** A picture of the window into build/, after the colour transitions (screenshotWindow waits for them). */
    screenshot: async (name) => {
      const dir = path.join(repoRoot, 'build');
      mkdirSync(dir, { recursive: true });
      await screenshotWindow(driver, path.join(dir, `${name}.png`));
    },
    close: async () => {
      await closeQuor(quor);
      await office.close();
    },
  };
}

/**
 * Opens "Ver historial" of one inventory on its shop's inventory page (already
 * open): the product's card is expanded first. Each control is scrolled to the
 * middle before the click, since the last card sits under the footer that stays in view.
 */
export async function openStockHistory({ driver, find, click }, productId, inventoryId) {
  const reveal = async (locator) => driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', await find(locator));
  const expand = By.xpath(`//*[@data-testid="stock-product-${productId}"]//button[@aria-expanded]`);
  await reveal(expand);
  await click(expand);
  const history = By.xpath(`//*[@data-testid="stock-inventory-${inventoryId}"]//button[normalize-space(.)="Ver historial"]`);
  await reveal(history);
  await click(history);
}
