// The product bulk upload in the window, as a new owner walks it: a
// spreadsheet dropped onto the window, the assistant's phases against the fake
// stream, the review, one import however often the button is clicked, the
// job's batches and its result; a failed supplier created alone on retry; a
// brand over the assistant's limit.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import ExcelJS from 'exceljs';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { bulkUploadMoves, bulkUploadRoute } from './support/bulk-upload.mjs';
import { openpyxl } from './support/openpyxl.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { byText, inDialog, openAsOwner } from './support/screens.mjs';

const header = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)', 'Grupo de Variantes', 'Atributo 1 - Nombre', 'Atributo 1 - Valor', 'Atributo 2 - Nombre', 'Atributo 2 - Valor'];

async function writeWorkbook(file, rows) {
  const workbook = new ExcelJS.Workbook();
  workbook.addWorksheet('Productos').addRows([header, ['BORRAR ESTA FILA — Martillo Stanley 16oz', '', '', '', 0.5], ...rows]);
  writeFileSync(file, Buffer.from(await workbook.xlsx.writeBuffer()));
}

describe('product bulk upload in the window', () => {
  let screen;
  const folder = mkdtempSync('/var/tmp/quor-bulk-');
  const catalogue = path.join(folder, 'catalogo mates.xlsx');
  const remeras = path.join(folder, 'remeras.xlsx');

  before(async () => {
    await writeWorkbook(catalogue, [
      ['Turrón de maní', 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', 0.2],
      ['Mate de calabaza', 'Don Mate', 'Almacén > Regionales > Mates', 'nuevo@yerbasdelsur.com.ar', 0.3],
      ['Yerba mate 1 kg', 'don mate', 'Almacén > Regionales', 'nuevo@yerbasdelsur.com.ar', 1],
      ['Bombilla de alpaca', 'Don Mate', 'Almacén > Regionales > Mates', 'ventas@distrinorte.com.ar', 0.05],
    ]);
    await writeWorkbook(remeras, [
      ['Remera Básica S Roja', 'Bagley', 'Almacén', 'hola@textilnorte.com.ar', 0.2, 'REM-1', 'Talle', 'S', 'Color', 'Roja'],
      ['Remera Básica M Azul', 'Bagley', 'Almacén', 'hola@textilnorte.com.ar', 0.2, 'REM-1', 'Talle', 'M', 'Color', 'Azul'],
    ]);
    screen = await openAsOwner();
  });
  after(async () => {
    await screen?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  const { startClean, drop, posts } = bulkUploadMoves(() => screen);

  it('imports a dropped spreadsheet once, batch by batch, and lists the products', async () => {
    const { find, click, type, driver, office } = screen;
    await startClean();
    await find(byText('h2', 'Importaciones recientes'));
    await find(byText('span', 'Con errores'));
    await screen.screenshot('bulk-upload-start');

    await drop(catalogue);
    await find(byText('h1', 'Analizando tu archivo'));
    await find(By.css('li[data-phase="variants"][data-state="completed"]'), 15000);
    await find(byText('h1', 'Completá los datos pendientes'), 15000);
    assert.equal((await loggedRequests(office.url, { method: 'GET', path: '/api/catalog/bulk-analyze/*/stream' })).length, 1);
    const [start] = await posts('/api/catalog/bulk-analyze');
    // The sheet's own row numbers: the example row is row 2.
    assert.deepEqual(start.body.products.map((product) => product.row), [3, 4, 5, 6]);

    await screen.screenshot('bulk-upload-pending');
    const importAll = await find(byText('button', 'Importar todo (4 productos)'));
    assert.equal(await importAll.isEnabled(), false, 'the new supplier has no name yet');
    await type(By.id('pending-name-nuevo@yerbasdelsur.com.ar'), 'Yerbas del Sur');
    await find(byText('h1', 'Listo para importar'));
    await driver.wait(until.elementIsEnabled(importAll), 5000);
    await driver.actions().doubleClick(importAll).perform();

    await find(toastWith('Lote 1 de 2'), 20000);
    await find(byText('h1', 'Importación completada'), 30000);
    assert.deepEqual((await posts('/zelv-core/api/v1/supplier/brands')).map((entry) => entry.body), [{ name: 'Don Mate', businessId: 'biz-almacen', imgUrl: '' }]);
    const categories = (await posts('/zelv-core/api/v1/catalog/categories')).map((entry) => entry.body);
    assert.deepEqual(categories.map(({ name, rootId, parentId }) => [name, rootId, parentId === 'cat-almacen' ? 'cat-almacen' : 'the new level']), [
      ['Regionales', 'cat-almacen', 'cat-almacen'],
      ['Mates', 'cat-almacen', 'the new level'],
    ]);
    const suppliers = await posts('/zelv-core/api/v1/supplier/suppliers');
    assert.deepEqual(suppliers.map((entry) => [entry.body.name, entry.body.email]), [['Yerbas del Sur', 'nuevo@yerbasdelsur.com.ar']]);
    const bulk = await posts('/api/v1/catalog/products/bulk-create');
    assert.equal(bulk.length, 1, 'one bulk-create however often the button was clicked');
    const sent = bulk[0].body.products;
    assert.deepEqual(sent.map((product) => product.title), ['Turrón de maní', 'Mate de calabaza', 'Yerba mate 1 kg', 'Bombilla de alpaca']);
    assert.deepEqual(
      { ...sent[1], createdAt: undefined, updatedAt: undefined, brandId: undefined, categoryId: undefined, categoryParentId: undefined, suppliers: sent[1].suppliers.map((entry) => ({ ...entry, supplierId: undefined })) },
      {
        title: 'Mate de calabaza', slug: 'mate-de-calabaza', image: null, path: null,
        suppliers: [{ businessId: 'biz-almacen', productId: '', name: 'Yerbas del Sur', priority: 1, supplierId: undefined }],
        categoryRootId: 'cat-almacen', categoryParentId: undefined, categoryId: undefined,
        shortDescription: null, longDescription: null,
        dimension: { weight: { quantity: 0.3, unit: 'kg' }, width: 0, height: 0, depth: 0, unit: 'cm' },
        businessId: 'biz-almacen', isActive: true, hasVariants: false, hasDeal: false, isEcommerceActive: false, deleted: false,
        updatedAt: undefined, createdAt: undefined, deletedAt: null, productTypeId: 'cl70hf4ql000hkwxt2cuggccf', brandId: undefined,
        attributes: null, images: null, combinationStrings: [],
      },
    );
    await find(byText('div', 'Creados'));
    await screen.screenshot('bulk-upload-result');

    await click(byText('button', 'Ver productos creados'));
    await waitFor(async () => (await driver.executeScript('return window.location.pathname')) === '/inventario/productos', 10000, 'the product list');
    for (const title of ['Turrón de maní', 'Mate de calabaza', 'Yerba mate 1 kg', 'Bombilla de alpaca']) await find(toastWith(title), 15000);
  });

  it('resumes the review after a reload and creates only the failed supplier on retry', async () => {
    const { find, click, type, driver, office } = screen;
    await startClean();
    await drop(remeras);
    await find(byText('h1', 'Completá los datos pendientes'), 15000);
    await type(By.id('pending-name-hola@textilnorte.com.ar'), 'Textil Norte');
    await click(byText('button', 'Productos 2'));
    await click(By.css('[data-variant-group="Remera Básica"] button[aria-expanded]'));
    await find(byText('h4', 'Producto cartesiano — 4 variantes'));
    await find(toastWith('⚡ 2 variante(s) auto-generada(s)'));
    await driver.executeScript('document.querySelector(\'[data-variant-group="Remera Básica"]\').scrollIntoView({ block: "start" })');
    await screen.screenshot('bulk-upload-review-variants');

    await driver.navigate().refresh();
    await find(inDialog('h2', 'Tenés un análisis en curso'), 15000);
    await click(inDialog('button', 'Retomar análisis'));
    await find(byText('h1', 'Listo para importar'));

    await failNext(office.url, { method: 'POST', path: '/zelv-core/api/v1/supplier/suppliers', answer: { status: 500, body: { message: 'Servicio caído' } } });
    const before = (await loggedRequests(office.url)).length;
    await click(byText('button', 'Importar todo (2 productos)'));
    await find(byText('button', 'Reintentar'), 15000);
    await find(toastWith('Lo que se creó exitosamente no se duplica al reintentar.'));
    await click(byText('button', 'Reintentar'));
    await find(byText('h1', 'Importando catálogo'), 15000);
    const writes = (await loggedRequests(office.url)).slice(before).filter((entry) => entry.method === 'POST' && entry.path !== '/api/hproxy').map((entry) => [entry.path, entry.status]);
    assert.deepEqual(writes, [
      ['/zelv-core/api/v1/supplier/suppliers', 500],
      ['/zelv-core/api/v1/supplier/suppliers', 201],
      ['/api/v1/catalog/products/bulk-create', 201],
    ]);
    const [product] = (await posts('/api/v1/catalog/products/bulk-create')).at(-1).body.products;
    assert.equal(product.title, 'Remera Básica');
    assert.equal(product.hasVariants, true);
    assert.equal(product.combinationStrings.length, 4);
  });

  it('saves the template with the catalogue\'s own categories as breadcrumbs', async () => {
    const { find, click } = screen;
    await startClean();
    const target = path.join(folder, 'plantilla.xlsx');
    await click(byText('button', 'Descargar plantilla'), 20000);
    await answerSaveDialog('^Guardar$', target);
    await find(toastWith('Plantilla guardada'), 20000);
    const workbook = new ExcelJS.Workbook();
    await workbook.xlsx.load(readFileSync(target));
    const categories = [];
    workbook.getWorksheet('Referencias').getColumn(6).eachCell((cell, row) => row > 1 && cell.value && categories.push(String(cell.value)));
    // The demo's categories, stored as "almacen/golosinas", and the two levels the first import created.
    assert.deepEqual(categories, ['Almacén', 'Almacén > Golosinas', 'Almacén > Golosinas > Alfajores', 'Almacén > Lácteos', 'Almacén > Regionales', 'Almacén > Regionales > Mates', 'Bebidas']);

    // A reader that is not exceljs, and refuses what breaks the format (openpyxl).
    const read = JSON.parse(openpyxl('read', target));
    assert.deepEqual(read.sheets, ['Productos', 'Proveedores nuevos', 'Referencias']);
    assert.deepEqual(read.validations.filter((rule) => rule.formula === '"Sí,No"').map((rule) => [rule.ranges, rule.errorStyle]), [['L2:L2001', 'stop']]);
  });

  it('ends an import with its result when the access token expires while it runs', async () => {
    const { find, click, driver, office } = screen;
    const snacks = path.join(folder, 'golosinas.xlsx');
    await writeWorkbook(snacks, ['Alfajor de maicena', 'Pastillas de menta', 'Chupetín de frutilla', 'Caramelo masticable', 'Turrón de almendras', 'Bombón de licor', 'Chicle de menta', 'Confite de anís']
      .map((title) => [title, 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', 0.1]));
    await startClean();
    await drop(snacks);
    await click(byText('button', 'Importar todo (8 productos)'), 20000);
    await find(byText('span', '· Lote 1 de 4'), 20000);
    const since = (await loggedRequests(office.url)).length;
    await fetch(`${office.url}/__test/expire-access-tokens`, { method: 'POST' });
    await find(byText('h1', 'Importación completada'), 40000);
    const calls = (await loggedRequests(office.url)).slice(since);
    const polls = calls.filter((call) => /\/bulk-create\/[^/]+\/status$/.test(call.path)).map((call) => call.status);
    assert.ok(polls.includes(401), 'a status read was refused');
    assert.equal(polls.at(-1), 200);
    assert.deepEqual(calls.filter((call) => call.path === '/api/v1/auth/refresh').map((call) => call.status), [201], 'one renewal');
    assert.equal(new URL(await driver.getCurrentUrl()).pathname, bulkUploadRoute);
    assert.doesNotMatch(await driver.findElement(By.css('main')).getText(), /HTTP|Token de autorización/);
  });

  it('stops on a brand over the assistant\'s limit and stays in the analysis', async () => {
    const { find, office } = screen;
    await startClean();
    await failNext(office.url, {
      method: 'POST',
      path: '/api/catalog/bulk-analyze',
      answer: { status: 413, body: { code: 'BRAND_TOO_MANY_PRODUCTS', offendingBrands: [{ brand: 'Arcor', count: 1600 }] } },
    });
    await drop(catalogue);
    await find(toastWith('Arcor (1600 productos)'), 15000);
    await find(By.css('li[data-phase="variants"][data-state="failed"]'));
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await find(byText('h1', 'Analizando tu archivo'));
    await screen.driver.manage().window().setRect({ width: 760, height: 800 });
    await screen.screenshot('bulk-upload-narrow');
    await screen.click(byText('button', 'Elegir otro archivo'));
    await find(byText('h1', 'Importar catálogo'));
  });
});
