// The online store in the window, walked as a new owner would: the first store
// activated once however often the button is pressed, its address and shop,
// the menu dragged into a new order, a palette and a split hero with an
// uploaded image, a free-shipping period that reloads to the same days, the
// home sections with a banner, and the payment tab; then the partner of
// "Ferretería El Tornillo", whose store charges to its Mercado Pago account.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Origin, until } from 'selenium-webdriver';
import { dataOf, failNext, loggedRequests, settingsStore } from './support/fake-backoffice.mjs';
import { choosePng } from './support/file-inputs.mjs';
import { closeToasts, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { callBridge } from './support/quor-window.mjs';
import { byTestId, byText, openAsOwner, typeDay } from './support/screens.mjs';

const storePuts = async (office, id) => (await loggedRequests(office.url, { method: 'PUT', path: `/zelv-core/api/v1/ecommerce/stores/${id}` })).map((entry) => entry.body);

/** Sets a controlled field's value as typing would, without a keystroke at a time. */
const setValue = (driver, css, value) =>
  driver.executeScript(
    `const field = document.querySelector(arguments[0]);
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, arguments[1]);
     field.dispatchEvent(new Event('input', { bubbles: true }));`,
    css,
    value,
  );

/** Brings a control to the middle of the window first: the footer bar covers the bottom edge. */
async function centre(driver, locator) {
  // A toast of the last save may lie over the control.
  await closeToasts(driver);
  const element = await driver.wait(until.elementLocated(locator), 20000);
  await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', element);
  return element;
}

describe('online store in the window', { concurrency: 1 }, () => {
  let screen;
  let storeId;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('activates the first store once, with the typed slug and the chosen template', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/mi-tienda-online');
    await find(byText('button', 'Activar Mi Tienda Online'), 20000);
    await screen.screenshot('online-store-activation');
    await click(byTestId('template-bold'));
    await click(byText('button', 'Ver preview'));
    await find(byText('h2', 'Preview — Bold'));
    await find(By.xpath('//h2[@data-testid="hero-title" and normalize-space(.)="Mi Tienda"]'));
    await driver.actions().sendKeys('\uE00C').perform();
    await waitFor(async () => (await driver.findElements(byText('h2', 'Preview — Bold'))).length === 0, windowWaitMs, 'the preview to close');
    const slug = await find(By.id('store-slug'));
    await slug.sendKeys('Mi Tienda!');
    assert.equal(await slug.getAttribute('value'), 'mitienda');
    const activate = await find(byText('button', 'Activar Mi Tienda Online'));
    await driver.actions().doubleClick(activate).perform();
    await find(toastWith('Tu tienda online fue creada exitosamente'));
    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/ecommerce/activate' });
    assert.deepEqual(posts.map((entry) => entry.body), [{ slug: 'mitienda', templateId: 'bold' }]);
    const card = await find(By.css('[data-testid^="store-card-"]'));
    storeId = (await card.getAttribute('data-testid')).replace('store-card-', '');
    await find(byText('p', '1 tienda configurada'));
  });

  it('edits the address and picks the shop', async () => {
    const { open, click, find, driver, office } = screen;
    await open(`/mi-tienda-online/${storeId}`);
    await click(byText('button', 'Editar'), 20000);
    const field = await find(By.id('store-slug-edit'));
    await field.sendKeys('-centro\uE007');
    await find(By.xpath('//*[@data-testid="store-address" and contains(., "https://mitienda-centro.")]'));
    const shop = await find(byTestId('store-shop'));
    await shop.findElement(By.xpath('./option[normalize-space(.)="Local Centro"]')).click();
    await waitFor(async () => (await storePuts(office, storeId)).length === 2, windowWaitMs, 'the shop save');
    assert.deepEqual(await storePuts(office, storeId), [{ slug: 'mitienda-centro' }, { ecommerceWarehouseId: 'wh-centro' }]);
    await waitFor(async () => (await driver.findElement(byTestId('store-shop')).getAttribute('value')) === 'wh-centro', windowWaitMs, 'the chosen shop');
    await screen.screenshot('online-store-configuration');
  });

  it('saves the content with an empty banner and the menu in its dragged order', async () => {
    const { open, click, find, driver, office } = screen;
    await open(`/mi-tienda-online/${storeId}?tab=contenido`);
    const from = await centre(driver, byTestId('drag-nav-ofertas'));
    const to = await find(byTestId('drag-nav-productos'));
    // The points are taken once, before the drag: the rows shift while it runs, and a point taken
    // from the target row then would lead the pointer back where it started.
    const middleOf = (element) => driver.executeScript('const r = arguments[0].getBoundingClientRect(); return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) }', element);
    const start = await middleOf(from);
    const end = await middleOf(to);
    const viewport = Origin.VIEWPORT;
    await driver
      .actions({ async: true })
      .move({ origin: viewport, ...start })
      .press()
      .move({ origin: viewport, x: start.x, y: start.y - 8, duration: 150 })
      .move({ origin: viewport, x: end.x, y: end.y - 10, duration: 400 })
      .move({ origin: viewport, ...end, duration: 200 })
      .release()
      .perform();
    const firstRow = () => driver.executeScript('return document.querySelector("[data-testid^=nav-item-]").dataset.testid');
    await waitFor(async () => (await firstRow()) === 'nav-item-ofertas', windowWaitMs, 'the dragged item on top');
    await screen.screenshot('online-store-content');
    const before = (await storePuts(office, storeId)).length;
    await centre(driver, byText('button', 'Guardar contenido'));
    await click(byText('button', 'Guardar contenido'));
    await find(toastWith('Los cambios se aplicaron correctamente'));
    const body = (await storePuts(office, storeId))[before];
    assert.equal(body.promoBannerText, '');
    const order = body.navItems.items.map((item) => [item.type, item.position]);
    assert.deepEqual(order, [['ofertas', 1], ['productos', 2], ['categorias', 3], ['recien_llegados', 4], ['mas_vendidos', 5]]);

    // A failed save, an error status or a 200 that says isFailure, shows the Spanish text of its code (or the
    // screen's own sentence, never the server's message) and keeps what was typed.
    const failures = [
      [{ status: 500, body: { message: 'Servicio no disponible' } }, '3 cuotas sin interés', 'Ocurrió un error al guardar la configuración'],
      [{ isFailure: { errorCode: 'SAVE_ERROR', message: 'No se guardó' } }, '6 cuotas sin interés', 'No pudimos guardar los cambios.'],
      [{ status: 500, body: 'Internal <b>Server</b> Error' }, '9 cuotas sin interés', 'Ocurrió un error al guardar la configuración'],
      [{ status: 409, body: { message: 'Notification ErrorConflict' } }, '12 cuotas sin interés', 'Ocurrió un error al guardar la configuración'],
    ];
    for (const [answer, typed, shown] of failures) {
      await failNext(office.url, { method: 'PUT', path: `/zelv-core/api/v1/ecommerce/stores/${storeId}`, answer });
      await setValue(driver, '#promo-banner', typed);
      await centre(driver, byText('button', 'Guardar contenido'));
      await click(byText('button', 'Guardar contenido'));
      await find(toastWith(shown));
      assert.deepEqual(await driver.findElements(toastWith('Configuración guardada')), []);
      assert.equal(await driver.findElement(By.id('promo-banner')).getAttribute('value'), typed);
    }
  });

  it('sends a content save whose connection was cut after it arrived once, and says it may have gone through', async () => {
    const { click, find, driver, office } = screen;
    const path = `/zelv-core/api/v1/ecommerce/stores/${storeId}`;
    // The screen has read over kept connections by now: the cut one is a kept one, which the
    // window's own HTTP stack would send again on a fresh connection for a PUT.
    const before = (await storePuts(office, storeId)).length;
    await failNext(office.url, { method: 'PUT', path, answer: { drop: true } });
    await setValue(driver, '#promo-banner', 'Envío gratis');
    await centre(driver, byText('button', 'Guardar contenido'));
    await click(byText('button', 'Guardar contenido'));
    await find(toastWith('Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.'), 20000);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const puts = await loggedRequests(office.url, { method: 'PUT', path });
    assert.equal(puts.length - before, 1, 'one PUT reached the back office');
    assert.equal(puts.at(-1).dropped, true);
    assert.deepEqual(await driver.findElements(toastWith('Configuración guardada')), []);
    assert.equal(await driver.findElement(By.id('promo-banner')).getAttribute('value'), 'Envío gratis');
  });

  it('saves a palette and a split hero with an uploaded image, drawing typed tags as text', async () => {
    const { open, click, find, driver, office } = screen;
    await open(`/mi-tienda-online/${storeId}/apariencia`);
    await click(byText('button', 'Ocean'), 20000);
    await click(By.xpath('//button[@role="radio"][.//span[normalize-space(.)="Dividido"]]'));
    await choosePng(driver, '#hero-image-file');
    const image = await find(By.css('img[data-testid="hero-image"]'));
    const imageUrl = await image.getAttribute('src');
    assert.match(imageUrl, new RegExp(`^${office.url}/uploads/biz-almacen/ecommerce/`));
    await screen.type(By.id('hero-title'), '<b>Hola</b>');
    await find(By.xpath('//h2[@data-testid="hero-title" and normalize-space(.)="<b>Hola</b>"]'));
    const drawn = await driver.executeScript('const image = document.querySelector("img[data-testid=hero-image]"); return image.complete && image.naturalWidth;');
    assert.equal(drawn, 1, 'the fake serves the uploaded image');
    await screen.screenshot('online-store-appearance');
    const before = (await storePuts(office, storeId)).length;
    await centre(driver, byText('button', 'Guardar apariencia'));
    await click(byText('button', 'Guardar apariencia'));
    await find(toastWith('Los cambios se aplicaron correctamente'));
    const body = (await storePuts(office, storeId))[before];
    assert.equal(body.theme.primary, 'oklch(0.55 0.15 230)');
    assert.equal(body.heroConfig.layout, 'split');
    assert.equal(body.heroConfig.imageUrl, imageUrl);
    assert.equal(body.heroConfig.title, '<b>Hola</b>');
  });

  it('saves a free-shipping period that reloads to the same days', async () => {
    const { open, click, find, driver, office } = screen;
    await open(`/mi-tienda-online/${storeId}/envios`);
    await find(byText('span', 'Dirección de retiro'), 20000);
    await find(toastWith('Av. Corrientes, 1234, CABA, Buenos Aires'));
    await click(By.id('free-shipping'));
    await find(By.id('free-start'));
    await typeDay(driver, By.id('free-start'), '05/03/2025');
    await typeDay(driver, By.id('free-end'), '10/03/2025');
    await screen.type(By.id('free-minimum'), '50.000');
    await find(toastWith('El envío gratis estará activo del 05/03/2025 al 10/03/2025.'));
    const before = (await storePuts(office, storeId)).length;
    await centre(driver, byText('button', 'Guardar envíos'));
    await click(byText('button', 'Guardar envíos'));
    await find(toastWith('Los cambios se aplicaron correctamente'));
    const free = (await storePuts(office, storeId))[before].shippingConfig.freeShipping;
    assert.equal(free.minimumAmount, 50000);
    assert.equal(free.startDate, '2025-03-05T00:00:00.000Z');
    await open(`/mi-tienda-online/${storeId}/envios`);
    const start = await find(By.id('free-start'), 20000);
    assert.equal(await start.getAttribute('value'), '05/03/2025');
    assert.equal(await driver.findElement(By.id('free-end')).getAttribute('value'), '10/03/2025');
    await screen.screenshot('online-store-shipping');
  });

  it('enables offers, adds a banner with only a title, saves by position and opens the whole preview', async () => {
    const { open, click, find, driver, office } = screen;
    await open(`/mi-tienda-online/${storeId}?tab=secciones`);
    await centre(driver, By.css('[data-testid="section-offers"] button[role="switch"]'));
    await click(By.css('[data-testid="section-offers"] button[role="switch"]'));
    await find(byText('span', 'Vista previa: Ofertas'));
    await find(By.css('[data-testid="side-preview"] [data-testid="section-preview-offers"]'));
    await centre(driver, By.css('[data-testid="section-promo_banner"] button[role="switch"]'));
    await click(By.css('[data-testid="section-promo_banner"] button[role="switch"]'));
    await centre(driver, byText('button', 'Agregar banner'));
    await click(byText('button', 'Agregar banner'));
    await screen.type(By.id('banner-title'), '<img src=x onerror=alert(1)>');
    await setValue(driver, '#banner-link', 'javascript:alert(1)');
    await setValue(driver, '#banner-cta', 'Ver');
    await centre(driver, byText('button', 'Guardar banner'));
    await click(byText('button', 'Guardar banner'));
    await find(byTestId('banner-row'));
    await find(By.xpath('//*[@data-testid="side-preview"]//span[normalize-space(.)="<img src=x onerror=alert(1)>"]'));
    const link = await driver.executeScript('const cta = document.querySelector("[data-testid=side-preview] [data-testid=banner-cta]"); return [cta.tagName, cta.getAttribute("href"), document.querySelectorAll("[data-testid=side-preview] a").length];');
    assert.deepEqual(link, ['SPAN', null, 0]);
    await driver.executeScript('document.querySelector("[data-testid=section-offers]").scrollIntoView({ block: "center" })');
    await screen.screenshot('online-store-sections');
    const before = (await storePuts(office, storeId)).length;
    await centre(driver, byText('button', 'Guardar secciones'));
    await click(byText('button', 'Guardar secciones'));
    await find(toastWith('Los cambios se aplicaron correctamente'));
    const sections = (await storePuts(office, storeId))[before].homeSections.sections;
    assert.deepEqual(sections.map((entry) => entry.position), [1, 2, 3, 4, 5, 6, 7, 8]);
    assert.deepEqual(sections.filter((entry) => entry.enabled).map((entry) => entry.type), ['featured_categories', 'new_arrivals', 'offers', 'promo_banner']);
    assert.deepEqual(sections.find((entry) => entry.type === 'promo_banner').config.banners, [{ title: '<img src=x onerror=alert(1)>', ctaLink: 'javascript:alert(1)', ctaText: 'Ver' }]);
    await centre(driver, byText('button', 'Vista previa completa'));
    await click(byText('button', 'Vista previa completa'));
    await find(byText('h2', 'Vista previa — Bold'));
    await find(By.xpath('//*[@role="dialog"]//*[@data-testid="section-preview-promo_banner"]'));
    await screen.screenshot('online-store-full-preview');
    await driver.actions().sendKeys('\uE00C').perform();
  });

  it('asks for a register on "Pagos" and offers only free shops for a new store', async () => {
    const { open, click, find, driver } = screen;
    await open(`/mi-tienda-online/${storeId}/pagos`);
    await find(byText('p', 'Caja no configurada'), 20000);
    assert.equal((await driver.findElements(byTestId('mp-switch'))).length, 0);
    await open('/mi-tienda-online');
    await click(byText('a', 'Crear nueva tienda'), 20000);
    const shop = await find(By.id('new-store-shop'));
    const options = await shop.findElements(By.css('option:not([disabled])'));
    const names = await Promise.all(options.map((option) => option.getText()));
    assert.deepEqual(names, ['Local Palermo', 'Depósito Avellaneda']);
    await screen.screenshot('online-store-create');
  });

  it('says why the shops of a new store could not be read, and reads them again on "Reintentar"', async () => {
    const { find, click, driver, office } = screen;
    const shopsPath = '/zelv-core/api/v1/ecommerce/warehouses';
    await failNext(office.url, { method: 'GET', path: shopsPath, times: 20, answer: { drop: true } });
    const before = (await loggedRequests(office.url, { method: 'GET', path: shopsPath })).length;
    // A fresh page: the shops read of the last test is no longer at hand.
    await driver.navigate().refresh();
    const failure = await find(By.xpath('//*[normalize-space(.)="No se pudieron cargar los locales."]'), 30000);
    const tries = (await loggedRequests(office.url, { method: 'GET', path: shopsPath })).length - before;
    console.log(`shops read ${tries} times before its failure showed`);
    await find(By.xpath('//*[contains(normalize-space(.), "No se pudo conectar con el servidor")]'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', failure);
    await screen.screenshot('online-store-create-shops-failed');
    // What is left of the cut reads is spent by another client: the next read is answered.
    for (;;) {
      try {
        await fetch(`${office.url}${shopsPath}`);
        break;
      } catch {
        // A cut call: one spent.
      }
    }
    await click(byText('button', 'Reintentar'));
    await find(By.id('new-store-shop'), 20000);
  });

  it('shows the partner the account the store charges to, and switching off sends enabled false', async () => {
    const { driver, office, find, click } = screen;
    await driver.get('app://localhost/__e2e/session');
    const { tempToken } = dataOf(await callBridge(driver, 'rest_post', { url: `${office.url}/api/v1/auth/local/signin`, body: { email: 'socio@quor.com.ar', password: 'demo1234' }, headers: null }));
    await callBridge(driver, 'rest_post', { url: `${office.url}/api/v1/auth/business`, body: { businessId: 'biz-ferreteria' }, headers: { Authorization: `Bearer ${tempToken}` } });
    const tokens = dataOf(await callBridge(driver, 'rest_post', { url: `${office.url}/api/v1/auth/verifycode`, body: { code: 12345, businessId: 'biz-ferreteria', userId: 'usr-multi' }, headers: null }));
    await settingsStore(driver, 'set', { key: 'token', value: tokens.accessToken });
    await settingsStore(driver, 'set', { key: 'refreshToken', value: tokens.refreshToken });
    const { user } = dataOf(await callBridge(driver, 'rest_get', { url: `${office.url}/api/v1/auth/me`, params: null, headers: null }));
    await settingsStore(driver, 'set', { key: 'businessId', value: user.businessId });
    await settingsStore(driver, 'set', { key: 'user', value: user });
    await driver.executeScript('localStorage.setItem("auth-storage", JSON.stringify({ state: { user: arguments[0] }, version: 0 }))', user);
    await screen.open('/mi-tienda-online/st-ferreteria/pagos');
    const charges = await find(byTestId('mp-charges'), 20000);
    assert.match(await charges.getText(), /^Cobra a la cuenta Cuenta principal \(mpUserId 987001\) vía caja Caja 1\./);
    await screen.screenshot('online-store-payments');
    await click(byTestId('mp-switch'));
    await find(toastWith('Los cambios se aplicaron correctamente'));
    const puts = await storePuts(office, 'st-ferreteria');
    assert.deepEqual(puts.at(-1), { mercadopagoConfig: { enabled: false, mpUserId: 987001, posId: 'mpp-rosario-1', mpPosId: 'mp-pos-987001-1', mpStoreId: 'mp-store-987001-1' } });
  });
});
