// e2e-timeout: 600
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
import { closeToasts, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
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
    await find(toastWith(`Hubo un error al cerrar la caja. ${lostAnswer}`));
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: closePath })).length, 1, 'the close was received once');
    assert.equal(office.backOffice.data.tables.treasury_treasury_cash_desk.find((row) => row.id === 'cd-centro-1').status, 'closed');
    await reload();
    await find(byText('p', 'No hay una caja abierta para este local.'));
    await screen.screenshot('lost-answer-desk-close');
  });

  it('a brand\'s delete is received once, says the answer was lost, and no longer lists the brand after a reload', async () => {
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
    // The list holds the brands not deleted: the others are there, Bagley no longer.
    await find(byTestId('brand-br-arcor'));
    assert.deepEqual(await screen.driver.findElements(byTestId('brand-br-bagley')), []);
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
    await waitFor(async () => (await reloaded.getAttribute('data-state')) === 'checked', windowWaitMs, 'the switch on, as the back office holds it');
    await find(byText('label', 'Deshabilitar sobre-stock'));
  });

  // Forms whose write is cut after the back office applied it: each gives the lost answer's
  // text, whatever its own sentence, and the write was received once.
  const chooseOption = (driver, selectId, label) => driver.executeScript(
    `const select = document.getElementById(arguments[0]); const option = [...select.options].find((entry) => entry.text === arguments[1]);
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, option.value);
     select.dispatchEvent(new Event('change', { bubbles: true }));`,
    selectId,
    label,
  );
  const forms = [
    {
      name: 'the desk opening',
      shot: 'desk-open',
      method: 'POST',
      path: `${core}/treasury/cashdesks/open`,
      fill: async ({ open, click, type }) => {
        await open('/caja');
        await click(By.css('[data-testid="shop-card-wh-palermo"]'));
        await type(By.id('desk-opening-amount'), '0,00');
        await click(byText('button', 'Abrir caja'));
      },
    },
    {
      name: 'the cheque hand-over',
      method: 'PUT',
      path: `${core}/treasury/checks/chk-libre`,
      fill: async ({ open, click, type }) => {
        await open('/caja/cheques?checkNumber=60010003');
        await click(By.css('[data-testid="cheque-chk-libre"] > button'));
        await click(byText('button', 'Entregar cheque'));
        await type(By.id('hand-over-name'), 'Carlos Paz');
        await click(inDialog('button', 'Marcar como entregado'));
      },
    },
    {
      name: 'the resource create',
      method: 'POST',
      path: '/api/v1/reservations/reservable-items',
      fill: async ({ open, click, type, find, driver }) => {
        await open('/reservas/recursos/crear');
        await type(By.id('resource-name'), 'Box Cortado');
        await type(By.id('resource-description'), 'Box con camilla');
        await find(By.css('#resource-shop option[value="wh-centro"]'));
        await chooseOption(driver, 'resource-shop', 'Local Centro — Av. Corrientes 1234, CABA');
        await click(byText('button', 'Crear recurso'));
      },
    },
    {
      name: 'the category create',
      method: 'POST',
      path: `${core}/catalog/categories`,
      fill: async ({ open, click, type }) => {
        await open('/inventario/categorias/agregar');
        await type(By.id('category-name'), 'cortadas');
        await click(byText('button', 'Agregar categoría'));
      },
    },
    {
      name: 'the expense create',
      shot: 'expense',
      method: 'POST',
      path: `${core}/treasury/expenses`,
      fill: async ({ open, click, type }) => {
        await open('/caja/gastos/agregar');
        await click(By.css('#expense-shop option[value="wh-centro"]'));
        await type(By.id('expense-amount'), '100');
        await click(By.css('[aria-label="Efectivo"]'));
        await click(byText('button', 'Agregar gasto'));
      },
    },
  ];
  for (const form of forms) {
    it(`${form.name} gives the lost answer's text and is received once`, async () => {
      const { find, office } = screen;
      await failNext(office.url, { method: form.method, path: form.path, answer: dropAfterApplying });
      await form.fill(screen);
      await waitFor(async () => (await loggedRequests(office.url, { method: form.method, path: form.path })).length > 0, windowWaitMs, 'the write to arrive');
      // The page's text, so that a failure shows what the screen said instead.
      const said = () => screen.driver.executeScript('return document.body.innerText');
      for (let waited = 0; !(await said()).includes(lostAnswer) && waited < windowWaitMs; waited += 250) await new Promise((resolve) => setTimeout(resolve, 250));
      assert.ok((await said()).includes(lostAnswer), await said());
      await find(toastWith(lostAnswer));
      assert.equal((await loggedRequests(office.url, { method: form.method, path: form.path })).length, 1, 'received once');
      if (form.shot) {
        await screen.screenshot(`lost-answer-${form.shot}`);
        await screen.driver.manage().window().setRect({ width: 760, height: 800 });
        await screen.screenshot(`lost-answer-${form.shot}-narrow`);
        await screen.driver.manage().window().setRect({ width: 1200, height: 800 });
      }
    });
  }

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
    }, windowWaitMs, 'the month figures');
    assert.match(cards, /\$ 1\.250,00/);
    await find(By.css('[data-testid="chart-area"] svg'));
    assert.deepEqual(await driver.findElements(byText('*', 'No se pudieron cargar algunos reportes.')), []);
  });
});
