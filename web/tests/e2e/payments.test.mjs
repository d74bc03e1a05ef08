// Supplier payments and collections in the window: a payment of cash and two
// cheques with a PDF proof registered once however often "Crear pago" is
// pressed, its proof put without the user's token, a collection's desk
// notice, a cancelled payment giving its purchase's debt back, and a refused
// collection keeping its form and then sent once more for a double click.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests, resetBackOffice } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { callBridge } from './support/quor-window.mjs';
import { byTestId, dayField, inDialog, openAsOwner, typeDay } from './support/screens.mjs';

const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const withText = (text) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(text)})]`);
const dialogEntry = (text) => By.xpath(`//*[@role="dialog"]//button[contains(normalize-space(.), ${JSON.stringify(text)})]`);

describe('supplier payments and collections in the window', () => {
  let screen;
  const folder = mkdtempSync('/var/tmp/quor-proof-');
  const proof = path.join(folder, 'comprobante.pdf');
  const driver = () => screen.driver;
  const choose = (selectId, label) =>
    driver().executeScript(
      `const select = document.getElementById(arguments[0]); const option = [...select.options].find((entry) => entry.text === arguments[1]);
       const setter = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set; setter.call(select, option.value);
       select.dispatchEvent(new Event('change', { bubbles: true }));`,
      selectId,
      label,
    );
  const pick = async (opener, entry) => {
    await screen.click(button(opener));
    await screen.click(dialogEntry(entry));
  };
  // A control low in the scrolling content is brought to the middle first: the footer lies over the bottom edge.
  const clickCentered = async (locator) => {
    const element = await screen.find(locator);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', element);
    await screen.click(locator);
  };
  // The client picker lists nothing until a name is typed.
  const pickClient = async (name) => {
    await screen.click(button('Seleccionar cliente'));
    await screen.type(By.css('[role="dialog"] input[placeholder="Buscar por nombre..."]'), name.split(' ')[0]);
    await screen.click(dialogEntry(name), 15000);
  };

  before(async () => {
    writeFileSync(proof, '%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n');
    screen = await openAsOwner();
  });
  after(async () => {
    await screen?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  it('pays Distribuidora Norte 1.000,00 in cash and two cheques with a PDF proof, posting once', async () => {
    const { open, click, find, type, office } = screen;
    await open('/compras/pagos/agregar');
    await pick('Agregar proveedor', 'Distribuidora Norte');
    await pick('Agregar local', 'Local Centro');
    await type(By.id('payment-amount'), '1000', '1.000');
    await click(By.css('button[aria-label="Efectivo"]'));
    await type(By.id('payment-amount-cf-efectivo'), '600');
    await click(By.css('button[aria-label="Cheque"]'));
    await find(withText('Debes agregar al menos un cheque'));

    // A received cheque of 350,00 handed over, and an own one of 50,00.
    await click(button('Agregar cheque'));
    await click(inDialog('button', 'Cheque de terceros'));
    await click(By.css('[role="dialog"] button[aria-label="Cheque 40012345"]'));
    await click(inDialog('button', 'Agregar cheque'));
    await find(withText('La suma de los cheques ingresados ($ 350,00) es menor al monto total a pagar con cheques ($ 400,00).'));
    await click(button('Agregar cheque'));
    await type(By.id('cheque-number'), '777');
    await type(By.id('cheque-amount'), '50');
    await choose('cheque-bank', 'Banco de la Nación Argentina');
    await typeDay(driver(), dayField('[role="dialog"]'), '10/01/2030');
    await click(inDialog('button', 'Agregar cheque'));
    await find(withText('Número de cheque: 777'));
    // Only the content box scrolls to the cheques (scrollIntoView also moves the frame around it).
    await driver().executeScript(
      `const label = arguments[0]; let box = label.parentElement;
       while (box && !/(auto|scroll)/.test(getComputedStyle(box).overflowY)) box = box.parentElement;
       box.scrollTop += label.getBoundingClientRect().top - box.getBoundingClientRect().top - 8;`,
      await find(By.css('label[for="payment-observations"]')),
    );
    await screen.screenshot('payments-add-supplier-payment');

    const zone = await find(byTestId('proof-drop-zone'));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', zone);
    const point = await driver().executeScript('const box = arguments[0].getBoundingClientRect(); return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };', zone);
    const dropped = await callBridge(driver(), 'plugin:automation|drop_files', { paths: [proof], ...point });
    assert.equal(dropped.ok, true, dropped.error);
    await find(withText('Archivo subido: comprobante.pdf'));

    const create = await find(button('Crear pago'));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
    await waitFor(async () => (await create.getAttribute('disabled')) === null, 10000, '"Crear pago" to be enabled');
    await driver().actions().doubleClick(create).perform();
    await find(withText('El pago al proveedor se agregó correctamente.'), 15000);

    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/disbursement/disbursements' });
    assert.equal(posts.length, 1, 'one POST however often the button was pressed');
    const body = posts[0].body;
    assert.deepEqual([body.supplierId, body.warehouseId, body.amount], ['sup-distrinorte', 'wh-centro', '1.000,00']);
    assert.equal(body.disbursementDate, undefined, 'no date was chosen');
    assert.deepEqual(body.paymentMethods.map((line) => [line.checkoutFeeName, line.amount, line.checkoutFee, line.taxesOverCheckoutFee]), [
      ['Efectivo', '600,00', '0', '0,00'],
      ['Cheque', '400,00', '0', '0,00'],
    ]);
    assert.deepEqual(body.paymentMethods[1].checkInfo.map((cheque) => [cheque.checkNumber, cheque.amount, cheque.checkId]), [
      ['40012345', '350,00', 'chk-350'],
      ['777', '50,00', null],
    ]);
    assert.match(body.proofOfPayment, /^biz-almacen\/deposit\//);

    const uploads = await (await fetch(`${office.url}/__test/uploads`)).json();
    const put = uploads.find((entry) => body.proofOfPayment.endsWith(decodeURIComponent(entry.path).split('/').pop()));
    assert.ok(put, 'the proof was put to its signed URL');
    assert.equal(put.headers.authorization, undefined, 'the signed URL carries no token');
    assert.equal(put.headers['content-type'], 'application/pdf');
    assert.equal(put.headers['x-amz-acl'], 'public-read');
    assert.equal(put.headers.businessid, 'biz-almacen');
  });

  it('warns that "Local Palermo" has its desk closed and opens the desk panel', async () => {
    const { open, click, find } = screen;
    await open('/cobros/agregar');
    await pickClient('Ana Pérez');
    await pick('Agregar local', 'Local Palermo');
    await find(withText('La caja de este local está cerrada.'));
    await screen.screenshot('payments-add-collection');
    await click(button('Abrir caja'));
    await find(withText('Abrir o cerrar caja'));
  });

  it('keeps the collection form when the back office refuses it, then sends it once more, once for a double click', async () => {
    const { open, click, find, type, office } = screen;
    await open('/cobros/agregar');
    await pickClient('Ana Pérez');
    await pick('Agregar local', 'Local Centro');
    await type(By.id('payment-amount'), '2000', '2.000');
    await click(By.css('button[aria-label="Efectivo"]'));
    await failNext(office.url, { method: 'POST', path: '/zelv-core/api/v1/collection/deposits', answer: { isFailure: { errorCode: 'UNKNOWN_ERROR' } } });
    await click(button('Crear cobro'));
    await find(withText('Hubo un error al agregar el cobro: Error código 3312. Por favor, intente nuevamente'));
    await click(button('Volver a intentar'));
    const amount = await find(By.id('payment-amount'));
    assert.equal(await amount.getAttribute('value'), '2.000');
    await find(withText('Ana Pérez'));

    const create = await find(button('Crear cobro'));
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
    await driver().actions().doubleClick(create).perform();
    await find(withText('El cobro se agregó correctamente.'), 15000);
    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/collection/deposits' });
    assert.equal(posts.length, 2, 'the refused collection and one more, however often it was pressed');
  });

  it('cancels a payment and a round: their PUTs are sent and the purchases owe again', async () => {
    const { open, click, find, office } = screen;
    await resetBackOffice(office.url);
    await open('/compras/pagos?disbursementId=dsb-ms-1');
    await click(By.xpath('//*[@data-testid="payment-dsb-ms-1"]/div[1]'));
    await find(withText('Monto original pagado:'));
    await screen.screenshot('payments-supplier-detail');
    await driver().manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('payments-supplier-detail-narrow');
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await click(button('Cancelar pago'));
    await click(inDialog('button', 'Cancelar pago'));
    await find(toastWith('El pago a proveedores ha sido cancelada correctamente!'));
    const puts = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/disbursement/disbursements/dsb-ms-1/cancel' });
    assert.equal(puts.length, 1);
    const purchase = office.backOffice.data.tables.purchase_purchases.find((row) => row.id === 'pur-paga');
    assert.equal(purchase.currentRemainingAmount, 8000, 'the allocation went back to the purchase');
    await find(withText('Este pago a proveedores ha sido cancelado.'));

    // One round of Distribuidora Norte's payment: its 1.499,50 back on the purchase and on the payment.
    await open('/compras/pagos?disbursementId=dsb-dn-1');
    await click(By.xpath('//*[@data-testid="payment-dsb-dn-1"]/div[1]'));
    await clickCentered(button('Cancelar asignaciones'));
    await click(inDialog('button', 'Cancelar asignaciones'));
    await find(toastWith('Las asignaciones han sido canceladas correctamente.'));
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/disbursement/payables/dpy-dn-1/cancel' })).length, 1);
    assert.equal(office.backOffice.data.tables.purchase_purchases.find((row) => row.id === 'pur-dn-1').currentRemainingAmount, 3000);
    await find(withText('Esta asignación ha sido cancelada. No es posible editarla.'));
  });

  it('shows a collection opened with its rounds and proof at 1200 x 800', async () => {
    const { open, click, find } = screen;
    await open('/cobros?depositId=dep-club-2');
    await click(By.xpath('//*[@data-testid="payment-dep-club-2"]/div[1]'));
    await find(withText('Monto orignal cobrado:'));
    await find(withText('Asignaciones del cobro'));
    await find(By.xpath('//a[@href="/ventas?orderId=ord-2005"]'));
    await screen.screenshot('payments-collection-detail');
    await open('/cobros');
    await click(By.xpath('//*[@data-testid="payment-dep-lucia"]/div[1]'));
    await find(withText('Cheque Nº: 50077001'));
    await clickCentered(button('Ver comprobante de pago'));
    await find(withText('Página 1 de 1'), 15000);
    await screen.screenshot('payments-proof-viewer');
  });
});
