// Pricing rules in the real window against the fake back office: a retail
// list of −10 % for two clients, a refused creation kept for another try, a
// credit-card payment method with its surcharge, a client taken off a retail
// plan's card, and a wholesale plan with a custom supplier price.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const shots = path.join(repoRoot, 'build/screenshots');

const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);

describe('pricing rules in the window', () => {
  let office;
  let quor;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = 10000) => {
    await find(locator, timeoutMs);
    await clickWhenReady(driver(), locator, timeoutMs);
  };
  const type = async (locator, words) => (await find(locator)).sendKeys(words);

  /** Fills the retail list form: name, discount of `rate`, the named clients. */
  const fillList = async (name, rate, clients) => {
    await type(By.id('rule-name'), name);
    await click(By.xpath('//button[@role="radio"][normalize-space(.)="Descuento"]'));
    await type(By.id('rule-rate'), rate);
    await click(button('Agregar clientes'));
    for (const client of clients) {
      const search = await find(By.css('input[placeholder="Buscar por nombre..."]'));
      await search.clear();
      await search.sendKeys(client);
      await click(By.xpath(`//label[.//*[contains(normalize-space(.), ${JSON.stringify(client)})]]//button[@role="checkbox"]`));
    }
    await click(button('Aplicar'));
  };

  before(async () => {
    ({ office, quor } = await openSignedIn());
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('creates a retail list of −10 % for two clients', async () => {
    await pointPageAt(driver(), office.url, '/precios/listas-minoristas/crear');
    await fillList('Clientes frecuentes', '10', ['Ana', 'Jorge']);
    await find(text('Ana Pérez'));
    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Crear lista minorista"]'));
    await find(text('La lista minorista se creó correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'POST', path: `${core}/pricing/price-list` });
    assert.deepEqual({ ...call.body, buyers: [...call.body.buyers].sort() }, { name: 'Clientes frecuentes', isActive: true, type: 'discount', rate: 10, buyers: ['buy-ana', 'buy-jorge'] });

    await click(button('Volver a listas minoristas'));
    await find(text('Clientes frecuentes'));
    await find(text('-10 %'));
    await click(By.xpath('//button[.//span[normalize-space(.)="Clientes frecuentes"]]'));
    await find(text('Esta lista genera un descuento del 10% sobre el precio de los productos.'));
    mkdirSync(shots, { recursive: true });
    await screenshotWindow(driver(), path.join(shots, 'retail-lists.png'));
  });

  it('a refused creation names the error and "Volver a intentar" keeps the form', async () => {
    await pointPageAt(driver(), office.url, '/precios/listas-minoristas/crear');
    await fillList('Lista rechazada', '5', ['Lucía']);
    await failNext(office.url, { method: 'POST', path: `${core}/pricing/price-list`, answer: { isFailure: { errorCode: 'UNKNOWN_ERROR', message: 'falla' } } });
    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Crear lista minorista"]'));
    await find(text('Hubo un error al crear la lista minorista: '));
    await click(button('Volver a intentar'));
    assert.equal(await (await find(By.id('rule-name'))).getAttribute('value'), 'Lista rechazada');
    assert.equal(await (await find(By.id('rule-rate'))).getAttribute('value'), '5');
    await find(text('Lucía Martínez'));
  });

  it('adds "Tarjeta de crédito" with a 10 % surcharge', async () => {
    await pointPageAt(driver(), office.url, '/precios/recargos/agregar');
    await click(By.xpath('//button[@role="radio"][normalize-space(.)="Tarjeta de crédito"]'));
    await screenshotWindow(driver(), path.join(shots, 'payment-method-form.png'));
    assert.equal(await (await find(By.id('checkout-fee-name'))).getAttribute('value'), 'Tarjeta de crédito');
    await type(By.id('checkout-fee-rate'), '10');
    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Agregar método de pago"]'));
    await find(text('El método de pago se agregó correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'POST', path: `${core}/pricing/checkout-fees` });
    assert.deepEqual(call.body, { name: 'Tarjeta de crédito', rate: 10, icon: 'BsCreditCard', isElectronic: call.body.isElectronic, checkoutFeeMdId: 'mdcf-credito' });
    await click(button('Volver a métodos de pago'));
    await find(text('Recargo del 10%'));
    await screenshotWindow(driver(), path.join(shots, 'payment-methods.png'));
  });
  it('takes one client off a retail plan\'s card with one DELETE; the last one has no remove icon', async () => {
    await pointPageAt(driver(), office.url, '/precios/planes-minoristas');
    await click(By.xpath('//button[.//span[normalize-space(.)="Lácteos para Jorge"]]'));
    await click(By.css('button[aria-label="Quitar Ana Pérez"]'));
    await find(text('El cliente fue eliminado del plan correctamente.'));
    await waitFor(async () => (await driver().findElements(By.xpath('//ul[@aria-label="Clientes"]//li[contains(normalize-space(.), "Ana Pérez")]'))).length === 0, 10000, 'the card without Ana');
    await find(By.xpath('//ul[@aria-label="Clientes"]//li[contains(normalize-space(.), "Jorge Fernández")]'));
    assert.equal((await driver().findElements(By.css('button[aria-label="Quitar Jorge Fernández"]'))).length, 0);
    const calls = await loggedRequests(office.url, { method: 'DELETE', path: `${core}/pricing/price-plan/**` });
    assert.deepEqual(calls.map((call) => call.path), [`${core}/pricing/price-plan/pp-lacteos/buyers/buy-ana`]);
  });

  it('creates a wholesale plan with a custom supplier price and a brand', async () => {
    await pointPageAt(driver(), office.url, '/precios/planes-mayoristas/crear');
    await type(By.id('wholesale-name'), 'Almacenes del barrio');
    await type(By.id('wholesale-rate'), '15');
    await click(button('Agregar clientes'));
    await type(By.css('input[placeholder="Buscar por nombre..."]'), 'Club');
    await click(By.xpath('//label[.//*[contains(normalize-space(.), "Club Social")]]//button[@role="checkbox"]'));
    await click(button('Aplicar'));
    await find(text('Club Social Villa Crespo'));
    mkdirSync(shots, { recursive: true });
    await screenshotWindow(driver(), path.join(shots, 'wholesale-plan-form-top.png'));

    await type(By.css('input[placeholder="Buscar un producto..."]'), 'Leche');
    await click(By.xpath('//button[.//span[normalize-space(.)="Leche entera 1 L - Variante única"]]'));
    // Distribuidora Norte's final cost is 544,50: a price of 653,40 is 20 % above it.
    const north = '//li[@data-testid="wholesale-supplier"][contains(normalize-space(.), "Distribuidora Norte")]';
    await click(By.xpath(`${north}//button[@role="checkbox"]`));
    await type(By.xpath(`${north}//input`), '653,40');
    await find(text('Porcentaje resultante: 20%'));
    await screenshotWindow(driver(), path.join(shots, 'wholesale-variant-entry.png'));
    await click(button('Agregar'));
    await find(text('El producto ha sido agregado a la lista de productos.'));
    await click(By.xpath('//li[.//*[contains(normalize-space(.), "Producto agregado")]]//button[@aria-label="Cerrar"]'));
    await find(text('Porcentaje sobre la variante: 15%'));

    await click(By.xpath('//button[@role="tab"][contains(normalize-space(.), "Agregar marcas")]'));
    await click(button('Agregar marcas'));
    await click(By.xpath('//label[.//*[normalize-space(.)="Arcor"]]//button[@role="checkbox"]'));
    await click(button('Aplicar'));
    await find(By.xpath('//ul[@aria-label="Marcas seleccionadas"]//li[contains(normalize-space(.), "Arcor")]'));
    await click(By.xpath('//button[@role="tab"][contains(normalize-space(.), "Agregar productos")]'));
    await find(By.xpath('//button[.//span[normalize-space(.)="Leche entera 1 L - Variante única"]]'));
    await screenshotWindow(driver(), path.join(shots, 'wholesale-plan-form.png'));

    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Crear plan mayorista"]'));
    await find(text('El plan mayorista se creó correctamente.'));
    const calls = await loggedRequests(office.url, { method: 'POST', path: `${core}/pricing/price-wholesaler-plan` });
    assert.equal(calls.length, 1);
    assert.deepEqual(calls[0].body, {
      name: 'Almacenes del barrio',
      isActive: true,
      rate: 15,
      buyerIds: ['buy-club'],
      brandIds: ['br-arcor'],
      variants: [
        { variantId: 'prd-leche-v1', supplierId: 'sup-distrinorte', rate: 20 },
        { variantId: 'prd-leche-v1', supplierId: 'sup-mayorista', rate: 15 },
      ],
    });

    await click(button('Volver a planes mayoristas'));
    await click(By.xpath('//button[.//span[normalize-space(.)="Almacenes del barrio"]]'));
    await find(text('Leche entera 1 L - Variante única - Proveedor: Distribuidora Norte'));
    await screenshotWindow(driver(), path.join(shots, 'wholesale-plans.png'));
  });
  it('edits a wholesale plan with its stored entries kept, which have no remove icon', async () => {
    await pointPageAt(driver(), office.url, '/precios/planes-mayoristas/editar/pw-club');
    const rate = await find(By.id('wholesale-rate'));
    assert.equal(await rate.getAttribute('value'), '25');
    await find(By.xpath('//li[@data-testid="chosen-variant"][contains(normalize-space(.), "Mayorista Sur: 22%")]'));
    assert.equal((await driver().findElements(By.css('button[aria-label="Quitar Leche entera 1 L - Variante única"]'))).length, 0);
    await screenshotWindow(driver(), path.join(shots, 'wholesale-plan-edit.png'));
    await rate.clear();
    await rate.sendKeys('30');
    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Editar plan mayorista"]'));
    await find(text('El plan mayorista se editó correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'PUT', path: `${core}/pricing/price-wholesaler-plan/pw-club` });
    assert.deepEqual(call.body, {
      name: 'Club mayorista',
      isActive: true,
      rate: 30,
      buyerIds: ['buy-club'],
      brandIds: ['br-arcor'],
      variants: [
        { variantId: 'prd-leche-v1', supplierId: 'sup-distrinorte', rate: 20 },
        { variantId: 'prd-leche-v1', supplierId: 'sup-mayorista', rate: 22 },
      ],
    });
  });
});
