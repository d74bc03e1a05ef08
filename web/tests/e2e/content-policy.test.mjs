// The page's content security policy in the real window: the screens load
// and work with it (their scripts, lazy screens, workers, pictures, the maps
// stand-in, the back office's calls and socket), while a script put into the
// page does not run and cannot send what it reads to another address. The
// policy names every script of the build by the hash of its bytes.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { repoRoot } from './support/quor-window.mjs';
import { openAsOwner } from './support/screens.mjs';

const errorScreen = By.xpath('//h1[normalize-space(.)="Algo salió mal"]');

// Each violation the window reports from now on, kept on the page.
const watchViolations = `
  window.__violations = [];
  document.addEventListener('securitypolicyviolation', (event) => window.__violations.push(event.violatedDirective + ' ' + event.blockedURI));`;

describe('the page\'s content security policy', () => {
  let owner;
  before(async () => {
    owner = await openAsOwner();
  });
  after(async () => owner?.close());

  it('names every script of the build by its hash and allows no inline script', async () => {
    const policy = await owner.driver.executeScript('return document.querySelector(\'meta[http-equiv="Content-Security-Policy"]\')?.content ?? null');
    assert.ok(policy, 'the page carries a policy');
    const scriptSources = policy.split('; ').find((directive) => directive.startsWith('script-src ')).split(' ').slice(1);
    const dist = path.join(repoRoot, 'web/dist/assets');
    const scripts = readdirSync(dist).filter((name) => /\.m?js$/.test(name));
    assert.ok(scripts.length > 3);
    for (const name of scripts) {
      const hash = `'sha256-${createHash('sha256').update(readFileSync(path.join(dist, name))).digest('base64')}'`;
      assert.ok(scriptSources.includes(hash), `${name} is named by its hash`);
    }
    assert.ok(!scriptSources.includes("'unsafe-inline'") && !scriptSources.includes("'unsafe-eval'"));
  });

  it('loads the screens with it, lazily loaded code and workers included', async () => {
    const { driver, go } = owner;
    await owner.open('/');
    await driver.executeScript(watchViolations);
    // Screens with a chart, the maps stand-in's address search, pictures of the image store, a calendar.
    for (const [route, shown] of [
      ['/', '//main//*[contains(normalize-space(.), "Nueva venta mostrador")]'],
      ['/inventario/productos?productId=prd-yogur', '//*[@data-testid="product-prd-yogur"]'],
      ['/proveedores/agregar', '//main//input'],
      ['/reservas', '//main//*[contains(@class, "rbc-")]'],
      ['/chat', '//main//textarea'],
    ]) {
      await go(route);
      await owner.find(By.xpath(shown), 30000);
      assert.equal((await driver.findElements(errorScreen)).length, 0, route);
    }
    assert.deepEqual(await driver.executeScript('return window.__violations'), []);
  });

  it('does not run a script put into the page, nor let one call another address', async () => {
    const { driver } = owner;
    await driver.executeScript(watchViolations);
    await driver.executeScript(`
      window.__ran = false;
      const script = document.createElement('script');
      script.textContent = 'window.__ran = true';
      document.body.append(script);
      const handler = document.createElement('div');
      handler.innerHTML = '<img src="data:image/gif;base64,R0lGODlhAQABAAAAACw=" onload="window.__ran = true">';
      document.body.append(handler);`);
    // The back office is reached by its loopback address; the same server under another name is not.
    const elsewhere = new URL(owner.office.url);
    elsewhere.hostname = 'localhost';
    const fetched = await driver.executeAsyncScript(
      'const done = arguments[arguments.length - 1]; fetch(arguments[0]).then(() => done("sent"), () => done("refused"));',
      `${elsewhere.origin}/__test/health`,
    );
    await waitFor(async () => (await driver.executeScript('return window.__violations.length')) >= 3, windowWaitMs, 'the refusals');
    assert.equal(await driver.executeScript('return window.__ran'), false);
    assert.equal(fetched, 'refused');
    const violations = await driver.executeScript('return window.__violations');
    assert.ok(violations.some((entry) => entry.startsWith('script-src') || entry.startsWith('script-src-elem')), violations.join('; '));
    assert.ok(violations.some((entry) => entry.startsWith('connect-src')), violations.join('; '));
  });
});
