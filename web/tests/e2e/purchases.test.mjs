// The purchases in the window: the list with a card open, a purchase whose
// goods had not arrived marked received with an observation, which puts its
// units into the shop's stock, and new purchases of cheese followed in the
// stock search by product: at once when received, only on "Marcar como
// recibida" when not; and a received purchase in its shop's stock history.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner, openStockHistory } from './support/screens.mjs';

describe('purchases in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('opens a purchase of Distribuidora Norte with its products and payment, at 1200 x 800', async () => {
    const { open, click, find } = screen;
    await open('/compras?purchaseId=pur-dn-1');
    const card = '//*[@data-testid="purchase-pur-dn-1"]';
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await find(By.xpath(`${card}//*[contains(., "Leche entera 1 L")]`));
    await find(By.xpath(`${card}//*[contains(., "Asignado desde Pagos a proveedores:")]`));
    await screen.screenshot('purchases-list');
    await screen.driver.manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('purchases-list-narrow');
    await screen.driver.manage().window().setRect({ width: 1200, height: 800 });
  });

  it('marks the pending purchase received with an observation', async () => {
    const { open, click, find, type, office } = screen;
    await open('/compras');
    const card = '//*[@data-testid="purchase-pur-semana"]';
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await click(By.xpath(`${card}//button[normalize-space(.)="Marcar como recibida"]`));
    await type(By.css('textarea[placeholder="Agregar algún comentario..."]'), 'Llegaron dos cajas golpeadas');
    await click(inDialog('button', 'Marcar como recibida'));
    await find(toastWith('La compra fue marcada como recibida correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/purchase/purchases/pur-semana/receive' });
    assert.equal(call.body.observations[0].message, 'Llegaron dos cajas golpeadas');
    const alfajores = office.backOffice.data.tables.inventory_inventories.find((row) => row.id === 'inv-3');
    assert.equal(alfajores.stock, 54, 'the 50 alfajores are in Local Palermo');
    await find(By.xpath(`${card}//*[normalize-space(.)="Recibida"]`));
    await find(byTestId('purchase-pur-semana'));
  });

  it('shows 4 cheeses bought in the stock search at once when received, and only after "Marcar como recibida" when not', async () => {
    const { open, go, click, find, type, driver, office } = screen;
    const dialog = '//*[@role="dialog"]';
    // Moves inside the page, so the search answers it read before are still cached.
    const cheeseInCentro = async (stock) => {
      await go('/inventario');
      await click(byText('button', 'Buscar por producto'));
      await type(By.css('input[aria-label="Buscar un producto"]'), 'Queso cremoso');
      const cell = By.xpath('//*[@data-testid="stock-search-prd-queso"]//tr[td[normalize-space(.)="Local Centro"]]/td[2]');
      await waitFor(async () => (await driver.findElements(cell)).length > 0 && (await (await find(cell)).getText()) === stock, 10000, `Local Centro holding ${stock} cheeses`);
    };
    const buyFourCheeses = async ({ received }) => {
      await go('/compras/crear');
      for (const [button, name] of [['Agregar proveedor', 'Distribuidora Norte'], ['Agregar local', 'Local Centro']]) {
        await click(byText('button', button));
        await click(By.xpath(`${dialog}//button[normalize-space(.)=${JSON.stringify(name)}]`));
      }
      await click(byText('button', 'Agregar producto'));
      await type(By.css('[role="dialog"] input[aria-label="Buscar un producto..."]'), 'Queso');
      await click(By.xpath(`${dialog}//button[contains(., "Queso cremoso")]`));
      for (let count = 1; count < 4; count += 1) await click(By.xpath(`${dialog}//button[@aria-label="Sumar Cantidad"]`));
      await click(inDialog('button', 'Agregar producto'));
      await find(toastWith('El producto se agregó correctamente'));
      // The picker's close button (its text is for screen readers).
      await click(By.xpath(`${dialog}//button[normalize-space(.)="Close" or normalize-space(.)="Cerrar" or @aria-label="Cerrar"]`));
      await waitFor(async () => (await driver.findElements(byTestId('purchase-item'))).length === 1, 10000, 'the cheese in the purchase');
      if (!received) {
        await click(By.id('purchase-received'));
        await find(byText('*', 'La mercadería no fue recibida'));
      }
      await closeToasts(driver);
      const create = await find(byText('button', 'Crear compra'));
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
      await screen.screenshot(received ? 'purchase-create-received' : 'purchase-create-not-received');
      await driver.actions().click(create).perform();
      await find(By.xpath('//*[contains(., "La compra se creó correctamente.")]'));
      return office.backOffice.data.tables.purchase_purchases.at(-1).id;
    };

    await open('/');
    await cheeseInCentro('7');
    await buyFourCheeses({ received: true });
    await cheeseInCentro('11');

    const pending = await buyFourCheeses({ received: false });
    const [, sent] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/purchase/purchases' });
    assert.deepEqual(sent.body.purchaseItems.map((item) => [item.purchaseQuantity, item.receivedQuantity, item.pendingQuantity]), [[4, 0, 4]]);
    await cheeseInCentro('11');

    await go('/compras');
    const card = `//*[@data-testid="purchase-${pending}"]`;
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await click(By.xpath(`${card}//button[normalize-space(.)="Marcar como recibida"]`));
    await click(inDialog('button', 'Marcar como recibida'));
    await find(toastWith('La compra fue marcada como recibida correctamente.'));
    await cheeseInCentro('15');
  });

  it('shows a purchase received on the page in the stock history of its shop', async () => {
    const { open, click, find, driver, office } = screen;
    // A pending purchase of 7 milks for Local Palermo, made through the back office's API as the page makes one.
    const { accessToken } = await (await fetch(`${office.url}/api/v1/auth/local/signin`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ email: 'demo@quor.com.ar', password: 'demo1234' }) })).json();
    const line = {
      inventoryId: 'inv-12', combinationString: 'NONE', warehouseId: 'wh-palermo', supplierId: 'sup-distrinorte', productId: 'prd-leche', priceId: null, baseCost: '125,00',
      costWithDiscountsWithoutTaxes: '125,00', purchaseQuantity: 7, receivedQuantity: 0, pendingQuantity: 7, subtotal: '875,00', appliedDiscounts: [], appliedDiscountValue: '0,00', finalCost: '875,00',
    };
    const made = await fetch(`${office.url}/zelv-core/api/v1/purchase/purchases`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${accessToken}`, businessid: 'biz-almacen' },
      body: JSON.stringify({ supplierId: 'sup-distrinorte', warehouseId: 'wh-palermo', status: 'pending', deliveryStatus: 'pending', purchaseItems: [line], subtotal: '875,00', taxes: null, totalAmountWithTaxes: '875,00', dueDates: [], extraDiscounts: null, initialPayment: '0', externalPurchaseId: null }),
    });
    assert.equal(made.status, 201);
    const { id } = await made.json();

    await open(`/compras?purchaseId=${encodeURIComponent(id)}`);
    const card = `//*[@data-testid="purchase-${id}"]`;
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await click(By.xpath(`${card}//button[normalize-space(.)="Marcar como recibida"]`));
    await click(inDialog('button', 'Marcar como recibida'));
    await find(toastWith('La compra fue marcada como recibida correctamente.'));
    await closeToasts(driver);

    await open('/inventario/local/wh-palermo');
    await openStockHistory(screen, 'prd-leche', 'inv-12');
    const row = By.xpath(`//*[@role="dialog"]//tr[td[normalize-space(.)="Entrada"] and td[normalize-space(.)="7"] and .//a[normalize-space(.)="Compra"]]`);
    const link = await (await find(row)).findElement(By.xpath('.//a'));
    assert.match(await link.getAttribute('href'), new RegExp(`/compras\\?purchaseId=${id}$`));
    await screen.screenshot('stock-history-purchase');
  });
});
