// Returns in the real window against the fake back office: a delivered order
// returned by one unit with a cash refund posts the return once, shows
// "Devolución en proceso" and lands on "/ventas"; a credit-note return lands
// on "/cupones"; the stepper at 1200 x 800 for the eye.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byText, openAsOwner } from './support/screens.mjs';

const returnPath = '/zelv-core/api/v1/order/orders/ord-2003/return';
const byLabel = (label) => By.css(`[aria-label=${JSON.stringify(label)}]`);

describe('returns in the window', () => {
  let screen;
  const path = () => screen.driver.executeScript('return window.location.pathname');
  const returns = () => loggedRequests(screen.office.url, { method: 'POST', path: returnPath });
  const startReturn = async () => {
    await screen.open('/ventas?orderId=ord-2003');
    await screen.click(byText('button', 'Devolver'), 20000);
    await screen.find(byText('h1', 'Devolucion de orden'), 15000);
  };

  before(async () => {
    screen = await openAsOwner();
  });
  after(async () => screen?.close());

  it('returns one unit for cash, once despite a double click, and lands on the orders', async () => {
    await startReturn();
    await screen.click(byLabel('Leche entera 1 L'));
    await screen.type(By.css('input[type="number"][max="3"]'), '1');
    await screen.find(byText('span', 'Total: $ 100,00'));
    await screen.screenshot('return-stepper-products');
    await screen.click(byText('button', 'Siguiente'));
    await screen.click(By.xpath('//label[normalize-space(.)="Efectivo"]//button[@role="checkbox"]'));
    await screen.click(byText('button', 'Siguiente'));
    const confirm = await screen.find(byText('button', 'Confirmar devolucion'));
    await screen.driver.actions().doubleClick(confirm).perform();
    await screen.find(toastWith('Devolución en proceso'));
    await waitFor(async () => (await path()) === '/ventas', 10000, 'the page to land on /ventas');
    const calls = await returns();
    assert.equal(calls.length, 1, 'one return was posted');
    assert.equal(calls[0].body.reverseType, 'refund');
    assert.deepEqual(
      calls[0].body.removedOrderItems.map(({ product, recirculate }) => [product.productId, product.quantity, product.finalPrice, recirculate]),
      [['prd-leche', 1, '100', true]],
    );
    assert.deepEqual(
      calls[0].body.paymentRefundMethod.map((line) => [line.checkoutFeeName, line.amount, line.checkoutFee, line.totalAmount]),
      [['Efectivo', '100', '0', '100']],
    );
  });

  it('turns a return into a credit note and lands on the coupons', async () => {
    await startReturn();
    await screen.click(byLabel('Galletitas de agua'));
    await screen.click(byText('button', 'Siguiente'));
    await screen.click(By.css('input[type="radio"][value="creditnote"]'));
    await screen.screenshot('return-stepper-summary');
    await screen.click(byText('button', 'Siguiente'));
    await screen.find(byText('dd', 'Nota de credito (cupon)'));
    await screen.click(byText('button', 'Confirmar devolucion'));
    await waitFor(async () => (await path()) === '/cupones', 10000, 'the page to land on /cupones');
    const last = (await returns()).at(-1);
    assert.equal(last.body.reverseType, 'creditnote');
    assert.equal(last.body.paymentRefundMethod, undefined);
  });

  it('exchanges a unit for a dearer product, the client paying the difference', async () => {
    await startReturn();
    await screen.click(byLabel('Leche entera 1 L'));
    await screen.type(By.css('input[type="number"][max="3"]'), '1');
    await screen.click(byLabel('Quiero cambiar por otro producto'));
    await screen.find(byText('h1', 'Cambio de productos'));
    await screen.click(byText('button', 'Siguiente'));
    await screen.click(byText('button', 'Buscar producto por nombre'));
    await screen.type(By.xpath('//*[@role="dialog"]//input[@aria-label="Nombre del producto..."]'), 'Leche');
    await screen.click(By.xpath('//*[@role="dialog"]//article[@aria-label="Leche entera 1 L"]//button[normalize-space(.)="Agregar producto"]'), 15000);
    await screen.find(toastWith('El producto se agrego correctamente'));
    await screen.click(By.xpath('//*[@role="dialog"]//button[.//span[contains(@class,"sr-only") and normalize-space(.)="Cerrar"]]'));
    await screen.find(byText('h3', 'Productos de reemplazo (1)'));
    await screen.screenshot('return-stepper-replacement');
    await screen.click(byText('button', 'Siguiente'));
    await screen.find(toastWith('El cliente debe pagar la diferencia de $ 662,30. Selecciona un metodo de pago.'));
    await screen.click(By.xpath('//label[normalize-space(.)="Efectivo"]//button[@role="checkbox"]'));
    await screen.click(byText('button', 'Siguiente'));
    await screen.click(byText('button', 'Confirmar cambio'));
    await waitFor(async () => (await path()) === '/ventas', 10000, 'the page to land on /ventas');
    const last = (await returns()).at(-1);
    assert.deepEqual(last.body.addedOrderItems.map((line) => [line.productId, line.quantity, line.finalPrice]), [['prd-leche', 1, '762.3']]);
    assert.deepEqual(last.body.exchangePaymentMethods.map((line) => [line.checkoutFeeName, line.amount]), [['Efectivo', '662.3']]);
    assert.deepEqual(last.body.paymentRefundMethod, [], 'no money goes back');
  });

  it('sends a page opened without its order back to the orders', async () => {
    await screen.open('/ventas/devolucion/ord-2003');
    await waitFor(async () => (await path()) === '/ventas', 10000, 'the page to go to /ventas');
  });
});
