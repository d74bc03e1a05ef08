// "/configuracion" in the real window against the fake back office: the
// profile sends only what changed, the overselling switch posts once however
// fast it is clicked, and the "Impresora" panel tests, saves and deletes the
// ticket printer (a loopback listener plays the printer).

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { startPrinterListener } from './support/loopback-printer.mjs';
import { callBridge, closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);

describe('the configuration page in the window', () => {
  let quor;
  let office;
  let listener;
  let settingsFile;
  const driver = () => quor.driver;
  const storedPrinterConfig = () => (existsSync(settingsFile) ? JSON.parse(readFileSync(settingsFile, 'utf8')).printerConfig : undefined);
  async function typeInto(css, text) {
    const input = await driver().findElement(By.css(css));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', input);
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'));
    await input.sendKeys(Key.BACK_SPACE);
    await input.sendKeys(text);
  }
  async function chooseTcp() {
    const select = await driver().wait(until.elementLocated(By.css('select[name="connectionType"]')), 10000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', select);
    await clickWhenReady(driver(), By.css('select[name="connectionType"] option[value="tcp"]'));
  }
  async function openPanel(title) {
    const trigger = await driver().wait(until.elementLocated(By.xpath(`//button[.//span[normalize-space(.)=${JSON.stringify(title)}]]`)), 10000);
    if ((await trigger.getAttribute('data-state')) !== 'open') await trigger.click();
  }

  before(async () => {
    office = await startFakeBackOffice();
    listener = await startPrinterListener();
    quor = await openQuor();
    settingsFile = path.join(quor.dataHome, 'ar.com.quor.desktop', 'settings.json');
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().get('app://localhost/');
    await signIn(driver(), office.url);
    await pointPageAt(driver(), office.url, '/configuracion');
    await driver().wait(until.elementLocated(By.css('[data-testid="profile-form"]')), 15000);
  });
  after(async () => {
    listener?.close();
    await closeQuor(quor);
    await office?.close();
  });

  it('a last-name change sends only the type and the last name, without asking the password', async () => {
    await waitFor(async () => (await driver().findElement(By.css('#profile-lastName')).getAttribute('value')) === 'Giménez', 5000, 'the loaded profile');
    await typeInto('#profile-lastName', 'Gómez');
    await clickWhenReady(driver(), byText('button', 'Editar perfil'));
    await driver().wait(until.elementLocated(toastWith('El perfil fue editado correctamente.')), 10000);
    const [sent] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/auth/update/*' });
    assert.deepEqual(sent.body, { type: 'owner', lastName: 'Gómez' });
    assert.deepEqual(await driver().findElements(byText('h2', 'Cambiar Contraseña')), []);
  });

  it('a double click on the overselling switch sends one request', async () => {
    const toggle = await driver().wait(until.elementLocated(By.css('[data-testid="overselling-switch"]')), 10000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', toggle);
    await driver().actions().doubleClick(toggle).perform();
    await driver().wait(until.elementLocated(toastWith('La información sobre sobre-stock se actualizó correctamente.')), 10000);
    await waitFor(async () => (await toggle.getAttribute('data-state')) === 'checked' && (await toggle.isEnabled()), 10000, 'the refetched state');
    const calls = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/people/business/*/overselling' });
    assert.equal(calls.length, 1);
    await driver().findElement(byText('label', 'Deshabilitar sobre-stock'));
  });

  it('"Probar impresora" in the "Impresora" panel sends the test page to a TCP printer', async (t) => {
    const probe = await callBridge(driver(), 'test_printer', { config: { type: 'tcp', host: '127.0.0.1', port: 1 } });
    if (!probe.ok && probe.error === 'Command test_printer not found') return t.skip('the native printing commands are not in this build');
    await openPanel('Impresora');
    await driver().wait(until.elementLocated(By.css('[data-testid="printer-settings"]')), 10000);
    await chooseTcp();
    await typeInto('input[name="tcpHost"]', '127.0.0.1');
    await typeInto('input[name="tcpPort"]', String(listener.port));
    await clickWhenReady(driver(), byText('button', 'Probar impresora'));
    await driver().wait(until.elementLocated(toastWith('Prueba exitosa')), 15000);
    const bytes = await waitFor(() => listener.bytes().length >= 142 && listener.bytes(), 5000, 'the test page bytes');
    assert.equal(bytes.length, 142);
    assert.deepEqual([...bytes.subarray(0, 2)], [0x1b, 0x40]);
  });

  it('saving and deleting the printer changes "printerConfig" in the settings file', async () => {
    await openPanel('Impresora');
    await chooseTcp();
    await typeInto('input[name="tcpHost"]', '127.0.0.1');
    await typeInto('input[name="tcpPort"]', String(listener.port));
    await clickWhenReady(driver(), byText('button', 'Guardar'));
    await driver().wait(until.elementLocated(toastWith('Configuracion guardada')), 10000);
    // A look at the section and its toast at 1200 x 800.
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'printer-settings-saved.png'));
    const saved = await waitFor(() => storedPrinterConfig(), 5000, 'printerConfig in settings.json');
    assert.deepEqual(saved, { ticketPrinter: { type: 'tcp', host: '127.0.0.1', port: listener.port } });
    await clickWhenReady(driver(), byText('button', 'Eliminar configuración'));
    await driver().wait(until.elementLocated(toastWith('Impresora eliminada')), 10000);
    await waitFor(() => existsSync(settingsFile) && storedPrinterConfig() === undefined, 5000, 'printerConfig removed');
  });
});
