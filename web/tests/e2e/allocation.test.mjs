// Allocating payments and keeping supplier initial debts, in the real window
// against the fake back office: an initial debt registered with Mayorista Sur,
// a supplier payment and a client's collection each spread over two debts in
// one round, and an allocation screen that went through a reload.

import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);
const inDialog = (text) => By.xpath(`//*[@role="dialog"]//button[normalize-space(.)=${JSON.stringify(text)}]`);

describe('allocation and supplier initial debts in the window', () => {
  let office;
  let quor;
  let session;
  const driver = () => quor.driver;
  const click = (locator, timeoutMs = 10000) => clickWhenReady(driver(), locator, timeoutMs);
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const open = (route) => pointPageAt(driver(), office.url, route);
  const currentPath = () => driver().executeScript('return window.location.pathname');
  /** A control near the bottom of a long page, brought to the middle first: the footer line lies over the page's last pixels. */
  const inView = async (locator) => {
    const element = await find(locator);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', element);
    return element;
  };

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    session = await signIn(driver(), office.url);
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('registers an initial debt of 1.234,50 with Mayorista Sur once, and lists it', async () => {
    await open('/compras/deuda-inicial');
    await find(By.css('[data-testid="supplier-debt-pid-dn-1"]'));
    await click(button('Agregar deuda inicial'));
    await click(button('Agregar proveedor'));
    await click(inDialog('Mayorista Sur'));
    await click(button('Agregar local'));
    await click(inDialog('Local Centro'));
    await (await find(By.css('input[placeholder="Ingrese el monto de la deuda inicial..."]'))).sendKeys('1234,50');
    await (await find(By.css('textarea[placeholder="Comentarios de la deuda inicial..."]'))).sendKeys('Cuenta de la libreta');
    await screenshotWindow(driver(), path.join(repoRoot, 'build/supplier-initial-debt-form.png'));
    // A refused first try shows the error and keeps the form for the next one.
    await failNext(office.url, { method: 'POST', path: `${core}/purchase/initial-debt`, answer: { isFailure: { errorCode: 'SUPPLIER_NOT_FOUND', message: 'no' } } });
    await (await inView(button('Agregar deuda'))).click();
    await find(By.xpath('//*[starts-with(normalize-space(.), "Hubo un error al agregar la deuda inicial con el proveedor: ") and contains(., "Por favor, intente nuevamente")]'));
    await click(button('Volver a intentar'));
    const add = await inView(button('Agregar deuda'));
    await driver().actions().doubleClick(add).perform();
    await find(withText('La deuda inicial con el proveedor se agregó correctamente.'));
    const calls = (await loggedRequests(office.url, { method: 'POST', path: `${core}/purchase/initial-debt` })).slice(1);
    assert.equal(calls.length, 1);
    assert.deepEqual(
      { ...calls[0].body, observations: calls[0].body.observations.message },
      { businessId: 'biz-almacen', supplierId: 'sup-mayorista', warehouseId: 'wh-centro', totalAmount: '1.234,50', observations: 'Cuenta de la libreta' },
    );

    await click(button('Volver'));
    const row = await find(By.xpath('//li[@data-testid][.//span[normalize-space(.)="Mayorista Sur"]]'));
    assert.match(await row.getText(), /\$ 1\.234,50[\s\S]*\$ 1\.234,50[\s\S]*Pendiente/);
  });

  /** A payment registered straight with the fake back office, as another till would. */
  const register = async (path, body) => {
    const response = await fetch(`${office.url}${core}${path}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${session.tokens.accessToken}`, businessid: 'biz-almacen' },
      body: JSON.stringify(body),
    });
    return (await response.json()).id;
  };
  const cash = (amount) => ({ checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-efectivo', checkoutFeeMdId: 'mdcf-efectivo', checkoutFeePercentage: 0, amount, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: amount, checkInfo: [] });
  const card = (id) => By.css(`[data-testid="target-${id}"]`);
  // The cards sit above the bar that holds "Terminar asignación": each control is brought to the middle first.
  const allocate = async (id, typed) => {
    await (await inView(By.css(`[data-testid="target-${id}"] button[aria-expanded]`))).click();
    const input = await inView(By.css(`[data-testid="target-${id}"] input[placeholder="Ingrese el monto..."]`));
    await input.sendKeys(typed);
    return input;
  };
  const pressAssign = async (id) => (await inView(By.xpath(`//*[@data-testid="target-${id}"]//button[normalize-space(.)="Asignar"]`))).click();
  const startFromList = async (listPath, key, id) => {
    await open(`${listPath}?${key}=${encodeURIComponent(id)}`);
    await click(By.css(`[data-testid="payment-${id}"] > div`));
    await click(By.xpath(`//*[@data-testid="payment-${id}"]//button[normalize-space(.)="Asignar"]`));
    await waitFor(async () => (await currentPath()).includes('/asignar/'), 10000, 'the allocation screen');
  };

  it('allocates a Distribuidora Norte payment to a purchase and its initial debt in one round', async () => {
    const id = await register('/disbursement/disbursements', { supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', amount: '500,00', paymentMethods: [cash('500,00')] });
    await startFromList('/compras/pagos', 'disbursementId', id);
    await find(withText('Asignar pago a proveedores'));
    await find(card('pid-dn-1'));
    const purchase = await allocate('pur-dn-2', '300');
    assert.equal(await purchase.getAttribute('value'), '200,25');
    await pressAssign('pur-dn-2');
    await allocate('pid-dn-1', '99,25');
    await pressAssign('pid-dn-1');
    const finish = await inView(button('Terminar asignación'));
    await driver().actions().doubleClick(finish).perform();
    await find(withText('Se asignó el pago correctamente.'));
    const rounds = await loggedRequests(office.url, { method: 'POST', path: `${core}/disbursement/payables` });
    assert.equal(rounds.length, 1);
    assert.deepEqual(rounds[0].body, {
      supplierId: 'sup-distrinorte', disbursementId: id,
      allocations: [{ amount: '200,25', origin: 'purchase', originId: 'pur-dn-2' }, { amount: '99,25', origin: 'debt', originId: 'pid-dn-1' }],
    });
    await click(button('Volver a pagos'));
    await waitFor(async () => (await currentPath()) === '/compras/pagos', 10000, 'the payment list');
    // The purchase lists the payment that paid it.
    await open('/compras?purchaseId=pur-dn-2');
    await click(By.css('[data-testid="purchase-pur-dn-2"] button[aria-expanded]'));
    await find(By.xpath(`//*[@data-testid="purchase-pur-dn-2"]//*[contains(., ${JSON.stringify(id)})]`));
  });

  it('allocates Ana Pérez\'s 2.000,00 to her order and her initial debt in one round', async () => {
    const id = await register('/collection/deposits', { buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-centro', amount: '2.000,00', createdBy: 'usr-owner', paymentMethods: [cash('2.000,00')] });
    await startFromList('/cobros', 'depositId', id);
    await find(withText('Asignar cobro'));
    const order = await allocate('ord-2001', '2000');
    assert.equal(await order.getAttribute('value'), '1.591,25');
    await pressAssign('ord-2001');
    await allocate('idb-ana-1', '99,25');
    await pressAssign('idb-ana-1');
    await find(By.xpath('//*[contains(normalize-space(.), "(84,53%)")]'));
    await driver().executeScript('document.querySelector("main").scrollTo(0, 0)');
    await screenshotWindow(driver(), path.join(repoRoot, 'build/collection-allocation.png'));
    // The narrow layout stacks the two lists; the bar keeps "Terminar asignación" in sight.
    await driver().manage().window().setRect({ width: 700, height: 800 });
    await screenshotWindow(driver(), path.join(repoRoot, 'build/collection-allocation-narrow.png'));
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await (await inView(button('Terminar asignación'))).click();
    await find(withText('Se asignó el cobro correctamente.'));
    const [round] = await loggedRequests(office.url, { method: 'POST', path: `${core}/collection/collections` });
    assert.deepEqual(
      { depositId: round.body.depositId, buyerId: round.body.buyerId, amount: round.body.amount, allocations: round.body.allocations },
      { depositId: id, buyerId: 'buy-ana', amount: '1.690,50', allocations: [{ amount: '1.591,25', origin: 'order', originId: 'ord-2001' }, { amount: '99,25', origin: 'debt', originId: 'idb-ana-1' }] },
    );
    assert.equal(round.status, 201);
    await click(button('Volver a cobranzas'));
    await waitFor(async () => (await currentPath()) === '/cobros', 10000, 'the collection list');
  });

  it('lists the debts with the payment allocated to one, and opens the list on one debt from a link', async () => {
    await open('/compras/deuda-inicial');
    await click(By.css('[data-testid="supplier-debt-pid-dn-1"] button[aria-expanded]'));
    await find(withText('Información de la deuda inicial'));
    await find(By.xpath('//*[@data-testid="supplier-debt-pid-dn-1"]//a[starts-with(@href, "/compras/pagos?disbursementId=")]'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build/supplier-initial-debts.png'));
    await open('/compras/deuda-inicial?initialDebtId=pid-dn-1');
    await find(withText('ID de la deuda: pid-dn-1'));
    await waitFor(async () => (await driver().findElements(By.css('[data-testid^="supplier-debt-"]'))).length === 1, 10000, 'only the linked debt');
  });

  it('sends a reloaded allocation screen back to its list', async () => {
    await open('/cobros/asignar/dep-club-2');
    await waitFor(async () => (await currentPath()) === '/cobros', 10000, 'the collection list');
    await open('/compras/pagos/asignar/dsb-ms-1');
    await waitFor(async () => (await currentPath()) === '/compras/pagos', 10000, 'the payment list');
  });
});
