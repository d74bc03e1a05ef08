// The fake back office's request log and failure switch as the screens'
// tests use them: a call made to fail shows the screen's failure and changes
// nothing, and the log holds exactly what the page sent.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith } from './support/page.mjs';
import { closeQuor } from './support/quor-window.mjs';

const openPath = '/zelv-core/api/v1/treasury/cashdesks/open';

describe('a failing back-office call in the window', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  const click = (locator) => clickWhenReady(driver(), locator);

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/__e2e/layout' }));
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('shows the cash-desk card\'s failure toast and logs the one opening call', async () => {
    await failNext(office.url, { method: 'POST', path: openPath, answer: { isFailure: { errorCode: 'INVALID_CASH_OPERATION', message: 'rechazada' } } });
    await driver().wait(until.elementLocated(By.css('[data-testid="business-name"]')), 15000);
    await click(By.css('[aria-label="Cajas"]'));
    await driver().wait(until.elementLocated(By.xpath('//*[@role="menuitem"][normalize-space(.)="Abrir/cerrar cajas"]')), 5000).click();
    const inPalermo = (xpath) => By.xpath(`//*[@data-testid="cash-desk-card"][.//span[normalize-space(.)="Local Palermo"]]${xpath}`);
    await driver().wait(until.elementLocated(inPalermo('//input[@name="openedAmount"]')), 10000).sendKeys('1234,5');
    await click(inPalermo('//button[normalize-space(.)="Abrir caja"]'));
    await driver().wait(
      until.elementLocated(toastWith('Hubo un error al abrir la caja. Por favor, intente nuevamente. La operación de caja no es válida')),
      10000,
    );

    const calls = await loggedRequests(office.url, { method: 'POST', path: openPath });
    assert.equal(calls.length, 1);
    assert.deepEqual(calls[0].body, { warehouseId: 'wh-palermo', openedAmount: '1.234,50' });
    assert.equal(calls[0].businessid, 'biz-almacen');
    const desks = office.backOffice.data.tables.treasury_treasury_cash_desk;
    assert.ok(!desks.some((row) => row.warehouseId === 'wh-palermo' && row.status === 'open'), 'the failed call opened nothing');
  });
});
