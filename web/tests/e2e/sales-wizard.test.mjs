// The sales wizard in the real window against the fake back office: the
// owner's wizard holds at a shop whose desk is closed, a cash sale to the
// walk-in client (one order, one reserve, one confirm, also after a double
// click), an invoiced sale to a final consumer, a client created in the dialog
// that becomes the order's client by the creation's id, a failed creation
// that keeps the order for another try, and a line discounted by 10 % in the
// summary that reaches the stored order. The final consumer's milk is priced by
// her retail plan, which the product card preselects.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const text = (value) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(value)}]`);
const byPlaceholder = (value) => By.css(`input[placeholder=${JSON.stringify(value)}]`);
const inDialog = (locator) => By.xpath(`//*[@role="dialog"]${locator.value}`);

describe('the sales wizard in the window', () => {
  let office;
  let desktop;
  let quor;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = windowWaitMs) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = windowWaitMs) => {
    await find(locator, timeoutMs);
    return clickWhenReady(driver(), locator, timeoutMs);
  };
  const isEnabled = async (label) => (await find(button(label))).isEnabled();
  const screenshot = async (name) => {
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build', `${name}.png`));
  };

  const chooseShop = async (name) => {
    await click(By.xpath('//button[@role="combobox"]'));
    await click(By.xpath(`//*[@data-radix-popper-content-wrapper]//button[starts-with(normalize-space(.), ${JSON.stringify(name)})]`));
    await find(By.xpath(`//button[@role="combobox"][normalize-space(.)=${JSON.stringify(name)}]`));
  };
  const next = async () => {
    await waitFor(() => isEnabled('Siguiente paso'), windowWaitMs, '"Siguiente paso" to be enabled');
    await click(button('Siguiente paso'));
  };
  const addMilk = async () => {
    await (await find(By.css('input[aria-label="Buscar producto"]'))).sendKeys('Leche');
    await click(By.xpath('//article[starts-with(@aria-label, "Leche entera 1 L")]//button[normalize-space(.)="Agregar producto"]'));
    await find(By.xpath('//aside[@aria-label="Resumen de la compra"]//*[starts-with(normalize-space(.), "Leche entera 1 L")]'));
  };
  const payAllInCash = async () => {
    await click(By.xpath('//*[@role="checkbox"][@aria-label="Efectivo"] | //label[normalize-space(.)="Efectivo"]//*[@role="checkbox"]'));
    await find(text('Pagado'));
  };
  const chooseClient = async (name) => {
    await click(button('Cambiar cliente'));
    await (await find(inDialog(By.xpath('//input')))).sendKeys(name.split(' ')[0]);
    await click(inDialog(By.xpath(`//button[.//span[normalize-space(.)=${JSON.stringify(name)}]]`)));
    await find(By.xpath(`//*[@data-testid="order-client"]//p[normalize-space(.)=${JSON.stringify(name)}]`));
  };
  const orders = () => loggedRequests(office.url, { method: 'POST', path: `${core}/order/orders/v2` });

  before(async () => {
    office = await startFakeBackOffice();
    desktop = makeStandInDesktop();
    quor = await openQuor({ env: desktop.env });
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await signIn(driver(), office.url);
  });
  after(async () => {
    await closeQuor(quor);
    desktop?.cleanup();
    await office?.close();
  });

  it('holds at "Local Palermo" with its desk closed, then sells to the walk-in client in "Local Centro", paid in cash, once', async () => {
    await pointPageAt(driver(), office.url, '/ventas/crear');
    await find(By.xpath('//*[@data-testid="order-client"]//p[normalize-space(.)="Cliente Mostrador"]'));
    await chooseShop('Local Palermo');
    await find(text('La caja de este local está cerrada.'));
    assert.equal(await isEnabled('Siguiente paso'), false);
    await screenshot('sales-wizard-client-shop');
    await click(button('Abrir caja'));
    await find(By.xpath('//*[@role="dialog"]//*[normalize-space(.)="Abrir o cerrar caja"]'));
    await driver().actions().sendKeys('\uE00C').perform();
    await waitFor(async () => (await driver().findElements(By.css('[role="dialog"]'))).length === 0, 10000, 'the panel to close');

    await chooseShop('Local Centro');
    await next();
    await find(text('Método de envío:'));
    await find(text('Retiro en local'));
    await screenshot('sales-wizard-delivery');
    await next();
    await addMilk();
    await screenshot('sales-wizard-products');
    await next();
    await payAllInCash();
    await screenshot('sales-wizard-payment');
    await next();
    await find(button('Generar factura'));
    await screenshot('sales-wizard-invoicing');

    const create = await find(button('Crear orden'));
    await driver().actions().doubleClick(create).perform();
    await find(text('La orden se creó correctamente.'));
    await screenshot('sales-wizard-success');

    const created = await orders();
    assert.equal(created.length, 1, 'one order for a double click');
    assert.equal(created[0].body.warehouseId, 'wh-centro');
    assert.equal(created[0].body.buyerId, 'buy-default');
    assert.equal(created[0].body.paymentStatus, 'paid');
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: `${core}/ecommerce/pos/cart/reserve` })).length, 1);
    await waitFor(async () => (await loggedRequests(office.url, { method: 'POST', path: `${core}/ecommerce/pos/cart/confirm` })).length === 1, 10000, 'one confirm');
  });

  it('"Limpiar orden" gives a cart\'s stock back, "Crear otra orden" never releases a sold one', async () => {
    await click(button('Crear otra orden'));
    await find(By.xpath('//*[@data-testid="order-client"]//p[normalize-space(.)="Cliente Mostrador"]'));
    assert.deepEqual(await loggedRequests(office.url, { method: 'DELETE', path: `${core}/ecommerce/pos/cart/reserve/*` }), []);
    await chooseShop('Local Centro');
    await next();
    await next();
    await addMilk();
    await waitFor(async () => (await loggedRequests(office.url, { method: 'POST', path: `${core}/ecommerce/pos/cart/reserve` })).length === 2, 10000, 'the second reserve');
    await click(button('Limpiar orden'));
    await find(text('Seleccionar cliente'));
    await waitFor(async () => (await loggedRequests(office.url, { method: 'DELETE', path: `${core}/ecommerce/pos/cart/reserve/*` })).length === 1, 10000, 'one release');
  });

  it('invoices a sale delivered home to a final consumer with type 6 ("B")', async () => {
    await chooseClient('Ana Pérez');
    await chooseShop('Local Centro');
    await next();
    await click(button('Modificar'));
    await click(inDialog(By.xpath('//button[.//p[normalize-space(.)="Envío a domicilio"]]')));
    await click(inDialog(button('Confirmar')));
    await find(text('Debes elegir una dirección de entrega'));
    assert.equal(await isEnabled('Siguiente paso'), false);
    await click(By.xpath('//label[contains(., "Av. Rivadavia")]//*[@role="checkbox"]'));
    await waitFor(async () => (await driver().findElements(text('Debes elegir una dirección de entrega'))).length === 0, 10000, 'the address to be taken');
    await screenshot('sales-wizard-home-delivery');
    await next();
    await (await find(By.css('input[aria-label="Buscar producto"]'))).sendKeys('Leche');
    const milk = '//article[starts-with(@aria-label, "Leche entera 1 L")]';
    await find(By.xpath(`${milk}//p[normalize-space(.)="Plan aplicado: Lácteos para Jorge (-15%)"]`));
    await click(By.xpath(`${milk}//button[normalize-space(.)="Ver medios de pago"]`));
    await find(By.xpath(`${milk}//*[normalize-space(.)="Recargo del: 15%"]`));
    await screenshot('sales-wizard-card');
    await click(By.xpath(`${milk}//button[normalize-space(.)="Ver más opciones..."]`));
    const planChoice = await find(inDialog(By.xpath('//select[option[normalize-space(.)="Sin plan de precios"]]')));
    assert.equal(await planChoice.getAttribute('value'), 'pp-lacteos', 'the one matching plan is preselected');
    await find(inDialog(By.xpath('//*[normalize-space(.)="Plan aplicado:"]')));
    await screenshot('sales-wizard-card-options');
    await driver().actions().sendKeys('\uE00C').perform();
    await waitFor(async () => (await driver().findElements(By.css('[role="dialog"]'))).length === 0, 10000, 'the options to close');
    await click(By.xpath(`${milk}//button[normalize-space(.)="Agregar producto"]`));
    await find(By.xpath('//aside[@aria-label="Resumen de la compra"]//*[starts-with(normalize-space(.), "Leche entera 1 L")]'));
    await next();
    await payAllInCash();
    await next();
    await click(button('Generar factura'));
    await find(By.xpath('//select[option[normalize-space(.)="B"]]'));
    await click(By.xpath('//select[option[normalize-space(.)="Selecciona una dirección..."]]'));
    const addressChoice = await find(By.xpath('//select[option[normalize-space(.)="Selecciona una dirección..."]]'));
    await addressChoice.findElement(By.xpath('./option[2]')).click();
    await find(text('Dirección agregada:'));
    await screenshot('sales-wizard-invoice-data');
    await click(button('Crear orden'));
    await find(text('La orden se creó correctamente.'));
    const created = await orders();
    assert.equal(created.length, 2);
    const body = created[1].body;
    assert.equal(body.buyerId, 'buy-ana');
    assert.equal(body.buyerTaxInfo.invoiceType, 6);
    assert.equal(body.buyerTaxInfo.taxCondition, 'CONSUMIDOR_FINAL');
    assert.equal(body.buyerTaxInfo.fullName, 'Ana Pérez');
    assert.equal(body.shippingMethod, 'home-delivery');
    assert.equal(body.shippingAddress.street, 'Av. Rivadavia');
    assert.match(body.shippingAddress.postalCode, /^C14/);
    const [line] = body.orderItems;
    assert.deepEqual([line.planId, line.planType, line.planRate, line.priceWithPlan], ['pp-lacteos', 'discount', 15, line.finalPrice]);
    assert.notEqual(line.priceWithPlan, line.basePrice, 'the plan changed the price');
    const stored = office.backOffice.data.tables.orders_orders.find((row) => row.buyerId === 'buy-ana' && row.order_items?.some((item) => item.planId === 'pp-lacteos'));
    assert.ok(stored, 'the stored order keeps the line\'s plan');
    assert.equal(stored.order_items[0].priceWithPlan, stored.order_items[0].finalPrice);
  });

  it('creates a client without access and takes it as the order\'s client by the answer\'s id', async () => {
    await click(button('Crear otra orden'));
    await click(button('Crear cliente nuevo'));
    await (await find(byPlaceholder('Nombre del usuario'))).sendKeys('Rosa');
    await (await find(byPlaceholder('Apellido del usuario'))).sendKeys('Díaz');
    await (await find(By.css('input[aria-label="Buscar dirección"]'))).sendKeys('Thames');
    await click(By.xpath('//div[contains(@class,"pac-item")][contains(., "Thames 1650")]'));
    await click(inDialog(button('Agregar dirección')));
    // A first refusal names the answer's code as it comes, never the server's message.
    await failNext(office.url, { method: 'POST', path: `${core}/people/buyers`, answer: { status: 409, body: { errorCode: 'PERSON_ALREADY_EXISTS', message: 'Person already exists' } } });
    await click(inDialog(button('Crear cliente')));
    await find(By.xpath('//*[@role="dialog"]//*[normalize-space(.)="Ocurrió un error al crear el cliente: PERSON_ALREADY_EXISTS"]'));
    await screenshot('sales-wizard-client-creation-failure');
    await click(inDialog(button('Crear cliente')));
    await find(By.xpath('//*[@data-testid="order-client"]//p[normalize-space(.)="Rosa Díaz"]'));

    const [creation] = (await loggedRequests(office.url, { method: 'POST', path: `${core}/people/buyers` })).filter((entry) => entry.status !== 409);
    assert.equal(creation.status, 201);
    assert.ok(!('password' in creation.body), 'no password without store access');
    assert.deepEqual(await loggedRequests(office.url, { method: 'POST', path: `${core}/auth/local/signup` }), []);

    await chooseShop('Local Centro');
    await next();
    await next();
    await addMilk();
    await next();
    await next();
    await click(button('Crear orden'));
    await find(text('La orden se creó correctamente.'));
    // The new client was read back by the id the creation answered, never by an e-mail.
    const reads = (await loggedRequests(office.url, { method: 'POST', path: '/api/hproxy' })).map((entry) => entry.body?.variables ?? {});
    const readById = reads.map((variables) => variables.id).filter((id) => typeof id === 'string' && /^buy-[0-9a-f-]{36}$/.test(id));
    assert.equal(new Set(readById).size, 1);
    assert.ok(reads.every((variables) => variables.email === undefined));
    assert.equal((await orders()).at(-1).body.buyerId, readById[0]);
  });

  it('shows the creation error and keeps the order for "Volver a intentar"', async () => {
    await click(button('Crear otra orden'));
    await chooseShop('Local Centro');
    await next();
    await next();
    await addMilk();
    await next();
    await payAllInCash();
    await next();
    await failNext(office.url, { method: 'POST', path: `${core}/order/orders/v2`, answer: { status: 500, body: { message: 'down' } } });
    await click(button('Crear orden'));
    await find(By.xpath('//*[starts-with(normalize-space(.), "Hubo un error al crear la orden: ")]'));
    await screenshot('sales-wizard-error');
    await click(button('Volver a intentar'));
    await find(button('Crear orden'));
    await click(button('Volver'));
    await click(button('Volver'));
    await find(By.xpath('//aside[@aria-label="Resumen de la compra"]//*[starts-with(normalize-space(.), "Leche entera 1 L")]'));
  });

  it('takes 10 % off one line in the summary, and the stored order carries the line\'s discount', async () => {
    // Still at "Productos" with the milk of the retried order.
    const summary = '//aside[@aria-label="Resumen de la compra"]';
    await click(By.xpath(`${summary}//button[@aria-label="Más opciones"]`));
    const discount = await find(By.xpath(`${summary}//*[@data-testid="line-options"]//label[starts-with(normalize-space(.), "Descuento individual")]//input`));
    await discount.sendKeys('10');
    await find(By.xpath(`${summary}//*[starts-with(normalize-space(.), "Precio unitario con descuento (-10%)")]`));
    const lineAmount = async () => (await find(By.xpath(`${summary}//li[1]/div[1]/span[2]`))).getText();
    const discounted = await lineAmount();
    // A typed final price stands for the line, and switching it off gives the discounted amount back.
    const customSwitch = By.xpath(`${summary}//label[normalize-space(.)="Precio personalizado"]//button[@role="switch"]`);
    await click(customSwitch);
    await (await find(By.css('input[aria-label="Cambiar precio final"]'))).sendKeys('500');
    await waitFor(async () => (await lineAmount()) === '$ 500,00', 10000, 'the typed final price');
    await screenshot('sales-wizard-line-final-price');
    await click(customSwitch);
    await waitFor(async () => (await lineAmount()) === discounted, 10000, 'the discounted amount back');
    await next();
    // The cash line was made for the amount before the discount: it is made again.
    await click(By.xpath('//*[@role="checkbox"][@aria-label="Efectivo"] | //label[normalize-space(.)="Efectivo"]//*[@role="checkbox"]'));
    await payAllInCash();
    await next();
    const before = (await orders()).length;
    await click(button('Crear orden'));
    await find(text('La orden se creó correctamente.'));
    const sent = (await orders()).slice(before);
    assert.equal(sent.length, 1);
    assert.equal(sent[0].status, 201);
    const [item] = sent[0].body.orderItems;
    assert.equal(item.discountRate, 10);
    const stored = office.backOffice.data.tables.orders_orders.at(-1).order_items[0];
    const cents = (amount) => Math.round(Number(amount) * 100);
    assert.equal(stored.discountRate, 10);
    assert.equal(cents(stored.discountValue), Math.round(cents(stored.priceWithPlan) / 10));
    assert.equal(cents(stored.priceWithDiscount), cents(stored.priceWithPlan) - cents(stored.discountValue));
    assert.equal(cents(stored.finalPrice), cents(stored.priceWithDiscount) * stored.quantity);
  });
});
