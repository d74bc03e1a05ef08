// Typing into the sign-in screen through the X display, as a keyboard does:
// an address typed quickly lands whole in the e-mail field while the
// backdrop animates, and signs in.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { pointPageAt, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { quorPid } from './support/processes.mjs';
import { closeQuor, openQuor } from './support/quor-window.mjs';
import { focusWindow, typeKeys } from './support/x-window.mjs';

// 40 characters: an address as long as a shop's shared mailbox can be.
const longAddress = 'administracion.sucursal.este@quor.com.ar';

describe('typing on the sign-in screen', () => {
  let quor;
  let office;

  before(async () => {
    office = await startFakeBackOffice();
    const owner = office.backOffice.data.accounts.find((entry) => entry.id === 'usr-owner');
    office.backOffice.data.accounts.push({ ...owner, id: 'usr-long-address', email: longAddress });
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('keeps every one of 40 keys typed at 20 a second in the e-mail field, and signs in', async () => {
    assert.equal(longAddress.length, 40);
    const { driver } = quor;
    await pointPageAt(driver, office.url, '/login');
    const email = await driver.wait(until.elementLocated(By.id('email')), 15000);
    await focusWindow(quorPid(quor.driverPid));
    await email.click();
    // The window has the keyboard, as it had when keys were lost.
    assert.equal(await driver.executeScript('return document.hasFocus()'), true);
    await typeKeys(longAddress, 20);
    await waitFor(async () => (await email.getAttribute('value')).length >= 40, 5000, 'the typed keys');
    assert.equal(await email.getAttribute('value'), longAddress);
    assert.equal(await driver.findElement(By.id('password')).getAttribute('value'), '');

    await driver.findElement(By.id('password')).sendKeys('demo1234');
    await driver.findElement(By.css('button[type="submit"]')).click();
    await waitFor(async () => new URL(await driver.getCurrentUrl()).pathname === '/', 15000, 'the signed-in start page');
  });
});
