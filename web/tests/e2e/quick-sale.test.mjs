// The quick sale in the real window against the fake back office: a code
// scanned twice at "Local Centro" makes one line of 2 whose reservation is
// updated from 1 to 2; "Ver ticket" then "Finalizar orden" (clicked twice)
// creates one order and confirms its reservation, which closing the tab
// leaves sold; a product found by name and the invoice data of a point of
// sale; an employee of "Local Centro" is refused the counter of "Local
// Palermo"; the counter with two lines and a coupon at 1200 x 800, whose
// creation fails once and is sent again from the kept sale.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { byTestId, byText } from './support/screens.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import path from 'node:path';
import { mkdirSync } from 'node:fs';

const core = '/zelv-core/api/v1';
const milkCode = '7790000000';
const yogurtCode = '7790010000';
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);

describe('the quick sale in the window', () => {
  let office;
  let quor;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = 10000) => {
    await find(locator, timeoutMs);
    await clickWhenReady(driver(), locator, timeoutMs);
  };
  const lookupsOf = async (code) =>
    (await loggedRequests(office.url, { method: 'POST', path: '/api/hproxy' })).filter((call) => (call.body?.variables ?? call.body)?.barcode === code).length;
  /**
   * A scanner: the code's keys in a burst, then Enter, sent to the page. On a
   * loaded machine the window may take the keys too slowly for a scan; then,
   * as at a till, the code is scanned again (a burst that was not read as a
   * scan never looked the code up, so nothing is added twice).
   */
  const scan = async (code) => {
    const before = await lookupsOf(code);
    for (let attempt = 0; attempt < 4; attempt += 1) {
      await driver().executeScript('document.activeElement?.blur()');
      await driver().actions().sendKeys(code, Key.ENTER).perform();
      const read = await waitFor(async () => (await lookupsOf(code)) > before, 3000, 'the scan').catch(() => false);
      if (read) return;
      // The broken burst's keys are forgotten after half a second.
      await new Promise((resolve) => setTimeout(resolve, 600));
    }
    throw new Error(`the window never read ${code} as a scan`);
  };
  const lineQuantities = async () => {
    const inputs = await driver().findElements(By.css('[data-testid="counter-line"] input[aria-label="Cantidad"]'));
    return Promise.all(inputs.map((input) => input.getAttribute('value')));
  };
  const reservationCalls = async () => [
    ...(await loggedRequests(office.url, { method: 'POST', path: `${core}/ecommerce/pos/cart/reserve` })),
    ...(await loggedRequests(office.url, { method: 'PUT', path: `${core}/ecommerce/pos/cart/reserve/*` })),
  ];
  const newSale = async () => {
    await click(By.css('button[aria-label="Agregar venta"]'));
    await find(text('Cliente Mostrador'));
    await find(By.css('input[aria-label="Código de barras"]'));
  };

  /** A picture of the window into build/screenshots/, after the colour transitions. */
  const picture = async (name) => {
    mkdirSync(path.join(repoRoot, 'build/screenshots'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, `build/screenshots/${name}.png`));
  };

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/ventas/crear-rapida' }));
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('opens the counter of "Local Centro" from the shop choice', async () => {
    await find(byText('h1', 'Seleccione un local'));
    await find(By.xpath('//a[.//span[normalize-space(.)="Local Centro"]]'));
    await picture('quick-sale-shops');
    await click(By.xpath('//a[.//span[normalize-space(.)="Local Centro"]]'));
    await waitFor(async () => (await driver().getCurrentUrl()).endsWith('/ventas/crear-rapida/wh-centro'), 10000, 'the counter of Local Centro');
    await find(text('No hay ninguna venta abierta'));
    await newSale();
    await find(text('Local Centro'));
  });

  it('makes one line of 2 from one code scanned twice, its reservation updated from 1 to 2', async () => {
    await scan(milkCode);
    await waitFor(async () => (await lineQuantities()).join() === '1', 10000, 'a line of 1');
    // The reservation's answer lands on the line before the scanner reads the code again.
    await waitFor(async () => (await reservationCalls()).some((call) => call.status === 201), 10000, 'the reservation of the first unit');
    await new Promise((resolve) => setTimeout(resolve, 300));
    await scan(milkCode);
    await waitFor(async () => (await lineQuantities()).join() === '2', 10000, 'one line of 2');
    const calls = await waitFor(async () => {
      const all = await reservationCalls();
      return all.length === 2 && all;
    }, 10000, 'the reservation updated');
    const [reserve, update] = calls;
    assert.equal(reserve.method, 'POST');
    assert.equal(reserve.body.quantity, 1);
    assert.equal(update.method, 'PUT');
    assert.deepEqual([update.body.quantity, update.body.oldQuantity], [2, 1]);
    assert.equal(update.body.sessionId, reserve.body.sessionId);
    const held = await (await fetch(`${office.url}/__test/cart-reservations`)).json();
    assert.equal(held.length, 1);
    assert.equal(update.path.split('/').at(-1), held[0].reservationId);
    assert.equal(held[0].quantity, 2);
  });

  it('"Ver ticket" then "Finalizar orden" clicked twice creates one order and confirms its reservation', async () => {
    await click(byText('button', 'Ir a pagar'));
    await click(By.css('[data-testid="payment-method"] button[aria-label="Efectivo"]'));
    const seeTicket = await find(byText('button', 'Ver ticket'));
    await waitFor(async () => seeTicket.isEnabled(), 10000, '"Ver ticket" once the sale is paid');
    await picture('quick-sale-payment');
    await seeTicket.click();
    await find(byText('h2', 'Vista previa del ticket'));
    await picture('quick-sale-ticket-preview');
    const finish = await find(byText('button', 'Finalizar orden'));
    await driver().actions().doubleClick(finish).perform();
    await find(text('La orden se creó correctamente.'));
    await picture('quick-sale-created');
    const orders = await loggedRequests(office.url, { method: 'POST', path: `${core}/order/orders/v2` });
    assert.equal(orders.length, 1);
    assert.equal(orders[0].status, 201);
    assert.equal(orders[0].body.warehouseId, 'wh-centro');
    assert.equal(orders[0].body.orderItems.length, 1);
    assert.equal(orders[0].body.orderItems[0].quantity, 2);
    const confirms = await loggedRequests(office.url, { method: 'POST', path: `${core}/ecommerce/pos/cart/confirm` });
    assert.equal(confirms.length, 1);
    // Closing the sold tab leaves its reservation sold.
    await click(By.css('button[aria-label="Cerrar Orden 1"]'));
    await find(text('No hay ninguna venta abierta'));
    assert.equal((await loggedRequests(office.url, { method: 'DELETE', path: `${core}/ecommerce/pos/cart/reserve/*` })).length, 0);
  });

  it('shows the counter with two lines, a coupon and the summary at 1200 x 800', async () => {
    await newSale();
    await scan(milkCode);
    await waitFor(async () => (await lineQuantities()).length === 1, 10000, 'the milk line');
    await new Promise((resolve) => setTimeout(resolve, 500));
    await scan(yogurtCode);
    await waitFor(async () => (await lineQuantities()).length === 2, 10000, 'the yogurt line');
    // Six milks reach the coupon's minimum purchase of 5.000,00.
    const moreMilk = By.xpath('(//li[@data-testid="counter-line"])[1]//button[@aria-label="Sumar"]');
    for (let quantity = 2; quantity <= 6; quantity += 1) {
      await click(moreMilk);
      await waitFor(async () => (await lineQuantities())[0] === String(quantity), 10000, `${quantity} milks`);
    }
    const coupon = await find(By.css('input[placeholder="Ingrese el código de cupón..."]'));
    await coupon.sendKeys('BIENVENIDA');
    await click(byText('button', 'Agregar cupón'));
    await waitFor(async () => (await (await find(byTestId('summary-coupons'))).getText()) === '1', 10000, 'the coupon in the summary');
    assert.match(await (await find(byTestId('summary-discounts'))).getText(), /-\$500,00/);
    await driver().executeScript('document.activeElement?.blur()');
    // The toasts go before the picture.
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await picture('quick-sale-counter');
  });

  it('shows the creation error, keeps the sale for "Volver a intentar", then creates it once', async () => {
    // The counter of the sale above: six milks, a yogurt and the coupon.
    await click(byText('button', 'Ir a pagar'));
    await click(By.css('[data-testid="payment-method"] button[aria-label="Efectivo"]'));
    const seeTicket = await find(byText('button', 'Ver ticket'));
    await waitFor(async () => seeTicket.isEnabled(), 10000, '"Ver ticket" once the sale is paid');
    await seeTicket.click();
    const before = (await loggedRequests(office.url, { method: 'POST', path: `${core}/order/orders/v2` })).length;
    await failNext(office.url, { method: 'POST', path: `${core}/order/orders/v2`, answer: { status: 500, body: { message: 'down' } } });
    await click(byText('button', 'Finalizar orden'));
    await find(text('Hubo un error al crear la orden: Error código 3312. Por favor, intente nuevamente'));
    await picture('quick-sale-error');
    await click(byText('button', 'Volver a intentar'));
    // Back where the seller pressed it, with the sale as it was.
    await find(byText('h2', 'Vista previa del ticket'));
    await click(byText('button', 'Volver'));
    await click(byText('button', 'Volver'));
    await waitFor(async () => (await lineQuantities()).join() === '6,1', 10000, 'the two lines still there');
    await waitFor(async () => (await (await find(byTestId('summary-coupons'))).getText()) === '1', 10000, 'the coupon still there');
    await click(byText('button', 'Ir a pagar'));
    await click(byText('button', 'Ver ticket'));
    await click(byText('button', 'Finalizar orden'));
    await find(text('La orden se creó correctamente.'));
    const posts = (await loggedRequests(office.url, { method: 'POST', path: `${core}/order/orders/v2` })).slice(before);
    assert.deepEqual(posts.map((call) => call.status), [500, 201]);
    assert.deepEqual(posts[1].body.orderItems.map((item) => item.quantity), [6, 1]);
    assert.equal(posts[1].body.appliedCoupons.length, 1);
  });

  it('finds a product by name and asks the invoice data of a sale at a point of sale', async () => {
    await newSale();
    await click(byText('button', 'Buscar producto por nombre'));
    await (await find(By.css('input[aria-label="Buscar producto"]'))).sendKeys('Queso');
    await find(By.xpath('//*[@role="dialog"]//article[starts-with(@aria-label, "SUELTO")]'));
    await picture('quick-sale-search');
    await click(By.xpath('//*[@role="dialog"]//article[@aria-label="Queso cremoso"]//button[normalize-space(.)="Agregar producto"]'));
    await find(text('Producto agregado'));
    await click(By.xpath('//*[@role="dialog"]//button[.//span[contains(@class,"sr-only") and normalize-space(.)="Cerrar"]]'));
    await waitFor(async () => (await lineQuantities()).length === 1, 10000, 'the cheese line');
    await click(byText('button', 'Ir a pagar'));
    await click(By.css('[data-testid="payment-method"] button[aria-label="Efectivo"]'));
    await click(By.xpath('//label[normalize-space(.)="Emitir factura para esta orden"]//button'));
    const invoice = await find(byText('button', 'Emitir factura'));
    await waitFor(async () => invoice.isEnabled(), 10000, '"Emitir factura" once the sale is paid');
    await invoice.click();
    await find(text('Tipo de factura'));
    const send = await find(byText('button', 'Emitir factura y finalizar'));
    // The walk-in client has no address and the type is still the placeholder.
    assert.equal(await send.isEnabled(), false);
    await picture('quick-sale-invoice');
  });
});

describe('the quick sale of a shop not assigned to the employee', () => {
  let office;
  let quor;
  before(async () => {
    ({ office, quor } = await openSignedIn({ email: 'empleado@quor.com.ar' }));
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('refuses the counter of "Local Palermo" and offers only "Local Centro"', async () => {
    await pointPageAt(quor.driver, office.url, '/ventas/crear-rapida/wh-palermo');
    await quor.driver.wait(until.elementLocated(byTestId('warehouse-not-authorized')), 15000);
    await quor.driver.wait(until.elementLocated(text('No autorizado 😰')), 5000);
    await pointPageAt(quor.driver, office.url, '/ventas/crear-rapida');
    await quor.driver.wait(until.elementLocated(By.xpath('//a[.//span[normalize-space(.)="Local Centro"]]')), 15000);
    const shops = await quor.driver.findElements(By.css('a[href^="/ventas/crear-rapida/"]'));
    assert.equal(shops.length, 1);
  });
});
