// Electronic invoicing in the real window against the fake back office: the
// set-up sends the CUIT, the fiscal key and the address and saves the points
// of sale; then two ticked orders are invoiced in one request however fast
// "Facturar" is clicked, and the fiscal key is kept nowhere.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { closeQuor } from './support/quor-window.mjs';
import { byTestId, byText } from './support/screens.mjs';

const fiscalKey = 'Clave-Fiscal-9f3c';

describe('electronic invoicing in the window', () => {
  let office;
  let quor;
  const driver = () => quor.driver;
  // What the page writes to its console, kept across in-page navigation.
  const watchConsole = () =>
    driver().executeScript(`
      window.__consoleLines = [];
      for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
        const original = console[level].bind(console);
        console[level] = (...args) => { window.__consoleLines.push(args.map((arg) => { try { return typeof arg === 'string' ? arg : JSON.stringify(arg); } catch { return String(arg); } }).join(' ')); original(...args); };
      }`);
  const goInPage = (route) => driver().executeScript('history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  async function typeInto(locator, text) {
    const input = await driver().wait(until.elementLocated(locator), 10000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', input);
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'), Key.BACK_SPACE, text);
  }

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/configuracion' }));
    await watchConsole();
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('creates the certificate with CUIT, key and address, then saves the points of sale', async () => {
    const trigger = await driver().wait(until.elementLocated(By.xpath('//button[.//span[normalize-space(.)="Facturación Electrónica"]]')), 15000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', trigger);
    if ((await trigger.getAttribute('data-state')) !== 'open') await trigger.click();
    await typeInto(By.css('input[name="taxId"]'), '20-1234');
    await driver().wait(until.elementLocated(toastWith('Ingrese solo números')), 5000);
    await typeInto(By.css('input[name="taxId"]'), '20123456789');
    await typeInto(By.css('input[name="fiscalKey"]'), fiscalKey);
    assert.equal(await driver().findElement(By.css('input[name="fiscalKey"]')).getAttribute('type'), 'password');
    await clickWhenReady(driver(), By.xpath('//button[normalize-space(.)="Agregar datos" and not(@disabled)]'), 10000);
    await driver().wait(until.elementLocated(toastWith('El certificado se creó correctamente.')), 20000);
    const [enable] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/people/business/*/enable-invoice' });
    assert.equal(enable.status, 200, 'the back office took the key it was sent');
    assert.equal(enable.body.taxId, '20123456789');
    assert.equal(enable.body.taxCondition, 'MONOTRIBUTO');
    assert.deepEqual(enable.body.address, { street: 'Av. Corrientes', streetNumber: '1234', postalCode: '1043', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' });

    await driver().wait(until.elementLocated(byTestId('points-of-sale')), 15000);
    await clickWhenReady(driver(), By.xpath('//button[normalize-space(.)="Agregar puntos de venta" and not(@disabled)]'), 10000);
    await driver().wait(until.elementLocated(toastWith('Los puntos de venta se actualizaron correctamente.')), 15000);
    const [points] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/people/business/*/upsert-points-of-sale' });
    assert.deepEqual(points.body.pointsOfSales.map((entry) => entry.pointOfSaleId), [1, 2, 3]);
    await driver().wait(until.elementLocated(byText('h4', '¡Configuración Completada!')), 10000);
  });

  it('invoices two ticked orders in one request despite a double click, then shows their invoices', async () => {
    await goInPage('/ventas/facturacion');
    for (const orderId of ['ord-2001', 'ord-2007']) {
      const box = await driver().wait(until.elementLocated(By.css(`[data-order-id="${orderId}"] button[role="checkbox"]:not([disabled])`)), 20000);
      await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', box);
      await box.click();
    }
    await driver().wait(until.elementLocated(toastWith('2 órdenes seleccionadas')), 5000);
    const invoiceButton = await driver().findElement(By.xpath('//footer//button[normalize-space(.)="Facturar"]'));
    await driver().actions().doubleClick(invoiceButton).perform();
    await driver().wait(until.elementLocated(toastWith('Las facturas se generaron correctamente.')), 20000);
    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/invoices/process-invoices' });
    assert.equal(posts.length, 1, 'one request');
    assert.deepEqual(posts[0].body.orders.map((entry) => entry.orderId), ['ord-2001', 'ord-2007']);
    assert.deepEqual(posts[0].body.orders[0].buyerTaxInfo, {
      fullName: 'Ana Pérez', invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30123456',
      address: { street: 'Av. Rivadavia', streetNumber: '5100', postalCode: '1406', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' },
    });

    await clickWhenReady(driver(), byText('button', 'Volver a facturación'), 10000);
    await driver().wait(until.elementLocated(By.css('[data-order-id="ord-2001"]')), 15000);
    const card = await driver().findElement(By.css('[data-order-id="ord-2001"]'));
    assert.match(await card.getText(), /Ver factura/);
  });

  it('keeps the fiscal key out of the settings file, the console and the back office log', async () => {
    const settingsFile = path.join(quor.dataHome, 'ar.com.quor.desktop', 'settings.json');
    const settings = existsSync(settingsFile) ? readFileSync(settingsFile, 'utf8') : '';
    assert.ok(settings.length > 0, 'the settings file was written (the session lives there)');
    assert.ok(!settings.includes(fiscalKey), 'not in settings.json');
    const lines = await driver().executeScript('return window.__consoleLines');
    assert.ok(Array.isArray(lines) && !lines.some((line) => line.includes(fiscalKey)), 'not in the console');
    const log = await loggedRequests(office.url);
    assert.ok(log.length > 0 && !JSON.stringify(log).includes(fiscalKey), "not in the fake's log");
    await waitFor(async () => (await driver().findElements(By.css('input[name="fiscalKey"]'))).length === 0, 5000, 'the key field gone with the set-up');
  });
});
