// The cheque register in the window: a cheque found from a link's number and
// handed over to an outside recipient, and a collection's cheque cancelled
// taking what the cash does not cover from one of its orders.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const checksPath = '/zelv-core/api/v1/treasury/checks';

describe('cheques in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const rows = () => screen.driver.executeScript('return [...document.querySelectorAll(\'[data-testid^="cheque-chk-"]\')].map((row) => row.dataset.testid)');

  it('finds a cheque by "?checkNumber=" and hands it over with a name and an e-mail', async () => {
    const { open, click, find, type, office, driver } = screen;
    await open('/caja/cheques');
    await find(byTestId('cheque-chk-mixto'));
    await screen.screenshot('cheques-table');
    await open('/caja/cheques?checkNumber=60010003');
    await waitFor(async () => JSON.stringify(await rows()) === JSON.stringify(['cheque-chk-libre']), 10000, 'only the cheque of that number');
    await click(By.css('[data-testid="cheque-chk-libre"] > button'));
    await click(byText('button', 'Entregar cheque'));
    await type(By.id('hand-over-name'), 'Carlos Paz');
    await type(By.id('hand-over-mail'), 'carlos@correo');
    assert.equal(await (await find(inDialog('button', 'Marcar como entregado'))).isEnabled(), false, 'an e-mail without a dotted domain is refused');
    await type(By.id('hand-over-mail'), 'carlos@correo.com');
    await click(inDialog('button', 'Marcar como entregado'));
    await find(toastWith('El cheque fue entregado correctamente.'));
    const [handOver] = await loggedRequests(office.url, { method: 'PUT', path: `${checksPath}/chk-libre` });
    assert.deepEqual(handOver.body, { name: 'Carlos Paz', mail: 'carlos@correo.com' });
    await waitFor(async () => (await driver.findElements(By.xpath('//*[@data-testid="cheque-chk-libre"]//span[normalize-space(.)="Entregado"]'))).length > 0, 10000, 'the cheque handed over');
  });

  it('cancels the split collection\'s cheque, taking 600,00 from one order', async () => {
    const { open, click, find, office, driver } = screen;
    await closeToasts(driver);
    await open('/caja/cheques?checkNumber=60010001');
    await click(By.css('[data-testid="cheque-chk-mixto"] > button'));
    await click(byText('button', 'Cancelar cheque'));
    await find(inDialog('h2', 'Seleccionar órdenes a desasignar'));
    const cancel = inDialog('button', 'Cancelar cheque');
    assert.equal(await (await find(cancel)).isEnabled(), false, 'nothing chosen yet');
    await (await find(By.id('cancel-amount-ord-2001'))).sendKeys('700');
    await find(By.xpath('//*[@data-testid="cancel-candidate-ord-2001"]//span[normalize-space(.)="Desasignando: $ 600,00"]'));
    assert.equal(await (await find(By.id('cancel-amount-ord-2001'))).getAttribute('value'), '600,00', 'shown as the cap it became');
    await find(By.xpath('//*[@data-testid="cancel-candidate-ord-2003"]//span[normalize-space(.)="Disponible: $ 0,00"]'));
    await find(By.xpath('//strong[normalize-space(.)="Perfecto:"]'));
    await screen.screenshot('cheque-cancel-selection');
    await click(cancel);
    await find(toastWith('El cheque número 60010001 ha sido cancelado correctamente.'));
    const [cancelled] = await loggedRequests(office.url, { method: 'PUT', path: `${checksPath}/chk-mixto/cancel` });
    assert.deepEqual(cancelled.body, { orders: [{ orderId: 'ord-2001', amount: '600,00' }], purchases: null });

    // The rejected cheque's 600,00 is not the collection's to allocate again.
    await open('/cobros?depositId=dep-cheque-mixto');
    await click(By.css('[data-testid="payment-dep-cheque-mixto"] > [role="button"]'));
    const detail = await find(byTestId('payment-detail'));
    await waitFor(async () => (await detail.getText()).includes('Monto pendiente a asignar: $ 0,00'), 10000, 'nothing left to allocate');
    assert.deepEqual(await detail.findElements(By.xpath('.//button[normalize-space(.)="Asignar"]')), []);
    await screen.screenshot('cheque-cancelled-collection');
  });
});
