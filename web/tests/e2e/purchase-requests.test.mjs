// Purchase requests and B2B orders in the real window against the fake back
// office: a request sent, confirmed for a day, saved as PDF and made a
// purchase; a damaged request under "Inconsistencias"; a big supplier's
// request sent and its order cancelled until the socket says so.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { byTestId, byText, inDialog } from './support/screens.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const run = promisify(execFile);
const core = '/zelv-core/api/v1';
const localDay = (date) => `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;

describe('purchase requests in the window', () => {
  let office;
  let quor;
  let desktop;
  let scratch;
  const driver = () => quor.driver;
  const click = (locator) => clickWhenReady(driver(), locator, windowWaitMs);
  const find = (locator, timeoutMs = windowWaitMs) => driver().wait(until.elementLocated(locator), timeoutMs);
  const menuItem = (text) => By.xpath(`//*[@role="menuitem"][normalize-space(.)=${JSON.stringify(text)}]`);
  const openCard = async (testId) => {
    await click(By.xpath(`//*[@data-testid=${JSON.stringify(testId)}]//button[@aria-label="Abrir"]`));
  };

  before(async () => {
    desktop = makeStandInDesktop();
    ({ office, quor } = await openSignedIn({ env: desktop.env }));
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-requests-'));
  });
  after(async () => {
    await closeQuor(quor);
    desktop?.cleanup();
    await office?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('sends a pending request, confirms it for a day, saves its PDF and makes a purchase of it', async () => {
    const card = 'stock-order-so-pendiente';
    await pointPageAt(driver(), office.url, '/compras/solicitud-compra?stockOrderId=so-pendiente');
    await openCard(card);
    await find(By.xpath(`//*[@data-testid="${card}"]//*[contains(., "Leche entera 1 L")]`));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'purchase-request.png'));
    await driver().manage().window().setRect({ width: 700, height: 800 });
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'purchase-request-narrow.png'));
    await driver().manage().window().setRect({ width: 1200, height: 800 });

    await click(By.xpath(`//*[@data-testid="${card}"]//button[normalize-space(.)="Cambiar estado"]`));
    await click(menuItem('Marcar como enviado al proveedor'));
    await find(toastWith('La solicitud fue marcada como enviada al proveedor'));
    await find(By.xpath(`//*[@data-testid="${card}"]//*[normalize-space(.)="Enviada"]`));

    await click(By.xpath(`//*[@data-testid="${card}"]//button[normalize-space(.)="Cambiar estado"]`));
    await waitFor(async () => (await driver().findElements(menuItem('Marcar como enviado al proveedor'))).length === 0 && (await driver().findElements(menuItem('Marcar como confirmada por el proveedor'))).length === 1, windowWaitMs, 'the menu of a sent request');
    await click(menuItem('Marcar como confirmada por el proveedor'));
    const confirm = await find(inDialog('button', 'Terminar'));
    await driver().actions().doubleClick(confirm).perform();
    await find(toastWith('La solicitud fue marcada como confirmada por el proveedor'));
    const moves = await loggedRequests(office.url, { method: 'PUT', path: `${core}/purchase/stock-order/so-pendiente/*` });
    assert.deepEqual(moves.map((entry) => [entry.path.split('/').pop(), entry.status]), [['send', 200], ['confirm', 200]], 'each move sent once');
    assert.ok(moves[1].body.deliveryDate.startsWith(localDay(new Date())), `today preselected: ${moves[1].body.deliveryDate}`);
    await find(By.xpath(`//*[@data-testid="${card}"]//*[normalize-space(.)="Confirmada"]`));

    const target = path.join(scratch, 'solicitud #1.pdf');
    await click(By.xpath(`//*[@data-testid="${card}"]//button[normalize-space(.)="Descargar PDF"]`));
    await answerSaveDialog('^Guardar$', target);
    await waitFor(() => desktop.openedPaths().includes(target), 60000, 'the request PDF saved and opened');
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Leche entera 1 L/);
    assert.match(text, /Local Centro/);

    await click(By.xpath(`//*[@data-testid="${card}"]//button[normalize-space(.)="Crear compra a partir de esta solicitud"]`));
    await find(toastWith('Estás creando una compra a partir de la siguiente solicitud de compra:'));
    await click(byText('button', 'Crear compra'));
    await find(toastWith('La compra se creó correctamente.'));
    const [purchase] = await loggedRequests(office.url, { method: 'POST', path: `${core}/purchase/purchases` });
    assert.equal(purchase.body.stockOrderId, 'so-pendiente');
    assert.equal(purchase.body.supplierId, 'sup-distrinorte');
    assert.deepEqual(purchase.body.purchaseItems.map((item) => [item.inventoryId, item.purchaseQuantity]), [['inv-2', 12], ['inv-9', 6]]);
  });

  it('makes a request of Distribuidora Norte for Local Centro, posted once, and edits it with one more product', async () => {
    const dialog = '//*[@role="dialog"]';
    const choose = async (button, name) => {
      await click(byText('button', button));
      await click(By.xpath(`${dialog}//button[normalize-space(.)=${JSON.stringify(name)}]`));
    };
    const ask = async (search, title, more) => {
      const field = await find(By.css('[role="dialog"] input[aria-label="Buscar un producto..."]'));
      await field.clear();
      await field.sendKeys(search);
      await click(By.xpath(`${dialog}//button[contains(., ${JSON.stringify(title)})]`));
      // One quantity, the asked one: no received or pending steppers.
      await find(By.xpath(`${dialog}//*[normalize-space(.)="Esta es la cantidad solicitada"]`));
      assert.equal((await driver().findElements(By.xpath(`${dialog}//button[@aria-label="Sumar Cantidad recibida"]`))).length, 0);
      for (let count = 0; count < more; count += 1) await click(By.xpath(`${dialog}//button[@aria-label="Sumar Cantidad"]`));
      await click(inDialog('button', 'Agregar producto'));
      await click(By.xpath(`${dialog}//button[.//span[contains(@class,"sr-only") and normalize-space(.)="Cerrar"]]`));
    };
    const requestsPath = `${core}/purchase/stock-order`;

    await pointPageAt(driver(), office.url, '/compras/solicitud-compra/crear');
    await choose('Agregar proveedor', 'Distribuidora Norte');
    await choose('Agregar local', 'Local Centro');
    await click(byText('button', 'Agregar producto'));
    // Leche entera 1 L costs 450,00 before taxes.
    await ask('Leche', 'Leche entera 1 L', 2);
    await find(By.xpath('//*[@data-testid="request-total"][normalize-space(.)="$ 1.350,00"]'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'purchase-request-create.png'));
    const save = await find(byText('button', 'Crear solicitud'));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', save);
    await driver().actions().doubleClick(save).perform();
    await find(toastWith('La solicitud de compra se creó correctamente.'));
    const created = await loggedRequests(office.url, { method: 'POST', path: requestsPath });
    assert.equal(created.length, 1, 'one POST');
    assert.deepEqual([created[0].body.total, created[0].body.stockOrderItems.map((item) => [item.stockOrderQuantity, item.finalCost])], ['1.350,00', [[3, '1.350,00']]]);

    const id = office.backOffice.data.tables.purchase_stock_orders.at(-1).id;
    await pointPageAt(driver(), office.url, `/compras/solicitud-compra/editar/${id}`);
    await find(By.xpath('//*[@data-testid="request-total"][normalize-space(.)="$ 1.350,00"]'));
    await click(byText('button', 'Agregar otro producto'));
    await ask('Agua', 'Agua mineral 2 L', 0);
    await click(byText('button', 'Guardar cambios'));
    await find(toastWith('La solicitud de compra se editó correctamente.'));
    const [edited] = await loggedRequests(office.url, { method: 'PUT', path: `${requestsPath}/${id}` });
    assert.equal(edited.body.total, '3.150,00');
  });

  it('shows a request whose supplier was deleted only under "Inconsistencias"', async () => {
    await pointPageAt(driver(), office.url, '/compras/solicitud-compra');
    await find(byTestId('stock-order-so-arcor'));
    assert.equal((await driver().findElements(byTestId('stock-order-so-huerfana'))).length, 0, 'not among the requests');
    await click(By.xpath('//*[@role="tab"][contains(., "Inconsistencias")]'));
    const row = await find(byTestId('inconsistent-so-huerfana'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'purchase-requests-inconsistencies.png'));
    assert.match(await row.getText(), /Proveedor no encontrado/);
    await find(By.xpath('//*[@data-testid="inconsistent-so-huerfana"]//*[normalize-space(.)="so-huerf"]'));
  });

  it("sends a big supplier's request, which becomes an order awaiting approval, and cancels that order until the socket confirms it", async () => {
    await pointPageAt(driver(), office.url, '/compras/solicitud-compra?stockOrderId=so-arcor');
    await openCard('stock-order-so-arcor');
    await click(By.xpath('//*[@data-testid="stock-order-so-arcor"]//button[normalize-space(.)="Enviar al proveedor"]'));
    await find(toastWith('La solicitud fue marcada como enviada al proveedor'));
    // Past pending it is followed as a B2B order, not among the requests.
    await waitFor(async () => (await driver().findElements(byTestId('stock-order-so-arcor'))).length === 0, windowWaitMs, 'the request left the requests tab');

    await pointPageAt(driver(), office.url, '/compras/solicitud-compra?tab=b2b-orders&b2bStockOrderId=so-arcor');
    await find(toastWith('ID de solicitud: so-arcor'));
    const row = await find(By.xpath('//li[starts-with(@data-testid, "b2b-order-")]'));
    const testId = await row.getAttribute('data-testid');
    assert.equal((await driver().findElements(By.xpath('//li[starts-with(@data-testid, "b2b-order-")]'))).length, 1, 'the one order of that request');
    await openCard(testId);
    await find(By.xpath(`//*[@data-testid="${testId}"]//*[normalize-space(.)="Pendiente Aprobación"]`));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'purchase-b2b-order.png'));
    await click(By.xpath(`//*[@data-testid="${testId}"]//button[normalize-space(.)="Cancelar Pedido"]`));
    await driver().findElement(By.css('textarea[placeholder="Ingresa el motivo de la cancelación..."]')).sendKeys('Lo pedimos por error');
    await driver().actions().doubleClick(await find(inDialog('button', 'Cancelar Pedido'))).perform();
    // The status event names the order: the workflow ends with its toast and the list read again.
    // ("Te avisaremos cuando se confirme la cancelación." shows only until that event, 300 ms
    // after the answer, and not at all when the event comes first: a busy machine's polls miss it.)
    await find(toastWith('Actualización completada'), windowWaitMs);
    await find(By.xpath(`//*[@data-testid="${testId}"]//*[normalize-space(.)="Cancelado"]`));
    const cancels = await loggedRequests(office.url, { method: 'POST', path: `${core}/big-supplier/orders/*/cancel` });
    assert.deepEqual(cancels.map((entry) => [entry.path.split('/')[6], entry.body, entry.status]), [[testId.slice('b2b-order-'.length), { reason: 'Lo pedimos por error' }, 202]]);
  });
});
