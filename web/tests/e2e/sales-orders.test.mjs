// The orders list and an order's detail in the real window against the fake
// back office: a link to one client's orders filters and names the chip,
// "De la orden" saves a PDF of the order, and cancelling sends one request.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { byTestId, byText, inDialog } from './support/screens.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const run = promisify(execFile);

describe('sales orders in the window', () => {
  let office;
  let quor;
  let desktop;
  let scratch;
  const driver = () => quor.driver;
  const shownOrderIds = async () => {
    await driver().wait(until.elementLocated(byTestId('order-row')), 15000);
    return Promise.all((await driver().findElements(byTestId('order-row'))).map((row) => row.getAttribute('data-order-id')));
  };
  const openOrder = async (orderId) => {
    await pointPageAt(driver(), office.url, `/ventas?orderId=${orderId}`);
    // A lone order looked up by id opens by itself.
    await driver().wait(until.elementLocated(By.css(`[data-order-id="${orderId}"] [data-testid="order-detail"]`)), 15000);
  };

  before(async () => {
    desktop = makeStandInDesktop();
    ({ office, quor } = await openSignedIn({ env: desktop.env }));
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-orders-'));
  });
  after(async () => {
    await closeQuor(quor);
    desktop?.cleanup();
    await office?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it("a link with a client's id and name shows only that client's orders, the chip named", async () => {
    await pointPageAt(driver(), office.url, `/ventas?${new URLSearchParams({ buyerId: 'buy-lucia', buyerName: 'Lucía Martínez' })}`);
    await driver().wait(until.elementLocated(toastWith('Clientes: Lucía Martínez')), 15000);
    assert.deepEqual((await shownOrderIds()).sort(), ['ord-2002', 'ord-2006']);
    const [read] = (await loggedRequests(office.url, { method: 'POST', path: '/api/hproxy' })).filter((entry) => String(entry.body?.query).includes('orders_orders'));
    assert.deepEqual(read.body.variables.buyerIds, ['buy-lucia'], 'the id travels as a variable');
  });

  it('shows a pending order whole, fitting 1200 x 800', async () => {
    await openOrder('ord-2001');
    const detail = await driver().findElement(byTestId('order-detail'));
    const text = await detail.getText();
    for (const expected of ['Ana Pérez', 'Yogur bebible', 'SUELTO', 'Lista aplicada: Lista minorista -10%', '-$ 75,00', '$ 1.591,25', 'Esta orden se creó sin pagos.', 'Deuda actual: $ 1.591,25']) {
      assert.ok(text.includes(expected), `the detail shows ${expected}`);
    }
    await driver().executeScript('arguments[0].scrollIntoView({ block: "start" })', detail);
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'order-detail.png'));
  });

  it('"De la orden" saves a PDF with the client and the total', async () => {
    await openOrder('ord-2003');
    const target = path.join(scratch, 'orden de Ana.pdf');
    await clickWhenReady(driver(), byText('button', 'Más opciones'), 10000);
    await clickWhenReady(driver(), By.xpath('//*[@role="menuitem"][normalize-space(.)="De la orden"]'), 10000);
    await answerSaveDialog('^Guardar$', target);
    await driver().wait(until.elementLocated(toastWith('PDF descargado')), 60000);
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Ana Pérez/);
    assert.match(text, /\$ 750,00/);
  });

  it('"Deuda del cliente" saves the debt of the order\'s client', async () => {
    const target = path.join(scratch, 'deuda de Ana.pdf');
    await clickWhenReady(driver(), byText('button', 'Más opciones'), 10000);
    await clickWhenReady(driver(), By.xpath('//*[@role="menuitem"][normalize-space(.)="Deuda del cliente"]'), 10000);
    await answerSaveDialog('^Guardar$', target);
    // The first PDF's toast may still show: wait for this file itself.
    await waitFor(() => desktop.openedPaths().includes(target), 60000, 'the debt PDF saved and opened');
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Cliente: Ana Pérez/);
  });

  it('cancelling asks first, sends one request for a double click and marks the order cancelled', async () => {
    await openOrder('ord-2001');
    await clickWhenReady(driver(), byText('button', 'Cancelar orden'), 10000);
    const confirm = await driver().wait(until.elementLocated(inDialog('button', 'Cancelar orden')), 10000);
    await driver().actions().doubleClick(confirm).perform();
    await driver().wait(until.elementLocated(toastWith('La orden ha sido cancelada correctamente.')), 15000);
    await driver().wait(until.elementLocated(toastWith('Esta orden ha sido cancelada')), 15000);
    const puts = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/order/orders/*/cancel' });
    assert.deepEqual(puts.map((entry) => [entry.path, entry.status]), [['/zelv-core/api/v1/order/orders/ord-2001/cancel', 200]]);
    await waitFor(async () => (await driver().findElements(byText('button', 'Cancelar orden'))).length === 0, 10000, 'no cancel button on a cancelled order');
    assert.deepEqual(await driver().findElements(byText('button', 'Devolver')), []);
  });
});
