// Printing in the real window: the printer settings section and the receipt
// print flow, mounted on the page's test harness, against printers played by
// loopback listeners: the browser without a printer, the fallback from a
// printer that refuses, and the bytes a listening one receives.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { startPrinterListener } from './support/loopback-printer.mjs';
import { callBridge, closeQuor, openQuor } from './support/quor-window.mjs';

const HARNESS = 'app://localhost/__e2e/printing';

/** A loopback port nobody listens on: connections to it are refused. */
function refusedPort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Stands in for the print dialog: each hidden receipt frame gets a print()
// that records what it would have printed.
const RECORD_PRINTS = `
  window.__prints = [];
  new MutationObserver((changes) => {
    for (const change of changes) for (const node of change.addedNodes) {
      if (!(node instanceof HTMLIFrameElement)) continue;
      node.contentWindow.print = () => window.__prints.push({
        title: node.contentDocument.title,
        text: node.contentDocument.body.innerText,
        images: node.contentDocument.images.length,
        width: node.style.width,
      });
    }
  }).observe(document.body, { childList: true });`;

const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);

describe('printing in the window', () => {
  let quor;
  let settingsFile;
  let listener;

  const driver = () => quor.driver;
  const storedPrinterConfig = () => {
    if (!existsSync(settingsFile)) return undefined;
    return JSON.parse(readFileSync(settingsFile, 'utf8')).printerConfig;
  };
  async function typeInto(name, text) {
    const input = await driver().findElement(By.css(`input[name="${name}"]`));
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'));
    await input.sendKeys(Key.BACK_SPACE);
    await input.sendKeys(text);
  }
  async function chooseConnection(type) {
    await driver().findElement(By.css(`select[name="connectionType"] option[value="${type}"]`)).click();
  }
  async function prints() {
    return driver().executeScript('return window.__prints');
  }
  async function openHarness() {
    await driver().get(HARNESS);
    await driver().wait(until.elementLocated(By.css('[data-testid="printer-settings"]')), 15000);
    await driver().executeScript(RECORD_PRINTS);
  }

  before(async () => {
    quor = await openQuor();
    settingsFile = path.join(quor.dataHome, 'ar.com.quor.desktop', 'settings.json');
    listener = await startPrinterListener();
    await openHarness();
  });
  after(async () => {
    listener?.close();
    await closeQuor(quor);
  });

  it('prints the receipt through the browser when no printer is configured', async () => {
    const button = await driver().wait(until.elementLocated(By.css('[data-testid="print-ticket"]:not([disabled])')), 10000);
    assert.equal(await button.getAttribute('data-thermal'), 'false');
    await button.click();
    const [printed] = await waitFor(async () => (await prints()).length > 0 && prints(), 5000, 'the browser print');
    assert.equal(printed.title, 'Ticket de Venta');
    assert.equal(printed.width, '80mm');
    // The product's name is shown as written, and adds no image.
    assert.match(printed.text, /<img src=x onerror=alert\(1\)>/);
    assert.equal(printed.images, 0);
    assert.deepEqual(await driver().findElements(toastWith('Error de impresora')), []);
  });

  // "Probar impresora" and saving or deleting "printerConfig" run on the configuration page's
  // "Impresora" panel (configuration.test.mjs).

  it('a printer that refuses connections shows "Error de impresora" and prints through the browser', async () => {
    await chooseConnection('tcp');
    await typeInto('tcpHost', '127.0.0.1');
    await typeInto('tcpPort', String(await refusedPort()));
    await driver().findElement(byText('button', 'Guardar')).click();
    await waitFor(() => storedPrinterConfig()?.ticketPrinter?.host === '127.0.0.1', 5000, 'the saved printer');

    const before = (await prints()).length;
    await driver().findElement(By.css('[data-testid="remount"]')).click();
    const button = await driver().wait(until.elementLocated(By.css('[data-testid="print-ticket"][data-thermal="true"]:not([disabled])')), 10000);
    await button.click();
    await driver().wait(until.elementLocated(toastWith('Error de impresora')), 15000);
    const after = await waitFor(async () => (await prints()).length > before && prints(), 5000, 'the browser fallback');
    assert.equal(after.at(-1).title, 'Ticket de Venta');
  });

  it('prints the accented capitals and signs of code page 437 as their own bytes on a thermal printer', async () => {
    await typeInto('tcpPort', String(listener.port));
    await driver().findElement(byText('button', 'Guardar')).click();
    await waitFor(() => storedPrinterConfig()?.ticketPrinter?.port === listener.port, 5000, 'the saved printer');
    await closeToasts(driver());
    await driver().findElement(By.css('[data-testid="remount"]')).click();
    const button = await driver().wait(until.elementLocated(By.css('[data-testid="print-ticket"][data-thermal="true"]:not([disabled])')), 10000);
    await button.click();
    const bytes = await waitFor(() => listener.bytes().includes(Buffer.from([0x1d, 0x56, 0x00])) && listener.bytes(), 15000, 'the whole receipt');
    // ALMACÉN DON PEPE (É = 90) and "Torta ¡Gracias Mamá!" (¡ = AD, á = A0).
    assert.ok(bytes.includes(Buffer.concat([Buffer.from('ALMAC'), Buffer.from([0x90]), Buffer.from('N DON PEPE\n')])));
    assert.ok(bytes.includes(Buffer.concat([Buffer.from('Torta '), Buffer.from([0xad]), Buffer.from('Gracias Mam'), Buffer.from([0xa0]), Buffer.from('!')])));
    assert.deepEqual(await driver().findElements(toastWith('Error de impresora')), []);
  });
});
