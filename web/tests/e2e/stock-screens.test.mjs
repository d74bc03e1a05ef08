// The stock screens beside a shop's inventory, in the window: a weighed
// product sold loose, opened and switched off; a supplier's minimum stocks
// turned into a purchase request; the due-date calendar; the valuation; and
// an employee kept out of a shop not assigned to them.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests, signIn } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const loosePath = '/zelv-core/api/v1/inventory/loose-products';

describe('stock screens in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const path = () => screen.driver.executeScript('return window.location.pathname');

  it('sells the coffee\'s 1kg loose by the 100 g at 10 %, opens a unit and switches it off', async () => {
    const { open, click, find, type, office } = screen;
    await open('/inventario/sueltos/wh-centro/agregar');
    await click(By.xpath('//*[@data-testid="cuttable-variant-prd-cafe-v2"]//button[normalize-space(.)="Crear suelto"]'));
    await find(byTestId('loose-dialog'));
    await type(By.id('fraction-value'), '100');
    await click(By.xpath('//label[contains(., "Calcular porcentaje sobre precio del producto")]'));
    await type(By.id('loose-margin'), '10');
    await type(By.id('loose-minimum'), '1');
    await find(toastWith('este producto costará $ 167,71 por cada 100 g'));
    await screen.screenshot('loose-dialog');
    await click(inDialog('button', 'Agregar producto suelto'));
    await find(toastWith('El producto suelto se agregó correctamente.'));
    const [created] = await loggedRequests(office.url, { method: 'POST', path: loosePath });
    assert.deepEqual(
      [created.body.basePrice, created.body.baseUnitPrice, created.body.marginValue, created.body.unitPrice, created.body.unitValue, created.body.unitType, created.body.stockUnitValue, created.body.stockType],
      ['1.524,60', '152,46', '15,25', '167,71', 100, 'g', 1, 'kg'],
    );

    const loose = office.backOffice.data.tables.inventory_inventory_loose_products.find((row) => row.inventoryId === 'inv-14');
    await waitFor(async () => (await path()) === '/inventario/sueltos/wh-centro', 10000, 'the shop\'s loose products');
    const card = `//*[@data-testid="loose-${loose.id}"]`;
    await click(By.xpath(`${card}//button[normalize-space(.)="Abrir unidad"]`));
    await click(By.xpath('//*[@role="dialog"]//label[normalize-space(.)="El producto no tiene kg extra"]//button[@role="switch"]'));
    await type(By.id('open-extra'), '0,25');
    await click(inDialog('button', 'Abrir unidad'));
    await find(toastWith('La unidad de este producto se abrió correctamente'));
    const [opened] = await loggedRequests(office.url, { method: 'POST', path: `${loosePath}/${loose.id}/open` });
    assert.deepEqual(opened.body, { extraQuantity: 0.25 });

    await click(By.xpath(`${card}//button[normalize-space(.)="Desactivar"]`));
    await click(inDialog('button', 'Desactivar'));
    await find(toastWith('ha sido desactivado correctamente!'));
    const [status] = await loggedRequests(office.url, { method: 'PUT', path: `${loosePath}/${loose.id}/status` });
    assert.deepEqual(status.body, { isActive: false });
    await find(By.xpath(`${card}//span[normalize-space(.)="Desactivado"]`));
    await screen.screenshot('loose-list');
  });

  it('takes a supplier\'s ticked minimum stocks to the purchase request', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/inventario/stocks-minimos/local/wh-centro');
    await find(byTestId('min-stock-inv-7'));
    assert.equal(await (await find(By.css('[data-testid="min-stock-inv-7"] button[role="checkbox"]'))).isEnabled(), false, 'held under every supplier');
    await click(By.css('#min-stock-supplier option[value="sup-mayorista"]'));
    await click(By.css('[data-testid="min-stock-inv-7"] button[role="checkbox"]'));
    await click(By.css('[data-testid="min-stock-inv-8"] button[role="checkbox"]'));
    await click(byText('button', 'Crear solicitud de compra'));
    await waitFor(async () => (await path()) === '/compras/solicitud-compra/crear', 10000, 'the new purchase request');
    const reads = (await loggedRequests(office.url, { method: 'POST', path: '/api/hproxy' })).filter((entry) => String(entry.body?.query).includes('getInventoriesWithPrices'));
    assert.equal(reads.length, 1);
    assert.deepEqual([...reads[0].body.variables.ids].sort(), ['inv-7', 'inv-8']);
    assert.equal(reads[0].body.variables.supplierId, 'sup-mayorista');
    // The request's form opens with that supplier, the shop and one line per ticked inventory.
    await waitFor(async () => (await driver.findElements(byTestId('request-item'))).length === 2, 10000, 'the two ticked inventories asked for');
    await find(By.xpath('//*[normalize-space(.)="Local Centro"]'));
  });

  it('shows the unpaid purchases\' due dates and the valuation', async () => {
    const { open, click, find } = screen;
    await open('/compras/vencimientos');
    await click(By.xpath('//*[contains(@class, "rbc-event")][contains(., "Compra (")]'), 15000);
    await find(inDialog('p', 'Fechas de vencimiento y pagos:'));
    await find(By.xpath('//*[@data-testid="due-details"]//span[normalize-space(.)="Vence hoy" or normalize-space(.)="Vencida" or normalize-space(.)="Vigente"]'));
    await screen.driver.actions().sendKeys('\uE00C').perform();
    await screen.screenshot('due-calendar');

    await open('/inventario/valuacion');
    await find(byTestId('valuation-wh-centro'));
    await screen.screenshot('valuation');
    await open('/inventario/valuacion/wh-centro');
    await find(By.xpath('//nav//*[normalize-space(.)="Local Centro"]'));
    assert.equal((await screen.driver.findElements(By.xpath('//*[contains(normalize-space(.), "Local Local")]'))).length, 0, 'the shop is named once');
    await find(By.css('[data-testid^="valuation-product-"]'));
    await screen.screenshot('valuation-detail');
  });

  it('keeps the demo employee out of a shop not assigned to them', async () => {
    const { driver, office, find } = screen;
    await signIn(driver, office.url, 'empleado@quor.com.ar');
    await screen.open('/inventario/sueltos/wh-palermo');
    await find(byTestId('warehouse-not-authorized'));
  });
});
