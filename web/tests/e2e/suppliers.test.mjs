// Suppliers in the window as the owner: a custom supplier with a contact, a
// discount and an address from the Places stand-in; disabling and enabling;
// reactivating a deleted one; asking large suppliers to connect.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const suppliersPath = '/zelv-core/api/v1/supplier/suppliers';
const trigger = (testId) => By.css(`[data-testid="${testId}"] button[aria-expanded]`);

describe('suppliers in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('creates a custom supplier with a contact, a 10 % discount and a picked address', async () => {
    const { open, click, find, type } = screen;
    await open('/proveedores/agregar');
    await click(byText('button', 'Proveedor personalizado'));
    await type(By.id('supplier-name'), 'Ferretería Central');
    await type(By.id('supplier-email'), 'compras@ferreteriacentral.com.ar');
    await type(By.id('supplier-phone'), '011 4321-0000');
    await type(By.id('supplier-taxid'), '30-71111111-1');
    await type(By.css('input[aria-label="Buscar dirección"]'), 'Thames');
    await click(By.css('.pac-item'));
    await find(By.xpath('//input[@value="C1414"]'));

    await click(byText('button', 'Agregar contacto'));
    await type(By.id('contact-name'), 'Marta López');
    await type(By.id('contact-role'), 'Vendedora');
    await click(inDialog('button', 'Agregar'));
    await click(byText('button', 'Agregar descuento'));
    await type(By.id('discount-name'), 'Pronto pago');
    await type(By.id('discount-rate'), '10');
    await click(inDialog('button', 'Agregar'));
    await find(toastWith('Nombre: Pronto pago · Descuento: 10%'));

    await click(byText('button', 'Agregar proveedor'));
    await find(toastWith('El proveedor se agregó correctamente.'));
    const posts = await loggedRequests(screen.office.url, { method: 'POST', path: suppliersPath });
    assert.equal(posts.length, 1);
    assert.deepEqual(posts[0].body, {
      businessId: 'biz-almacen',
      name: 'Ferretería Central',
      email: 'compras@ferreteriacentral.com.ar',
      address: { street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'Buenos Aires', state: 'Ciudad Autónoma de Buenos Aires', country: 'Argentina' },
      taxId: '30-71111111-1',
      isActive: true,
      phone: '011 4321-0000',
      discounts: [{ name: 'Pronto pago', rate: 10 }],
      contacts: [{ name: 'Marta López', role: 'Vendedora', phone: null, email: null, notes: null, isPrimary: false }],
    });
  });

  it('disables a supplier with one call and offers to enable it again', async () => {
    const { open, click, find, driver } = screen;
    await open('/proveedores');
    await click(trigger('supplier-sup-mayorista'));
    await click(By.xpath('//*[@data-testid="supplier-sup-mayorista"]//button[normalize-space(.)="Deshabilitar"]'));
    await find(toastWith('¿Estás seguro de que quieres deshabilitar al proveedor Mayorista Sur?'));
    await click(inDialog('button', 'Deshabilitar'));
    await find(toastWith('El proveedor Mayorista Sur ha sido deshabilitado correctamente!'));
    const card = await find(byTestId('supplier-sup-mayorista'));
    await driver.wait(until.elementTextContains(card, 'Inactivo'), 10000);
    await driver.wait(until.elementTextContains(card, 'Habilitar'), 10000);
    assert.equal((await loggedRequests(screen.office.url, { method: 'DELETE', path: `${suppliersPath}/sup-mayorista` })).length, 1);
  });

  it('lists the deleted supplier under "Inactivos" with only "Reactivar proveedor", and brings it back', async () => {
    const { open, click, find, driver } = screen;
    await open('/proveedores');
    await click(byText('button', 'Filtros'));
    await click(By.xpath('//*[@role="menuitem"][starts-with(normalize-space(.), "Inactivos")]'));
    await find(toastWith('Sólo inactivos'));
    await click(trigger('supplier-sup-oeste'));
    const card = await find(byTestId('supplier-sup-oeste'));
    await driver.wait(until.elementTextContains(card, 'Reactivar proveedor'), 5000);
    const buttons = await card.findElements(By.xpath('.//div[@role="region"]//button'));
    assert.deepEqual(await Promise.all(buttons.map((button) => button.getText())), ['Reactivar proveedor']);
    await click(By.xpath('//*[@data-testid="supplier-sup-oeste"]//button[normalize-space(.)="Reactivar proveedor"]'));
    await click(inDialog('button', 'Reactivar proveedor'));
    await find(toastWith('El proveedor se reactivó correctamente'));
    await waitFor(async () => (await driver.findElements(byTestId('supplier-sup-oeste'))).length === 0, 10000, 'the supplier to leave the inactive list');
    await click(byText('button', 'Filtros'));
    await click(By.xpath('//*[@role="menuitem"][starts-with(normalize-space(.), "Activos")]'));
    await find(byTestId('supplier-sup-oeste'));
  });

  it('shows "Solicitud pendiente" while a connection request is on its way, and takes it back when the call fails', async () => {
    const { open, click, find, type, driver, office } = screen;
    // A slow network for the request: its answer waits until the test lets it go.
    const server = office.backOffice.server;
    const [handle] = server.listeners('request');
    let release;
    const held = new Promise((resolve) => (release = resolve));
    server.removeAllListeners('request');
    server.on('request', (request, response) => {
      if (request.url.includes('/bs-ledesma/request-connection')) held.then(() => handle(request, response));
      else handle(request, response);
    });
    try {
      await open('/proveedores/agregar');
      await click(By.xpath('//*[@data-testid="directory-bs-ledesma"]//button[normalize-space(.)="Conectar"]'));
      await type(By.id('connect-notes'), 'Queremos su lista de precios');
      await click(inDialog('button', 'Enviar solicitud'));
      const row = await find(byTestId('directory-bs-ledesma'));
      await driver.wait(until.elementTextContains(row, 'Solicitud pendiente'), 5000);
      assert.equal((await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/bs-ledesma/request-connection' })).length, 0, 'the answer has not come yet');
    } finally {
      release();
    }
    await find(toastWith('Tu solicitud de conexión fue enviada al proveedor. Te notificaremos cuando responda.'));
    server.removeAllListeners('request');
    server.on('request', handle);
    const [sent] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/bs-ledesma/request-connection' });
    assert.deepEqual(sent.body, { priceUpdateMode: 'auto', notes: 'Queremos su lista de precios' });

    await failNext(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/bs-quilmes/request-connection', answer: { status: 500, body: { message: 'caído' } } });
    await click(By.xpath('//*[@data-testid="directory-bs-quilmes"]//button[normalize-space(.)="Conectar"]'));
    await click(inDialog('button', 'Enviar solicitud'));
    await find(toastWith('Ocurrió un error al enviar la solicitud de conexión'));
    await find(By.xpath('//*[@data-testid="directory-bs-quilmes"]//button[normalize-space(.)="Conectar"]'));
  });

  it('shows the supplier list with a card opened at 1200 x 800', async () => {
    const { open, click, find, driver } = screen;
    await open('/proveedores');
    await click(trigger('supplier-sup-distrinorte'));
    const card = await find(byTestId('supplier-sup-distrinorte'));
    await driver.wait(until.elementTextContains(card, '$ 1.800,00'), 5000);
    await screen.screenshot('suppliers-list');
    await open('/proveedores?tab=big-suppliers');
    await click(trigger('big-supplier-sup-bs-arcor'));
    await find(toastWith('Estás conectado con este proveedor. Podés ver su catálogo de productos y precios.'));
    await screen.screenshot('suppliers-big');
  });
});
