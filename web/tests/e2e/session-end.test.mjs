// What a session leaves behind, in the real window against the fake back
// office: a purchase being typed when the renewal is refused is offered
// again to the same user after signing in, and to nobody else; and after
// "Salir" as one business and signing in as another, no request carries the
// first business and no screen shows its records.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { byTestId, byText, openAsOwner } from './support/screens.mjs';

const renewalPath = '/api/v1/auth/refresh';
const dialog = '//*[@role="dialog"]';
const productRows = By.css('main [data-testid^="product-prd-"]');
const inMain = (text) => By.xpath(`//main//*[contains(normalize-space(.), ${JSON.stringify(text)})]`);

describe('the end of a session in the window', () => {
  let screen;
  const pathname = async () => new URL(await screen.driver.getCurrentUrl()).pathname;
  // A move inside the page, as a menu link makes it.
  const moveTo = (route) => screen.driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  const onSignInScreen = async () => {
    await waitFor(async () => (await pathname()) === '/login', 20000, 'the sign-in screen');
    await screen.find(By.id('email'), 15000);
  };

  async function signInThroughTheForm(email) {
    await onSignInScreen();
    await screen.type(By.id('email'), email);
    await screen.type(By.id('password'), 'demo1234');
    await screen.click(By.css('button[type="submit"]'));
    await waitFor(async () => (await pathname()) === '/', 20000, `${email} signed in`);
  }

  async function signOut() {
    await screen.click(By.xpath('//header//button[contains(normalize-space(.), "Hola,")]'));
    await screen.click(By.xpath('//*[@role="menuitem"][contains(normalize-space(.), "Salir")]'));
    await onSignInScreen();
  }

  async function openEmptyPurchase() {
    await moveTo('/compras/crear');
    await screen.find(By.xpath('//*[contains(., "Debes seleccionar un proveedor")]'), 20000);
  }

  const purchaseItems = async () => (await screen.driver.findElements(byTestId('purchase-item'))).length;
  const draftOffers = async () => (await screen.driver.findElements(byTestId('kept-draft'))).length;

  before(async () => {
    screen = await openAsOwner();
  });
  after(async () => screen?.close());

  // Three sign-ins through the form and a purchase typed: more than the runner's two minutes on a loaded machine.
  it('offers the purchase typed when the renewal was refused to the same user alone', { timeout: 240000 }, async () => {
    const { open, click, find, type, office } = screen;
    await open('/compras/crear');
    await find(By.xpath('//*[contains(., "Debes seleccionar un proveedor")]'), 20000);
    for (const [button, name] of [['Agregar proveedor', 'Distribuidora Norte'], ['Agregar local', 'Local Centro']]) {
      await click(byText('button', button));
      await click(By.xpath(`${dialog}//button[normalize-space(.)=${JSON.stringify(name)}]`));
    }
    await click(byText('button', 'Agregar producto'));
    await type(By.css('[role="dialog"] input[aria-label="Buscar un producto..."]'), 'Leche');
    await click(By.xpath(`${dialog}//button[contains(., "Leche entera 1 L")]`));
    await click(By.xpath(`${dialog}//button[@aria-label="Sumar Cantidad"]`));
    await click(By.xpath(`${dialog}//button[normalize-space(.)="Agregar producto"]`));
    await click(By.xpath(`${dialog}//button[normalize-space(.)="Cerrar"]`));
    await waitFor(async () => (await purchaseItems()) === 1, 10000, 'the product in the purchase');

    await failNext(office.url, { method: 'POST', path: renewalPath, answer: { status: 401, body: { message: 'Token de autorización no válido' } } });
    await fetch(`${office.url}/__test/expire-access-tokens`, { method: 'POST' });
    await click(byText('button', 'Crear compra'));
    await onSignInScreen();
    const posted = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/purchase/purchases' });
    assert.deepEqual(posted.map((call) => call.status), [401], 'the purchase was refused, not made');

    // Another user of another business: an empty purchase, nothing offered.
    await signInThroughTheForm('mayorista@quor.com.ar');
    await openEmptyPurchase();
    assert.equal(await draftOffers(), 0, 'no draft offered to another user');
    assert.equal(await purchaseItems(), 0);
    await signOut();

    await signInThroughTheForm('demo@quor.com.ar');
    await openEmptyPurchase();
    await click(byText('button', 'Retomar'));
    await waitFor(async () => (await purchaseItems()) === 1, 10000, 'the kept purchase');
    await find(By.xpath('//*[@data-testid="purchase-item"][contains(., "Leche entera 1 L")]'));
    // Two of 450,00: the quantity came back too.
    await find(By.xpath('//*[@data-testid="purchase-totals"]//*[contains(., "900,00")]'));
    await find(inMain('Distribuidora Norte'));
    await find(inMain('Local Centro'));
    assert.equal(await draftOffers(), 0, 'the offer is answered');
    await screen.screenshot('session-end-kept-purchase');
  });

  it('after "Salir" as one business, the next one sends and shows nothing of the first', { timeout: 240000 }, async () => {
    const { find, office } = screen;
    await screen.open('/inventario/productos');
    await find(productRows, 20000);
    await moveTo('/ventas');
    await find(inMain('ord-2001'), 20000);
    await signOut();

    const since = (await loggedRequests(office.url)).length;
    await signInThroughTheForm('mayorista@quor.com.ar');
    await moveTo('/ventas');
    await find(inMain('Órdenes de venta'), 20000);
    await waitFor(async () => (await loggedRequests(office.url)).slice(since).some((call) => JSON.stringify(call.body ?? '').includes('getOrders')), 20000, 'the orders read');
    await moveTo('/inventario/productos');
    await find(productRows, 20000);
    const shown = await Promise.all((await screen.driver.findElements(productRows)).map((row) => row.getAttribute('data-testid')));
    assert.ok(shown.length > 0 && shown.every((id) => id.startsWith('product-prd-arcor-')), `only the second business's products: ${shown}`);
    await screen.screenshot('session-end-second-business');

    const calls = (await loggedRequests(office.url)).slice(since);
    assert.ok(calls.some((call) => call.businessid === 'biz-arcor'), 'the second business was read');
    const leaking = calls.filter((call) => JSON.stringify(call).includes('biz-almacen'));
    assert.deepEqual(leaking.map((call) => `${call.method} ${call.path} ${JSON.stringify(call.query)} ${call.businessid}`), []);
  });
});
