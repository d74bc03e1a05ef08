// Products in the window as the owner: a new product with two suppliers
// (swapped), the leaf "Alfajores", a brand and a bold description, sent once;
// variants added live on its edit page, a typed barcode after a refused scan,
// labels on a loopback ticket printer, a refused update, a dropped picture; a
// supplier added to many products; and what the demo employee may see.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { failNext, loggedRequests, pointPageAt, settingsStore, signIn } from './support/fake-backoffice.mjs';
import { occurrences, startPrinterListener } from './support/loopback-printer.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { callBridge } from './support/quor-window.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const productsPath = '/zelv-core/api/v1/catalog/products';
const cardTrigger = (productId) => By.css(`[data-testid="product-${productId}"] button[aria-expanded]`);
const inCard = (productId, tag, text) => By.xpath(`//*[@data-testid="product-${productId}"]//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
const dialogCheckbox = (label) => By.xpath(`//*[@role="dialog"]//label[.//span[normalize-space(.)=${JSON.stringify(label)}]]//button[@role="checkbox"]`);

// A tiny PNG (one pixel) to drop onto the gallery.
const pixel = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC', 'base64');

describe('products in the window', () => {
  let screen;
  /** Clicks a control of a long form or dialog once it is scrolled into view. */
  const press = async (locator) => {
    const element = await screen.find(locator);
    await screen.driver.executeScript('arguments[0].scrollIntoView({block: "center"})', element);
    await screen.click(locator);
  };
  const folder = mkdtempSync('/var/tmp/quor-products-');
  const picture = path.join(folder, 'frente.png');

  before(async () => {
    writeFileSync(picture, pixel);
    screen = await openAsOwner();
  });
  after(async () => {
    await screen?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  it('creates a product with two swapped suppliers, a leaf category, a brand and a bold description, posted once', async () => {
    const { open, click, find, type, driver } = screen;
    await open('/inventario/productos/agregar');
    await type(By.id('product-title'), 'Alfajor de maicena');
    const editor = await find(By.css('[aria-label="Descripción larga"][contenteditable="true"]'));
    await driver.executeScript('arguments[0].scrollIntoView({block: "center"}); arguments[0].focus()', editor);
    await click(By.css('button[aria-label="Negrita"]'));
    await editor.sendKeys('Relleno de dulce');
    await find(By.xpath('//*[@contenteditable="true"]//strong[normalize-space(.)="Relleno de dulce"]'));

    await click(byText('button', 'Agregar proveedores'));
    await click(dialogCheckbox('Distribuidora Norte'));
    await click(dialogCheckbox('Mayorista Sur'));
    await click(inDialog('button', 'Aplicar'));
    const second = await find(By.css('select[aria-label="Prioridad de Mayorista Sur"]'));
    await second.findElement(By.css('option[value="1"]')).click();
    await waitFor(async () => (await (await find(By.css('select[aria-label="Prioridad de Distribuidora Norte"]'))).getAttribute('value')) === '2', 5000, 'the swap');

    await click(byText('button', 'Agregar categoría'));
    await click(inDialog('button', 'Almacén (2 sub-categorías)'));
    await click(inDialog('button', 'Golosinas (1 sub-categorías)'));
    await click(inDialog('button', 'Alfajores'));
    await click(inDialog('button', 'Agregar categoría al producto'));
    await click(byText('button', 'Agregar marca'));
    await click(dialogCheckbox('Arcor'));
    await click(inDialog('button', 'Aplicar'));
    await find(By.xpath('//p[contains(., "Marca seleccionada:")]/span[normalize-space(.)="Arcor"]'));

    const submit = await find(byText('button', 'Agregar producto'));
    await driver.executeScript('arguments[0].scrollIntoView({block: "center"})', submit);
    await driver.actions().doubleClick(submit).perform();
    await find(toastWith('El producto se agregó correctamente.'), 15000);
    const posts = await loggedRequests(screen.office.url, { method: 'POST', path: productsPath });
    assert.equal(posts.length, 1, 'a double click sends one product');
    const { businessId, productTypeId, longDescription, ...body } = posts[0].body;
    assert.deepEqual(body, {
      title: 'Alfajor de maicena',
      suppliers: [
        { name: 'Mayorista Sur', priority: 1, supplierId: 'sup-mayorista' },
        { name: 'Distribuidora Norte', priority: 2, supplierId: 'sup-distrinorte' },
      ],
      categoryId: 'cat-alfajores',
      brandId: 'br-arcor',
      shortDescription: '',
      isActive: true,
      isEcommerceActive: false,
      images: [],
      attributes: [],
    });
    assert.equal(businessId, 'biz-almacen');
    assert.equal(productTypeId, 'cl70hf4ql000hkwxt2cuggccf');
    assert.match(longDescription, /<strong>Relleno de dulce<\/strong>/);
  });

  it('adds "Color" with two options live on the edit page, and both variants reach the card', async () => {
    const { open, click, find, type, driver } = screen;
    await open('/inventario/productos?productId=prd-leche');
    await click(inCard('prd-leche', 'button', 'Editar'));
    await find(byText('h1', 'Editar producto'));

    await click(byText('button', 'Agregar variante'));
    const kind = await find(By.id('variant-kind'));
    await kind.findElement(By.css('option[value="other"]')).click();
    await type(By.id('variant-name'), 'Color');
    await click(inDialog('button', 'Siguiente paso'));
    await click(inDialog('button', 'Agregar opción para Color'));
    await type(By.id('option-value'), 'Rojo');
    await press(inDialog('button', 'Agregar opción'));
    await press(inDialog('button', 'Agregar otra opción para Color'));
    await type(By.id('option-value'), 'Azul');
    await press(inDialog('button', 'Agregar opción'));
    await press(inDialog('button', 'Agregar variante'));

    await find(By.xpath('//*[@role="status"][contains(., "Sincronizando…")]'));
    await driver.wait(async () => (await driver.findElements(By.xpath('//*[@role="status"][contains(., "Sincronizando…")]'))).length === 0, 15000, 'the workflow to end on the socket event');
    await find(By.xpath('//li[normalize-space(.)="Color > Rojo"]'));
    await driver.executeScript('arguments[0].scrollIntoView({block: "center"})', await find(byTestId('variant-Color')));
    await screen.screenshot('products-edit');

    await open('/inventario/productos?productId=prd-leche');
    const card = await find(byTestId('product-prd-leche'));
    await driver.wait(until.elementTextContains(card, 'Azul'), 15000);
    assert.match(await card.getText(), /Rojo/);
  });

  it('adds a typed barcode with Enter from the card, after a refused scan that leaves the field empty', async () => {
    const { open, click, find, driver } = screen;
    await open('/inventario/productos?productId=prd-yogur');
    await click(inCard('prd-yogur', 'button', 'Agregar código de barras'));
    await click(By.xpath('//*[@role="dialog"]//label[normalize-space(.)="Vainilla"]//button[@role="checkbox"]'));
    const field = await find(By.css('input[aria-label="Código de barras"]'));
    // Vainilla's own code is refused; the next scan lands in an empty field that still has the focus.
    await field.sendKeys('7790010001', Key.ENTER);
    await find(inDialog('*', 'El código de barras ya existe'));
    assert.equal(await field.getAttribute('value'), '');
    await driver.switchTo().activeElement().sendKeys('7790000123456', Key.ENTER);
    await find(By.xpath('//*[@role="dialog"]//li[starts-with(normalize-space(.), "7790000123456")]'));
    await click(inDialog('button', 'Finalizar'));
    await find(toastWith('Los códigos de barra fueron agregados correctamente.'));
    const posts = await loggedRequests(screen.office.url, { method: 'POST', path: `${productsPath}/prd-yogur/variants/prd-yogur-v2/barcodes` });
    assert.deepEqual(posts.map((entry) => entry.body), [{ barcodes: ['7790000123456'] }]);
    await driver.wait(until.elementTextContains(await find(byTestId('product-prd-yogur')), '7790000123456'), 10000);

    // The demo apron shows every section of a card: pictures, description, dimensions and size chart.
    await open('/inventario/productos');
    await click(cardTrigger('prd-delantal'));
    await find(inCard('prd-delantal', 'h4', 'Dimensiones y medidas'));
    await driver.executeScript('document.querySelector(\'[data-testid="product-prd-delantal"]\').scrollIntoView({block: "start"})');
    await screen.screenshot('products-list');
  });

  it('prints two labels on the ticket printer after the copies field was emptied and 2 typed, says so and closes', async () => {
    const { open, click, find, driver } = screen;
    const printer = await startPrinterListener();
    try {
      await settingsStore(driver, 'set', { key: 'printerConfig', value: { ticketPrinter: { type: 'tcp', host: '127.0.0.1', port: printer.port } } });
      await open('/inventario/productos?productId=prd-yogur');
      await click(By.xpath('//*[@data-testid="product-prd-yogur"]//li[.//span[normalize-space(.)="7790010000"]]//button[@aria-label="Imprimir código de barras"]'));
      await click(By.xpath('//*[@role="dialog"]//label[normalize-space(.)="Impresora termica"]'));
      const copies = await find(By.css('[role="dialog"] input[name="thermalCopies"]'));
      await copies.sendKeys(Key.BACK_SPACE);
      assert.equal(await copies.getAttribute('value'), '', 'the field stays empty while typing');
      await copies.sendKeys('2');
      await screen.screenshot('products-label-dialog');
      await click(inDialog('button', 'Imprimir 2 etiquetas'));
      await find(toastWith('Se imprimieron 2 etiqueta(s) correctamente.'), 15000);
      await screen.screenshot('products-label-printed');
      await waitFor(async () => (await driver.findElements(By.css('[role="dialog"] input[name="thermalCopies"]'))).length === 0, 5000, 'the dialog to close');
      // One CODE128 command (GS k 73) per label.
      await waitFor(() => occurrences(printer.bytes(), Buffer.from([0x1d, 0x6b, 0x49])) === 2, 10000, 'two labels on the printer');
    } finally {
      await settingsStore(driver, 'delete', { key: 'printerConfig' });
      printer.close();
    }
  });

  it('keeps the form after a refused update, and a dropped picture joins the gallery', async () => {
    const { open, click, find, driver } = screen;
    await open('/inventario/productos');
    await click(cardTrigger('prd-delantal'));
    await click(inCard('prd-delantal', 'button', 'Editar'));
    const zone = await find(byTestId('image-drop-zone'));
    await driver.executeScript('arguments[0].scrollIntoView({block: "center"})', zone);
    const rect = await driver.executeScript('const box = arguments[0].getBoundingClientRect(); return {x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2)}', zone);
    const dropped = await callBridge(driver, 'plugin:automation|drop_files', { paths: [picture], ...rect });
    assert.equal(dropped.ok, true, dropped.error);
    await waitFor(async () => (await driver.findElements(By.css('ul[aria-label="Imágenes elegidas"] li'))).length === 2, 10000, 'the dropped picture in the gallery');

    await failNext(screen.office.url, { method: 'PUT', path: `${productsPath}/prd-delantal`, answer: { status: 500, body: { message: 'fallo', errorCode: 'UNKNOWN_ERROR' } } });
    await click(byText('button', 'Finalizar edición'));
    await find(By.xpath('//*[contains(., "Hubo un error al editar el producto: ")]'));
    await click(byText('button', 'Volver a intentar'));
    await find(byText('button', 'Finalizar edición'));
    assert.equal(await (await find(By.id('product-title'))).getAttribute('value'), 'Delantal de cocina');
    await click(byText('button', 'Finalizar edición'));
    await find(toastWith('El producto se editó correctamente.'), 15000);
    const puts = await loggedRequests(screen.office.url, { method: 'PUT', path: `${productsPath}/prd-delantal` });
    const last = puts.at(-1).body;
    assert.equal(last.images.length, 2, 'the gallery changed, so it is sent');
    assert.equal(last.image, null, 'the main image was not touched');
  });

  it('adds a supplier at priority 1 to two products, shifting theirs down', async () => {
    const { open, click, find } = screen;
    await open('/inventario/productos/editar-masivo');
    await click(byText('button', 'Productos con proveedores'));
    await click(By.css('button[role="checkbox"][aria-label="Fideos tirabuzón 500 g"]'));
    await click(By.css('button[role="checkbox"][aria-label="Agua mineral 2 L"]'));
    await click(byText('button', 'Editar productos'));
    const supplier = await find(By.id('bulk-supplier'));
    await supplier.findElement(By.css('option[value="sup-mayorista"]')).click();
    await click(By.xpath('//label[normalize-space(.)="Elegir prioridad"]//button[@role="checkbox"]'));
    const priority = await find(By.id('bulk-priority'));
    await priority.findElement(By.css('option[value="1"]')).click();
    await click(byText('button', 'Guardar'));
    await find(toastWith('Productos editados correctamente.'));
    const [post] = await loggedRequests(screen.office.url, { method: 'POST', path: `${productsPath}/suppliers/massive` });
    assert.equal(post.body.newSupplier, 'sup-mayorista');
    const lists = Object.fromEntries(post.body.products.map((entry) => [entry.productId, entry.suppliers.map((item) => `${item.supplierId}:${item.priority}`)]));
    assert.deepEqual(lists, { 'prd-fideos': ['sup-mayorista:1', 'sup-distrinorte:2'], 'prd-agua': ['sup-mayorista:1', 'sup-distrinorte:2'] });
  });

  it('shows the demo employee the list without write actions and refuses the add form', async () => {
    const { driver, find } = screen;
    await signIn(driver, screen.office.url, 'empleado@quor.com.ar');
    await pointPageAt(driver, screen.office.url, '/inventario/productos?productId=prd-yogur');
    await find(inCard('prd-yogur', 'h4', 'Códigos de barra'));
    for (const text of ['Agregar producto', 'Editar masivamente', 'Editar', 'Desactivar', 'Eliminar', 'Agregar código de barras']) {
      assert.equal((await driver.findElements(byText('button', text))).length, 0, `no "${text}" for the employee`);
    }
    await driver.manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('products-narrow');
    await pointPageAt(driver, screen.office.url, '/inventario/productos/agregar');
    await find(byText('h1', 'No autorizado 😰'));
  });
});
