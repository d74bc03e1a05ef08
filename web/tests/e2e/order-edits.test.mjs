// Order edits in the real window against the fake back office: on a pending
// order a general discount, a line whose price changed since the sale, an
// added product on the client's retail plan, another with an individual
// discount, and a delivery status reach the back office with their bodies;
// the edit dialogs at 1200 x 800 for the eye.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byText, inDialog, openAsOwner } from './support/screens.mjs';

const orders = '/zelv-core/api/v1/order/orders';
const byLabel = (label) => By.css(`[aria-label=${JSON.stringify(label)}]`);

describe('order edits in the window', () => {
  let screen;
  const logged = async (method, path) => waitFor(async () => (await loggedRequests(screen.office.url, { method, path })).at(-1), 10000, `${method} ${path}`);

  before(async () => {
    screen = await openAsOwner();
    await screen.open('/ventas?orderId=ord-2001');
    await screen.find(byLabel('Editar descuento general'), 20000);
  });
  after(async () => screen?.close());

  it('changes the general discount', async () => {
    await screen.click(byLabel('Editar descuento general'));
    await screen.type(By.xpath('//*[@role="dialog"]//input'), '10');
    await screen.screenshot('order-edit-discount');
    await screen.click(inDialog('button', 'Modificar'));
    await screen.find(toastWith('El descuento de la orden se editó correctamente'));
    const call = await logged('PUT', `${orders}/ord-2001/discount`);
    assert.deepEqual(call.body, { discount: '167,50', discountPercentage: 10 });
  });

  it('keeps the price of a line that changed since the sale, marking it custom-priced', async () => {
    await screen.click(byLabel('Editar Yogur bebible'));
    await screen.find(byText('button', 'Mantener el precio'));
    await screen.screenshot('order-edit-line');
    await screen.click(byText('button', 'Mantener el precio'));
    await screen.find(byText('p', 'Este producto tiene un precio personalizado.'));
    await screen.click(inDialog('button', 'Modificar'));
    await screen.find(toastWith('El producto de la orden fue editado correctamente'));
    const call = await logged('PUT', `${orders}/ord-2001/order-item/oi-2001-1`);
    assert.deepEqual(
      [call.body.item.hasCustomPrice, call.body.item.basePrice, call.body.item.priceWithPlan, call.body.item.planNetValue, call.body.item.finalPrice],
      [true, '125,00', '100,00', '25,00', '1.000,00'],
    );
  });

  const addProduct = async (search, title) => {
    await screen.click(byText('button', 'Agregar producto'));
    await screen.type(By.xpath('//*[@role="dialog"]//input[@aria-label="Nombre del producto..."]'), search);
    await screen.find(By.css(`[role="dialog"] article[aria-label="${title}"]`), 15000);
    return `//*[@role="dialog"]//article[@aria-label="${title}"]`;
  };
  const amount = (text) => Number(text.replace(/\./g, '').replace(',', '.'));

  it('adds a product found by its name, priced by the client\'s retail plan', async () => {
    const card = await addProduct('Leche', 'Leche entera 1 L');
    await screen.find(By.xpath(`${card}//p[normalize-space(.)="Plan aplicado: Lácteos para Jorge (-15%)"]`));
    await screen.screenshot('order-edit-add-product');
    await screen.click(By.xpath(`${card}//button[normalize-space(.)="Agregar producto"]`));
    await screen.find(toastWith('El producto se agregó correctamente a la orden'));
    const call = await logged('POST', `${orders}/ord-2001/order-item`);
    assert.deepEqual(call.body.item, {
      warehouseId: 'wh-centro', productId: 'prd-leche', inventoryId: 'inv-2', variantId: 'prd-leche-v1', supplierId: 'sup-distrinorte', combinationString: 'NONE',
      quantity: 1, isGift: false, baseCost: '500,00', basePrice: '762,30', planId: 'pp-lacteos', hasCustomPrice: false, planRate: 15, planNetValue: '114,35',
      priceWithPlan: '647,96', planType: 'discount', discountRate: null, discountValue: null, priceWithDiscount: '647,96', hasCustomFinalPrice: false, finalPrice: '647,96',
    });
    const stored = screen.office.backOffice.data.tables.orders_orders.find((row) => row.id === 'ord-2001');
    assert.equal(stored.order_items.at(-1).productId, 'prd-leche', 'the order holds the new line');
    assert.equal(stored.order_items.at(-1).planId, 'pp-lacteos');
  });

  it('adds a product with an individual discount of 10 %', async () => {
    const card = await addProduct('Queso', 'Queso cremoso');
    await screen.type(By.xpath(`${card}//input[@aria-label="Descuento individual"]`), '10');
    await screen.click(By.xpath(`${card}//button[normalize-space(.)="Agregar producto"]`));
    await screen.find(toastWith('El producto se agregó correctamente a la orden'));
    const { item } = (await waitFor(async () => (await loggedRequests(screen.office.url, { method: 'POST', path: `${orders}/ord-2001/order-item` }))[1], 10000, 'the second add')).body;
    assert.deepEqual([item.productId, item.planId, item.discountRate, item.hasCustomFinalPrice], ['prd-queso', null, 10, false]);
    // Each amount is rounded to cents on its own, so the two may part by a cent.
    const cents = (value) => Math.round(value * 100);
    assert.ok(Math.abs(cents(amount(item.discountValue)) - cents(amount(item.priceWithPlan) / 10)) <= 1, 'a tenth of the price with plan');
    assert.ok(Math.abs(cents(amount(item.priceWithDiscount)) - (cents(amount(item.priceWithPlan)) - cents(amount(item.discountValue)))) <= 1, 'the price less the discount');
    assert.equal(item.finalPrice, item.priceWithDiscount);
  });

  it('moves the delivery to "En tránsito" with an observation', async () => {
    await screen.click(byLabel('Editar estado del envío'));
    const status = await screen.find(By.xpath('//*[@role="dialog"]//select'));
    assert.equal(await status.getAttribute('value'), 'shipped', 'the first allowed state is preselected');
    await screen.type(By.xpath('//*[@role="dialog"]//textarea'), 'Sale con el flete de la tarde');
    await screen.click(inDialog('button', 'Modificar'));
    await screen.find(toastWith('El estado de envío de la orden se editó correctamente'));
    const call = await logged('PUT', `${orders}/ord-2001/shipping/status`);
    assert.equal(call.body.newStatus, 'shipped');
    assert.deepEqual({ ...call.body.observation, createdAt: undefined }, { message: 'Sale con el flete de la tarde', createdAt: undefined, createdByName: 'Laura Giménez', createdBy: 'usr-owner' });
    assert.ok(!Number.isNaN(Date.parse(call.body.observation.createdAt)));
    // Shipped: lines are fixed, the discount still changes.
    await waitFor(async () => !(await (await screen.find(byText('button', 'Agregar producto'))).isEnabled()), 10000, '"Agregar producto" to be disabled');
  });
});
