// Commission advances in the window: the bookable employee's two completed
// reservations found by employee and dates, ticked together and paid in one
// payment from "Local Centro"'s desk.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

describe('commission advances in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const setDay = (locator, day) =>
    screen.driver.executeScript(
      `const input = arguments[0]; const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
       setter.call(input, arguments[1]); input.dispatchEvent(new Event('input', { bubbles: true }));`,
      screen.driver.findElement(locator),
      day,
    );
  const day = (offset) => {
    const date = new Date();
    date.setDate(date.getDate() + offset);
    return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
  };

  it('pays the two reservations\' 150,00 and 50,00 in one POST of 200', async () => {
    const { open, click, find, office, driver } = screen;
    await open('/caja/adelanto-de-comisiones');
    await click(By.css('#commission-employee option[value="emp-carolina"]'));
    await setDay(By.css('input[aria-label="Fecha desde..."]'), day(-30));
    await setDay(By.css('input[aria-label="Fecha hasta..."]'), day(0));
    await click(byText('button', 'Filtrar'));
    await find(byTestId('commission-rsv-comision-ana'));
    await find(byTestId('commission-rsv-comision-lucia'));
    // A row's detail reads the client's mail and identification from the reservation's own record.
    await click(By.css('[data-testid="commission-rsv-comision-ana"] td:nth-child(2)'));
    await waitFor(async () => /Mail: ana\.perez@correo\.com\.ar[\s\S]*DNI: 30123456/.test(await (await find(byTestId('commission-client'))).getText()), 5000, 'the client\'s mail and DNI');
    await click(By.css('[aria-label="Seleccionar todas"]'));
    await waitFor(async () => (await (await find(byTestId('commission-footer'))).getText()).includes('$ 200,00'), 5000, 'the footer\'s total');
    await click(byText('button', 'Pagar comisiones'));
    await click(By.css('#commission-pay-shop option[value="wh-centro"]'));
    await click(By.css('[role="dialog"] [aria-label="Efectivo"]'));
    const pay = inDialog('button', 'Pagar comisiones');
    await waitFor(async () => (await find(pay)).isEnabled(), 5000, 'the payment ready');
    await screen.screenshot('commission-advance');
    await click(pay);
    await find(toastWith('Las comisiones se han pagado correctamente.'));
    const [sent] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/people/commission-advance' });
    assert.equal(sent.body.totalCommission, 200);
    assert.deepEqual([...sent.body.reservationIds].sort(), ['rsv-comision-ana', 'rsv-comision-lucia']);
    assert.deepEqual([sent.body.employeeId, sent.body.warehouseId, sent.body.paymentMethods[0].amount], ['emp-carolina', 'wh-centro', '200,00']);
    void driver;
  });
});
