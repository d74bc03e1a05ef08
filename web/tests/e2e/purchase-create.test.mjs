// A purchase made in the window as a new user would: two products of
// Distribuidora Norte for Local Centro with two invoice discounts, IVA, IIBB
// and a due date. The first try fails and "Volver a intentar" keeps the form;
// the double-clicked "Crear compra" then posts once, with the figures worked
// by hand from the demo costs.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { closeToasts, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const purchasesPath = '/zelv-core/api/v1/purchase/purchases';
const dialog = '//*[@role="dialog"]';

describe('making a purchase in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  const choose = async (button, name) => {
    await screen.click(byText('button', button));
    await screen.click(By.xpath(`${dialog}//button[normalize-space(.)=${JSON.stringify(name)}]`));
  };

  const buy = async (search, title, more) => {
    const { click, type } = screen;
    await type(By.css(`${'[role="dialog"]'} input[aria-label="Buscar un producto..."]`), search);
    await click(By.xpath(`${dialog}//button[contains(., ${JSON.stringify(title)})]`));
    for (let count = 0; count < more; count += 1) await click(By.xpath(`${dialog}//button[@aria-label="Sumar Cantidad"]`));
    if (search === 'Leche') await screen.screenshot('purchase-create-picker');
    await click(inDialog('button', 'Agregar producto'));
  };

  const addDiscount = async (opener, name, rate, onlyItem) => {
    const { click, type } = screen;
    await click(byText('button', opener));
    await type(By.css('[role="dialog"] input[aria-label="Nombre"]'), name);
    await type(By.css('[role="dialog"] input[aria-label="Porcentaje"]'), rate);
    if (onlyItem) {
      await click(By.xpath(`${dialog}//label[contains(., "Aplica a todos los productos")]//button[@role="checkbox"]`));
      await click(By.xpath(`${dialog}//label[contains(., ${JSON.stringify(onlyItem)})]//button[@role="checkbox"]`));
    }
    await click(inDialog('button', 'Agregar descuento'));
  };

  it('fills the purchase: suppliers products, two invoice discounts, IVA, IIBB and a due date, at 1200 x 800', async () => {
    const { open, click, find, driver } = screen;
    await open('/compras/crear');
    await find(By.xpath('//*[contains(., "Debes seleccionar un proveedor")]'));
    await choose('Agregar proveedor', 'Distribuidora Norte');
    await choose('Agregar local', 'Local Centro');
    await click(byText('button', 'Agregar producto'));
    await find(By.xpath(`${dialog}//*[contains(., 'Aquí sólo podrás buscar los productos que tenga el proveedor "Distribuidora Norte".')]`));
    // Leche 3 × 450,00 and Agua 2 × 1.800,00 (their costs before taxes).
    await buy('Leche', 'Leche entera 1 L', 2);
    await buy('Agua', 'Agua mineral 2 L', 1);
    await click(By.xpath(`${dialog}//button[.//span[contains(@class,"sr-only") and normalize-space(.)="Cerrar"]]`));
    await waitFor(async () => (await driver.findElements(byTestId('purchase-item'))).length === 2, 10000, 'two products in the purchase');

    await addDiscount('Agregar descuento', 'Bonificación', '10');
    await addDiscount('Agregar otro descuento', 'Contado', '5', 'Leche entera 1 L');
    await click(By.css('button[role="checkbox"][aria-label="IVA 21 %"]'));
    await click(By.css('button[role="checkbox"][aria-label="IIBB 3,5 %"]'));
    await click(byText('button', 'Agregar fecha de vencimiento'));
    await find(By.xpath(`${dialog}//label[contains(., "Pronto pago (5%)")]//input[@type="radio"]`));
    await click(inDialog('button', 'Agregar fecha de vencimiento'));
    await find(By.xpath('//*[@data-testid="due-date"]//td[contains(., "5.189,32")]'));
    await find(By.xpath('//*[@data-testid="purchase-totals"]//*[contains(., "5.462,44")]'));
    await closeToasts(driver);
    await driver.executeScript('arguments[0].scrollIntoView({ block: "start" })', await find(byText('h2', 'Productos')));
    await screen.screenshot('purchase-create');
    await driver.manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('purchase-create-narrow');
    await driver.manage().window().setRect({ width: 1200, height: 800 });
  });

  it('a failed try keeps the form; the double-clicked "Crear compra" posts once with the hand-worked figures', async () => {
    const { click, find, driver, office } = screen;
    await failNext(office.url, { method: 'POST', path: purchasesPath, answer: { isFailure: { errorCode: 'INTERNAL_SERVER_ERROR', error: 'El servicio no responde' } } });
    await click(byText('button', 'Crear compra'));
    await find(By.xpath('//*[contains(., "Hubo un error al crear la compra: El servicio no responde. Por favor, intente nuevamente")]'));
    await click(byText('button', 'Volver a intentar'));
    await waitFor(async () => (await driver.findElements(byTestId('purchase-item'))).length === 2, 10000, 'the form is kept');
    await find(By.xpath('//*[@data-testid="purchase-totals"]//*[contains(., "5.462,44")]'));

    const before = (await loggedRequests(office.url, { method: 'POST', path: purchasesPath })).length;
    const create = await find(byText('button', 'Crear compra'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
    await driver.actions().doubleClick(create).perform();
    await find(By.xpath('//*[contains(., "La compra se creó correctamente.")]'));
    const calls = (await loggedRequests(office.url, { method: 'POST', path: purchasesPath })).slice(before);
    assert.equal(calls.length, 1, 'one POST');
    const body = calls[0].body;
    assert.equal(calls[0].status, 201);
    // Leche 1.350,00 less 10 % (135,00) and 5 % (67,50) = 1.147,50; Agua 3.600,00 less 10 % = 3.240,00.
    assert.deepEqual(
      body.purchaseItems.map((item) => [item.inventoryId, item.purchaseQuantity, item.costWithDiscountsWithoutTaxes, item.subtotal, item.appliedDiscountValue, item.finalCost]),
      [
        ['inv-2', 3, '450,00', '1.350,00', '202,50', '1.147,50'],
        ['inv-9', 2, '1.800,00', '3.600,00', '360,00', '3.240,00'],
      ],
    );
    // 4.387,50 + IVA 921,38 (921,375 half up) + IIBB 153,56 = 5.462,44; 5 % off by the due date: 273,12.
    assert.equal(body.subtotal, '4.387,50');
    assert.deepEqual(body.taxes, [{ type: 'IVA', percentage: 21, value: '921,38' }, { type: 'IIBB', percentage: 3.5, value: '153,56' }]);
    assert.equal(body.totalAmountWithTaxes, '5.462,44');
    const [due] = body.dueDates;
    assert.deepEqual([due.supplierDiscountId, due.baseAmount, due.discountRate, due.discountValue, due.totalAmount], ['dis-pronto-pago', '5.462,44', 5, '273,12', '5.189,32']);
    assert.deepEqual([body.supplierId, body.warehouseId, body.status, body.deliveryStatus], ['sup-distrinorte', 'wh-centro', 'received', 'received']);
  });
});
