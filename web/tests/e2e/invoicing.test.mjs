// Electronic invoicing in the real window against the fake back office: the
// set-up sends the CUIT, the fiscal key and the address and saves the points
// of sale; then two ticked orders are invoiced in one request however fast
// "Facturar" is clicked, and the fiscal key is kept nowhere.

import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, settingsStore } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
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
    const input = await driver().wait(until.elementLocated(locator), windowWaitMs);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', input);
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'));
    await input.sendKeys(Key.BACK_SPACE);
    await input.sendKeys(text);
  }

  async function press(text) {
    const locator = By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)} and not(@disabled)]`);
    const button = await driver().wait(until.elementLocated(locator), windowWaitMs);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', button);
    await clickWhenReady(driver(), locator, windowWaitMs);
  }

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/configuracion' }));
    await watchConsole();
  });
  after(async () => {
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'invoicing-last.png')).catch(() => undefined);
    await closeQuor(quor);
    await office?.close();
  });

  it('creates the certificate with CUIT, key and address, then saves the points of sale', async () => {
    const trigger = await driver().wait(until.elementLocated(By.xpath('//button[.//span[normalize-space(.)="Facturación Electrónica"]]')), windowWaitMs);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', trigger);
    if ((await trigger.getAttribute('data-state')) !== 'open') await trigger.click();
    await typeInto(By.css('input[name="taxId"]'), '20-1234');
    await driver().wait(until.elementLocated(toastWith('Ingrese solo números')), windowWaitMs);
    await typeInto(By.css('input[name="taxId"]'), '20123456789');
    await typeInto(By.css('input[name="fiscalKey"]'), fiscalKey);
    assert.equal(await driver().findElement(By.css('input[name="fiscalKey"]')).getAttribute('type'), 'password');
    await press('Agregar datos');
    await driver().wait(until.elementLocated(toastWith('El certificado se creó correctamente.')), windowWaitMs);
    const [enable] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/people/business/*/enable-invoice' });
    assert.equal(enable.status, 200, 'the back office took the key it was sent');
    assert.equal(enable.body.taxId, '20123456789');
    assert.equal(enable.body.taxCondition, 'MONOTRIBUTO');
    assert.deepEqual(enable.body.address, { street: 'Av. Corrientes', streetNumber: '1234', postalCode: '1043', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' });

    // The seeded point of sale shows with its number: "Local Centro" is number 1.
    const table = await driver().wait(until.elementLocated(byTestId('points-of-sale')), windowWaitMs);
    const seeded = await table.findElements(By.css('tbody tr'));
    assert.deepEqual(await Promise.all(seeded.map((row) => row.getAttribute('data-warehouse-id'))), ['wh-centro']);
    assert.equal(await seeded[0].findElement(By.css('td')).getText(), '1');
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'invoicing-points-of-sale.png'));
    // Saved numbers that leave shops out are proposed afresh, every shop numbered.
    await press('Modificar puntos de venta');
    await press('Actualizar puntos de venta');
    await driver().wait(until.elementLocated(toastWith('Los puntos de venta se actualizaron correctamente.')), windowWaitMs);
    const [points] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/people/business/*/upsert-points-of-sale' });
    assert.deepEqual(points.body.pointsOfSales.map((entry) => entry.pointOfSaleId), [1, 2, 3]);
    await driver().wait(until.elementLocated(byText('h4', '¡Configuración Completada!')), windowWaitMs);
  });

  it('invoices two ticked orders in one request despite a double click, then shows their invoices', async () => {
    await goInPage('/ventas/facturacion');
    for (const orderId of ['ord-2001', 'ord-2007']) {
      const box = await driver().wait(until.elementLocated(By.css(`[data-order-id="${orderId}"] button[role="checkbox"]:not([disabled])`)), windowWaitMs);
      await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', box);
      await box.click();
    }
    await driver().wait(until.elementLocated(toastWith('2 órdenes seleccionadas')), windowWaitMs);
    // The set-up's toasts sit over the footer's corner until they go.
    await waitFor(async () => (await driver().findElements(toastWith('Los puntos de venta se actualizaron correctamente.'))).length === 0, windowWaitMs, 'the toasts gone');
    const invoiceButton = await driver().findElement(By.xpath('//footer//button[normalize-space(.)="Facturar"]'));
    await driver().actions().doubleClick(invoiceButton).perform();
    await driver().wait(until.elementLocated(toastWith('Las facturas se generaron correctamente.')), windowWaitMs);
    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/invoices/process-invoices' });
    assert.equal(posts.length, 1, 'one request');
    assert.deepEqual(posts[0].body.orders.map((entry) => entry.orderId), ['ord-2001', 'ord-2007']);
    assert.deepEqual(posts[0].body.orders[0].buyerTaxInfo, {
      // A Monotributo business (as just set up) invoices a final consumer with a "C".
      fullName: 'Ana Pérez', invoiceType: 11, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30123456',
      address: { street: 'Av. Rivadavia', streetNumber: '5100', postalCode: '1406', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' },
    });

    await press('Volver a facturación');
    await driver().wait(until.elementLocated(By.css('[data-order-id="ord-2001"]')), windowWaitMs);
    const card = await driver().findElement(By.css('[data-order-id="ord-2001"]'));
    assert.match(await card.getText(), /Ver factura/);
  });

  it('keeps the fiscal key out of the settings file, the console and the back office log', async () => {
    // The store as the program holds it, written out, and whatever else it wrote to disk.
    await settingsStore(driver(), 'save');
    const settingsFile = path.join(quor.dataHome, 'ar.com.quor.desktop', 'settings.json');
    assert.ok(existsSync(settingsFile) && readFileSync(settingsFile, 'utf8').includes('token'), 'settings.json holds the session');
    const written = readdirSync(quor.dataHome, { recursive: true }).map((name) => path.join(quor.dataHome, String(name))).filter((file) => statSync(file).isFile());
    assert.deepEqual(written.filter((file) => readFileSync(file).includes(fiscalKey)), [], 'not in settings.json nor any file the program wrote');
    assert.ok(!JSON.stringify(await settingsStore(driver(), 'entries')).includes(fiscalKey), 'not in the store');
    const lines = await driver().executeScript('return window.__consoleLines');
    assert.ok(Array.isArray(lines) && !lines.some((line) => line.includes(fiscalKey)), 'not in the console');
    const log = await loggedRequests(office.url);
    assert.ok(log.length > 0 && !JSON.stringify(log).includes(fiscalKey), "not in the fake's log");
    await waitFor(async () => (await driver().findElements(By.css('input[name="fiscalKey"]'))).length === 0, windowWaitMs, 'the key field gone with the set-up');
  });
});
