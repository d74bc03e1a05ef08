// Writes whose answer is lost, in the real window: the fake back office makes
// each change and then closes the connection in place of the answer. Each
// write is received once (a second one would undo the first: the close, the
// delete and the switch all flip state), the screen says the answer was lost
// and the change may have gone through, and after a reload it shows what the
// back office holds. A read after an idle pause longer than the fake keeps a
// connection open is answered.

import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests, resetBackOffice } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const lostAnswer = 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.';
const core = '/zelv-core/api/v1';
const dropAfterApplying = { dropAfterApplying: true };

describe('a write whose answer is lost, in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  beforeEach(async () => {
    await closeToasts(screen.driver);
    await resetBackOffice(screen.office.url);
  });
  const reload = () => screen.driver.navigate().refresh();

  it('"Cerrar caja" is received once, says the answer was lost, and shows the desk closed after a reload', async () => {
    const { open, click, find, office } = screen;
    const closePath = `${core}/treasury/cashdesks/cd-centro-1/close`;
    await failNext(office.url, { method: 'PUT', path: closePath, answer: dropAfterApplying });
    await open('/caja/local/wh-centro');
    await click(byText('button', 'Cerrar caja'));
    await click(inDialog('button', 'Cerrar caja'));
    await find(toastWith(`Hubo un error al cerrar la caja. Por favor, intente nuevamente. ${lostAnswer}`));
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: closePath })).length, 1, 'the close was received once');
    assert.equal(office.backOffice.data.tables.treasury_treasury_cash_desk.find((row) => row.id === 'cd-centro-1').status, 'closed');
    await reload();
    await find(byText('p', 'No hay una caja abierta para este local.'));
    await screen.screenshot('lost-answer-desk-close');
  });

  it('a brand\'s delete is received once, says the answer was lost, and shows the brand deleted after a reload', async () => {
    const { open, click, find, office } = screen;
    const deletePath = `${core}/supplier/brands/br-bagley`;
    await failNext(office.url, { method: 'DELETE', path: deletePath, answer: dropAfterApplying });
    await open('/proveedores/marcas');
    await click(By.css('[data-testid="brand-br-bagley"] button[aria-expanded]'));
    await click(By.xpath('//*[@data-testid="brand-br-bagley"]//button[normalize-space(.)="Eliminar"]'));
    await click(inDialog('button', 'Elminar'));
    await find(toastWith(lostAnswer));
    assert.equal((await loggedRequests(office.url, { method: 'DELETE', path: deletePath })).length, 1, 'the delete was received once');
    assert.equal(office.backOffice.data.tables.supplier_brands.find((row) => row.id === 'br-bagley').deleted, true);
    await reload();
    await click(By.css('[data-testid="brand-br-bagley"] button[aria-expanded]'));
    await find(By.xpath('//*[@data-testid="brand-br-bagley"]//button[normalize-space(.)="Habilitar"]'));
  });

  it('the overselling switch is received once, says the answer was lost, and shows the switch on after a reload', async () => {
    const { open, find, driver, office } = screen;
    const switchPath = `${core}/people/business/*/overselling`;
    await failNext(office.url, { method: 'PUT', path: switchPath, answer: dropAfterApplying });
    await open('/configuracion');
    const toggle = await find(byTestId('overselling-switch'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', toggle);
    await toggle.click();
    await find(toastWith(`Ocurrió un error al actualizar la información. ${lostAnswer}`));
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: switchPath })).length, 1, 'the switch was received once');
    await reload();
    const reloaded = await find(byTestId('overselling-switch'));
    await waitFor(async () => (await reloaded.getAttribute('data-state')) === 'checked', 15000, 'the switch on, as the back office holds it');
    await find(byText('label', 'Deshabilitar sobre-stock'));
  });

  it('the home after an idle pause longer than the server keeps a connection shows all its reports', async () => {
    const { open, find, driver } = screen;
    await driver.executeScript('localStorage.setItem("showData", "true")');
    await open('/ventas');
    await find(By.css('main'));
    // The fake closes a connection idle for 5 s: every kept connection is now dead.
    await new Promise((resolve) => setTimeout(resolve, 6000));
    await screen.go('/');
    const cards = await waitFor(async () => {
      const text = await driver.executeScript('return document.querySelector(\'[data-testid="figure-cards"]\')?.innerText ?? ""');
      return text.includes('25,0% respecto al mes anterior') && text;
    }, 20000, 'the month figures');
    assert.match(cards, /\$ 1\.250,00/);
    await find(By.css('[data-testid="chart-area"] svg'));
    assert.deepEqual(await driver.findElements(byText('*', 'No se pudieron cargar algunos reportes.')), []);
  });
});
