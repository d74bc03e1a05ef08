// Signs in through the sign-in screen of the real window against this run's
// own fake back office: the owner straight in, a user of two businesses with
// the business choice and the e-mailed code, a wrong password, and a session
// the back office stops accepting during use.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeQuor, openQuor } from './support/quor-window.mjs';
import { failNext, pointPageAt, settingsStore, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';

// The sign-in screen under the test build's own router (the page's router
// has its "/login" route once the page root lands).
const loginRoute = '/login';
// A signed-in test page whose buttons call the BFF and the core service.
const probeRoute = '/__e2e/session';
const genericText = 'Hubo un problema, intente más tarde';
const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);

describe('signing in through the sign-in screen', () => {
  let quor;
  let office;
  let settingsFile;

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    settingsFile = path.join(quor.dataHome, 'ar.com.quor.desktop', 'settings.json');
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  const pathname = async () => new URL(await quor.driver.getCurrentUrl()).pathname;
  const waitForPath = (expected) => waitFor(async () => (await pathname()) === expected, 15000, `the route ${expected}`);
  const stored = async (key) => {
    const reply = await settingsStore(quor.driver, 'get', { key });
    assert.ok(reply.ok, `store get failed: ${reply.error}`);
    const [value, exists] = JSON.parse(reply.value);
    return exists ? value : undefined;
  };
  const onDisk = () => (existsSync(settingsFile) ? JSON.parse(readFileSync(settingsFile, 'utf8')) : {});
  const element = (locator) => quor.driver.wait(until.elementLocated(locator), 15000);

  /** Opens the sign-in screen signed out: no token, so its start check clears the rest. */
  async function openSignedOut() {
    await settingsStore(quor.driver, 'load', { options: { autoSave: false } });
    await settingsStore(quor.driver, 'delete', { key: 'token' });
    await pointPageAt(quor.driver, office.url, loginRoute);
    await waitFor(async () => (await stored('businessId')) === undefined, 10000, 'the start check to sign out');
  }

  async function submitForm(email, password) {
    await (await element(By.id('email'))).sendKeys(email);
    await (await element(By.id('password'))).sendKeys(password);
    const button = await element(By.css('button[type="submit"]'));
    await quor.driver.wait(until.elementIsEnabled(button), 10000);
    await button.click();
  }

  it('lets the owner in through the form', async () => {
    await openSignedOut();
    await submitForm('demo@quor.com.ar', 'demo1234');
    await waitForPath('/');
    assert.match(await stored('token'), /^acc\./);
    assert.match(await stored('refreshToken'), /^ref\./);
    assert.equal(await stored('businessId'), 'biz-almacen');
    assert.equal((await stored('user')).email, 'demo@quor.com.ar');
  });

  it('shows the generic text for a wrong password and stays on the form', async () => {
    await openSignedOut();
    await submitForm('demo@quor.com.ar', 'wrong-password');
    await element(withText(genericText));
    assert.equal(await pathname(), loginRoute);
    assert.equal(await stored('token'), undefined);
    const page = await quor.driver.findElement(By.css('main')).getText();
    assert.doesNotMatch(page, /HTTP|Unauthorized/);
  });

  it('enters the second business of a user after the choice and the e-mailed code', async () => {
    await openSignedOut();
    await submitForm('socio@quor.com.ar', 'demo1234');
    await element(withText('Como propietario de:'));
    await (await element(By.xpath('//button[normalize-space(.)="Ferretería El Tornillo"]'))).click();
    await element(By.id('verification-input-1'));
    for (const [index, digit] of [...'12345'].entries()) {
      await quor.driver.findElement(By.id(`verification-input-${index + 1}`)).sendKeys(digit);
    }
    await (await element(By.xpath('//button[normalize-space(.)="Enviar"]'))).click();
    await waitForPath('/');
    assert.equal(await stored('businessId'), 'biz-ferreteria');
    assert.equal((await stored('user')).businessName, 'Ferretería El Tornillo');
  });

  it('signs out to the sign-in screen when the BFF refuses the session and its renewal, and the token leaves the disk', async () => {
    assert.equal(await pathname(), '/');
    await settingsStore(quor.driver, 'save');
    assert.ok(onDisk().token, 'the signed-in store was written');
    await pointPageAt(quor.driver, office.url, probeRoute);
    await failNext(office.url, { method: 'POST', path: '/api/v1/auth/refresh', answer: { status: 401, body: { message: 'Token de autorización no válido' } } });
    await fetch(`${office.url}/__test/expire-access-tokens`, { method: 'POST' });
    await (await element(By.id('probe-bff'))).click();
    await waitForPath('/login');
    await element(By.id('email'));
    await waitFor(() => !('refreshToken' in onDisk()), 10000, 'the signed-out store on disk');
    assert.equal(onDisk().token, undefined);
    assert.equal(await stored('token'), undefined);
  });

  it('signs out with a full load of "/login" when the core service refuses and the renewal fails', async () => {
    await openSignedOut();
    await submitForm('demo@quor.com.ar', 'demo1234');
    await waitForPath('/');
    await settingsStore(quor.driver, 'save');
    // Spend the stored refresh token, as another window renewing first would.
    const spent = await fetch(`${office.url}/api/v1/auth/refresh`, {
      method: 'POST',
      headers: { Authorization: `Bearer ${await stored('refreshToken')}`, businessid: await stored('businessId') },
    });
    assert.equal(spent.status, 201);
    await pointPageAt(quor.driver, office.url, probeRoute);
    await fetch(`${office.url}/__test/expire-access-tokens`, { method: 'POST' });
    await (await element(By.id('probe-core'))).click();
    await waitForPath('/login');
    await waitFor(() => !('token' in onDisk()), 10000, 'the token to leave the disk');
    assert.equal(onDisk().refreshToken, undefined);
  });
});
