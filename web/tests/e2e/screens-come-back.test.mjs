// e2e-timeout: 420
// Screens that come back, in the real window through a proxy in front of the
// fake back office: a screen broken by an answer that throws shows its data
// once the answers are clean, whether the user leaves and opens it again or
// presses "Reintentar"; and the forms' picker reads cut half way through say
// so with "Reintentar", which reads them again.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { pointPageAt, signIn } from './support/fake-backoffice.mjs';
import { clickWhenReady, windowWaitMs } from './support/page.mjs';
import { repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { byText, openBehindProxy } from './support/screens.mjs';

const errorScreen = By.xpath('//h1[normalize-space(.)="Algo salió mal"]');
const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** Every coupon code of the answer as an object: the coupons' row draws its code as text, and React throws on an object. */
function codesAsObjects(value) {
  if (Array.isArray(value)) return value.map(codesAsObjects);
  if (!isRecord(value)) return value;
  return Object.fromEntries(Object.entries(value).map(([key, field]) => [key, key === 'code' && typeof field === 'string' ? { text: field } : codesAsObjects(field)]));
}

// What a cut read says: the lost connection, or the picker's own sentence.
const cutTexts = ['No se pudo conectar con el servidor', 'Hubo un error al traer', 'Ocurrió un error al traer'];
const failureWith = (sentence) => By.xpath(`//*[@role="alert"][.//*[contains(normalize-space(.), ${JSON.stringify(sentence)})]]`);
const anyCutFailure = By.xpath(`//*[@role="alert"][${cutTexts.map((text) => `.//*[contains(normalize-space(.), ${JSON.stringify(text)})]`).join(' or ')}]`);
const retryIn = (alert) => alert.findElement(By.xpath('.//button[normalize-space(.)="Reintentar"]'));

describe('screens that come back', () => {
  let opened;
  let office;
  let proxy;
  let quor;
  const driver = () => quor.driver;
  const go = (route) => driver().executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  const find = (locator, timeoutMs = windowWaitMs) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = windowWaitMs) => {
    await find(locator, timeoutMs);
    await clickWhenReady(driver(), locator, timeoutMs);
  };
  const isGraphqlRead = (call, table) => call.method === 'POST' && call.path.includes('/api/hproxy') && call.body.includes(table);

  before(async () => {
    opened = await openBehindProxy();
    ({ office, proxy, quor } = opened);
    await signIn(quor.driver, proxy.url);
  });
  after(async () => opened?.close());

  it('shows the coupons again once the answers are clean, left and opened again, or on "Reintentar"', async () => {
    proxy.rewrite((body, call) => (isGraphqlRead(call, 'getCoupons') ? codesAsObjects(body) : body));
    await pointPageAt(driver(), proxy.url, '/cupones');
    await find(errorScreen, 60000);
    proxy.rewrite(undefined);
    // The menu stays; another screen and then the coupons again, inside the page.
    await go('/');
    await find(By.xpath('//main'), windowWaitMs);
    await go('/cupones');
    await find(By.xpath('//*[@data-testid="coupon-code"][normalize-space(.)="BIENVENIDA"]'), 30000);
    assert.equal((await driver().findElements(errorScreen)).length, 0);

    proxy.rewrite((body, call) => (isGraphqlRead(call, 'getCoupons') ? codesAsObjects(body) : body));
    await pointPageAt(driver(), proxy.url, '/cupones');
    await find(errorScreen, 60000);
    proxy.rewrite(undefined);
    await click(byText('button', 'Reintentar'));
    await find(By.xpath('//*[@data-testid="coupon-code"][normalize-space(.)="BIENVENIDA"]'), 30000);
    assert.equal((await driver().findElements(errorScreen)).length, 0);
  });

  it('says so when "Agregar cobro" cannot read its payment methods, and reads them on "Reintentar"', async () => {
    proxy.cut((call) => isGraphqlRead(call, 'pricing_price_checkout_fees'));
    await pointPageAt(driver(), proxy.url, '/cobros/agregar');
    const alert = await find(anyCutFailure, 60000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', alert);
    await screenshotWindow(driver(), `${repoRoot}/build/cut-collection-methods.png`);
    proxy.cut(undefined);
    await (await retryIn(alert)).click();
    await find(By.xpath('//button[@aria-label="Efectivo"] | //p[starts-with(normalize-space(.), "Por favor, ingrese un monto")]'), 30000);
    assert.equal((await driver().findElements(anyCutFailure)).length, 0);
  });

  it('says so when "Agregar pago a proveedor" cannot read the banks of a cheque, and reads them on "Reintentar"', async () => {
    proxy.cut((call) => isGraphqlRead(call, 'masterdata_banks'));
    await pointPageAt(driver(), proxy.url, '/compras/pagos/agregar');
    const amount = await find(By.id('payment-amount'), 30000);
    await amount.sendKeys('1000');
    await click(By.css('button[aria-label="Cheque"]'), 30000);
    await click(By.xpath('//button[normalize-space(.)="Agregar cheque"]'));
    const alert = await find(By.xpath(`//*[@role="dialog"]${anyCutFailure.value.replace(/^\/\//, '//')}`), 30000);
    await screenshotWindow(driver(), `${repoRoot}/build/cut-supplier-payment-banks.png`);
    proxy.cut(undefined);
    await (await retryIn(alert)).click();
    await find(By.css('[role="dialog"] #cheque-bank'), 30000);
  });

  it('says so when "Agregar producto" cannot read its brands or categories, and reads them on "Reintentar"', async () => {
    proxy.cut((call) => isGraphqlRead(call, 'supplier_brands') || isGraphqlRead(call, 'catalog_categories'));
    await pointPageAt(driver(), proxy.url, '/inventario/productos/agregar');
    await find(By.xpath('//h1[normalize-space(.)="Agregar producto"] | //*[normalize-space(.)="Agregar producto"]'), 30000);
    // Both reads say they failed where they are shown: the brand and the category halves of the form.
    await find(failureWith('las marcas'), 30000);
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', await find(failureWith('las categorías'), 30000));
    await screenshotWindow(driver(), `${repoRoot}/build/cut-add-product-pickers.png`);
    await driver().manage().window().setRect({ width: 760, height: 800 });
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', await find(failureWith('las marcas'), 30000));
    await screenshotWindow(driver(), `${repoRoot}/build/cut-add-product-pickers-760.png`);
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    proxy.cut(undefined);
    const firstRetry = By.xpath(`(${anyCutFailure.value}//button[normalize-space(.)="Reintentar"])[1]`);
    while ((await driver().findElements(anyCutFailure)).length > 0) {
      const retry = await driver().findElements(firstRetry);
      if (retry.length) {
        await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', retry[0]);
        await clickWhenReady(driver(), firstRetry, 10000).catch(() => undefined);
      }
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
    await click(byText('button', 'Agregar categoría'));
    await find(By.xpath('//*[@role="dialog"]//button[contains(normalize-space(.), "Almacén")]'), 30000);
  });
});
