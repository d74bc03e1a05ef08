// Allocating payments and keeping supplier initial debts, in the real window
// against the fake back office: an initial debt registered with Mayorista Sur,
// a supplier payment and a client's collection each spread over two debts in
// one round, and an allocation screen that went through a reload.

import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);
const inDialog = (text) => By.xpath(`//*[@role="dialog"]//button[normalize-space(.)=${JSON.stringify(text)}]`);

describe('allocation and supplier initial debts in the window', () => {
  let office;
  let quor;
  let session;
  const driver = () => quor.driver;
  const click = (locator, timeoutMs = 10000) => clickWhenReady(driver(), locator, timeoutMs);
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const open = (route) => pointPageAt(driver(), office.url, route);
  const currentPath = () => driver().executeScript('return window.location.pathname');

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    session = await signIn(driver(), office.url);
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('registers an initial debt of 1.234,50 with Mayorista Sur once, and lists it', async () => {
    await open('/compras/deuda-inicial');
    await find(By.css('[data-testid="supplier-debt-pid-dn-1"]'));
    await click(button('Agregar deuda inicial'));
    await click(button('Agregar proveedor'));
    await click(inDialog('Mayorista Sur'));
    await click(button('Agregar local'));
    await click(inDialog('Local Centro'));
    await (await find(By.css('input[placeholder="Ingrese el monto de la deuda inicial..."]'))).sendKeys('1234,50');
    await (await find(By.css('textarea[placeholder="Comentarios de la deuda inicial..."]'))).sendKeys('Cuenta de la libreta');
    const add = await find(button('Agregar deuda'));
    await driver().actions().doubleClick(add).perform();
    await find(withText('La deuda inicial con el proveedor se agregó correctamente.'));
    const calls = await loggedRequests(office.url, { method: 'POST', path: `${core}/purchase/initial-debt` });
    assert.equal(calls.length, 1);
    assert.deepEqual(
      { ...calls[0].body, observations: calls[0].body.observations.message },
      { businessId: 'biz-almacen', supplierId: 'sup-mayorista', warehouseId: 'wh-centro', totalAmount: '1.234,50', observations: 'Cuenta de la libreta' },
    );

    await click(button('Volver'));
    const row = await find(By.xpath('//li[@data-testid][.//span[normalize-space(.)="Mayorista Sur"]]'));
    assert.match(await row.getText(), /\$ 1\.234,50[\s\S]*\$ 1\.234,50[\s\S]*Pendiente/);
  });

  it('opens the list on one debt from a payment\'s link and shows its detail at 1200 x 800', async () => {
    await open('/compras/deuda-inicial?initialDebtId=pid-dn-1');
    await find(withText('ID de la deuda: pid-dn-1'));
    await waitFor(async () => (await driver().findElements(By.css('[data-testid^="supplier-debt-"]'))).length === 1, 10000, 'only the linked debt');
    await click(By.css('[data-testid="supplier-debt-pid-dn-1"] button[aria-expanded]'));
    await find(withText('Información de la deuda inicial'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build/supplier-initial-debts.png'));
  });

  it('sends a reloaded allocation screen back to its list', async () => {
    await open('/cobros/asignar/dep-club-2');
    await waitFor(async () => (await currentPath()) === '/cobros', 10000, 'the collection list');
    await open('/compras/pagos/asignar/dsb-ms-1');
    await waitFor(async () => (await currentPath()) === '/compras/pagos', 10000, 'the payment list');
  });
});
