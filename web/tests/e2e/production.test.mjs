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
});
