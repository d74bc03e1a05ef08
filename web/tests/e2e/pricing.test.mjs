// Pricing rules in the real window against the fake back office: a retail
// list of −10 % for two clients, a refused creation kept for another try, and
// a credit-card payment method with its surcharge.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady } from './support/page.mjs';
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
});
