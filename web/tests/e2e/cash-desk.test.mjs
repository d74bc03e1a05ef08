// The shops' cash desks in the window: a desk opened with nothing in it, the
// seeded shift of "Local Centro" grouped and closed once, the closed desks,
// an employee kept out of a shop not assigned to them, and a reader of the
// desks who can neither close nor open one.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests, resetBackOffice, signIn } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const deskPath = '/zelv-core/api/v1/treasury/cashdesks';

describe('cash desks in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const textOf = async (locator) => (await screen.find(locator)).getText();
  // The window's own text of a part, cell by cell: the rendered text runs cells together.
  const cellsOf = (selector) =>
    screen.driver.executeScript(
      'const part = document.querySelector(arguments[0]); return part ? [...part.querySelectorAll("h3, header span, h4, tr")].map((node) => [...(node.cells ?? [node])].map((cell) => cell.textContent.trim()).join(" ")).join(" | ") : "";',
      selector,
    );

  it('opens "Local Palermo"\'s desk with 0,00 from the shop cards', async () => {
    const { open, click, type, find, office } = screen;
    await open('/caja');
    await click(By.css('[data-testid="shop-card-wh-palermo"]'));
    await find(byText('p', 'No hay una caja abierta para este local.'));
    await click(byText('button', 'Abrir caja'));
    await find(byText('*', 'Debe ingresar un monto'));
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: `${deskPath}/open` })).length, 0, 'nothing sent without an amount');
    await type(By.id('desk-opening-amount'), '0,00');
    await click(byText('button', 'Abrir caja'));
    await find(toastWith('La caja se abrió con éxito.'));
    const [opened] = await loggedRequests(office.url, { method: 'POST', path: `${deskPath}/open` });
    assert.deepEqual(opened.body, { warehouseId: 'wh-palermo', openedAmount: '0,00' });
    await find(byTestId('desk-income'));
  });

  it('groups "Local Centro"\'s shift, closes it once on a double click and lists it closed at 17.000,00', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/caja/local/wh-centro');
    await find(byTestId('desk-group-retail'));
    const groups = {
      retail: ['Total: $ 4.800,00', 'Cobros', 'Efectivo $ 500,00', 'Ordenes', 'Efectivo $ 3.500,00', 'Tarjeta de débito $ 800,00'],
      wholesale: ['Total: $ 3.000,00', 'Transferencia $ 3.000,00'],
      'order-adjustment-in': ['Total: $ 50,00'],
      'expense-cancellations': ['Total: $ 100,00'],
      expenses: ['Total: $ 450,00'],
      'deposit-cancellations-retail': ['Total: - $ 300,00', 'Efectivo - $ 300,00'],
      refunds: ['Total: - $ 200,00'],
    };
    for (const [key, texts] of Object.entries(groups)) {
      const text = await cellsOf(`[data-testid="desk-group-${key}"]`);
      for (const expected of texts) assert.ok(text.includes(expected), `${key}: ${expected} in ${text}`);
    }
    assert.equal((await driver.findElements(byTestId('desk-group-deposit-adjustment-in'))).length, 0, 'no deposit adjustments');
    assert.ok((await textOf(byTestId('desk-opening'))).includes('$ 10.000,00'));
    await screen.screenshot('cash-desk-centro');
    await driver.manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('cash-desk-narrow');
    await driver.manage().window().setRect({ width: 1200, height: 800 });

    await click(byText('button', 'Cerrar caja'));
    await find(inDialog('*', '¿Estás seguro de que deseas cerrar la caja?'));
    const confirm = await find(inDialog('button', 'Cerrar caja'));
    await driver.actions().doubleClick(confirm).perform();
    await find(toastWith('La caja se cerró con éxito.'));
    await find(byText('p', 'No hay una caja abierta para este local.'));
    const closes = await loggedRequests(office.url, { method: 'PUT', path: `${deskPath}/cd-centro-1/close` });
    assert.equal(closes.length, 1, 'one close for a double click');

    await open('/caja/cajas-cerradas');
    const row = byTestId('closed-desk-cd-centro-1');
    await find(row);
    assert.equal(await textOf(By.css('[data-testid="closed-desk-cd-centro-1"] [data-testid="closing-amount"]')), '$ 17.000,00');
    const cells = await cellsOf('[data-testid="closed-desks"]');
    assert.ok(cells.includes('Local Centro $ 10.000,00 $ 17.000,00 $ 7.950,00 $ 950,00'), cells);
    await closeToasts(driver);
    await click(By.css('[data-testid="closed-desk-cd-centro-1"] td'));
    await find(By.css('[data-testid="closed-desks"] [data-testid="desk-group-retail"]'));
    assert.equal((await driver.findElements(By.css('[data-testid="closed-desks"] [data-testid="desk-group-refunds"]'))).length, 0, 'closed desks list no refunds');
    await screen.screenshot('closed-cash-desks');

    // The shop filter stays while the screen is left.
    await click(By.css('#closed-desks-shop option[value="wh-palermo"]'));
    await waitFor(async () => (await driver.findElements(row)).length === 0, 10000, 'only Palermo\'s desks');
    await click(By.xpath('//nav[@aria-label="breadcrumb"]//a[normalize-space(.)="Tesorería"]'));
    await find(byTestId('shop-card-wh-centro'));
    await driver.navigate().back();
    await find(byTestId('closed-desk-cd-palermo-1'));
    assert.equal(await (await find(By.id('closed-desks-shop'))).getAttribute('value'), 'wh-palermo');
  });

  it('keeps the demo employee out of a shop not assigned to them', async () => {
    const { driver, office, find } = screen;
    await signIn(driver, office.url, 'empleado@quor.com.ar');
    await screen.open('/caja/local/wh-palermo');
    await find(byTestId('warehouse-not-authorized'));
  });

  it('shows the demo employee, who only reads the desks, Centro\'s open desk without "Cerrar caja"', async () => {
    const { driver, office, find, click } = screen;
    await resetBackOffice(office.url);
    await signIn(driver, office.url, 'empleado@quor.com.ar');
    await screen.open('/caja/local/wh-centro');
    await find(byTestId('desk-group-retail'));
    await find(byText('p', 'No tenés permisos para abrir o cerrar la caja.'));
    assert.equal((await driver.findElements(byText('button', 'Cerrar caja'))).length, 0, 'no close button');
    await screen.screenshot('cash-desk-reader');
    // The header's quick panel offers no close either.
    await click(By.css('button[aria-label="Cajas"]'));
    await click(By.xpath('//*[@role="menuitem"][normalize-space(.)="Abrir/cerrar cajas"]'));
    const card = By.css('[data-testid="cash-desk-card"] [data-testid="desk-write-refused"]');
    await find(card);
    assert.equal((await driver.findElements(inDialog('button', 'Cerrar caja'))).length, 0, 'no close button in the panel');
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: `${deskPath}/*/close` })).length, 0, 'no close sent');
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: `${deskPath}/open` })).length, 0, 'no open sent');
  });
});
