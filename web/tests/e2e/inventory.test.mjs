// A shop's stock in the window as the owner: a bulk edit of two inventories
// sent once and followed to its detail, a refused edit, an addition to stock
// promised beyond what is there, a failed save, a page of rows saved as CSV, a
// partly applied CSV, and a product whose variants come without inventories in
// the search by product.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests, resetBackOffice } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { byTestId, byText, openAsOwner, openStockHistory } from './support/screens.mjs';

const bulkPath = '/zelv-core/api/v1/inventory/inventories/bulk';

describe('a shop\'s inventory in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  beforeEach(() => resetBackOffice(screen.office.url));
  after(() => screen?.close());

  const openSheetWith = async (...titles) => {
    const { open, click, find } = screen;
    await open('/inventario/local/wh-centro');
    for (const title of titles) await click(By.css(`[aria-label="Seleccionar ${title}"]`));
    await find(byText('span', `${titles.length} productos seleccionados`)).catch(() => find(byText('span', `${titles.length} producto seleccionado`)));
    await click(byText('button', 'Editar'));
    await find(byTestId('edit-inventory-sheet'));
  };

  it('adds 5 to two inventories in one bulk post and shows the bulk', async () => {
    const { click, find, type, driver, office } = screen;
    await openSheetWith('Leche entera 1 L', 'Queso cremoso');
    await type(By.css('[aria-label="Modifica el stock"]'), '5');
    await find(toastWith('El stock actual de los productos seleccionados se incrementará en 5.'));
    await screen.screenshot('inventory-sheet');
    const save = await find(byText('button', 'Guardar cambios'));
    await driver.actions().doubleClick(save).perform();
    await find(toastWith('Los cambios se guardaron correctamente.'));
    const posts = await loggedRequests(office.url, { method: 'POST', path: bulkPath });
    assert.equal(posts.length, 1);
    const sent = Object.fromEntries(posts[0].body.inventories.map((row) => [row.id, row.suppliers.map((entry) => [entry.priority, entry.stock])]));
    assert.deepEqual(sent, { 'inv-2': [[1, 35], [2, 20]], 'inv-5': [[1, 12]] });
    assert.equal(posts[0].body.inventories.find((row) => row.id === 'inv-2').stock, 55);

    await click(byText('button', 'Cerrar'));
    await waitFor(async () => (await driver.executeScript('return window.location.pathname')) === '/inventario', 10000, 'the inventory choice');
    await find(byTestId('shop-card-wh-centro'));
    await screen.screenshot('inventory-choice');
    await screen.open('/inventario/local/wh-centro');
    await openStockHistory(screen, 'prd-leche', 'inv-2');
    await click(By.xpath('//*[@role="dialog"]//a[normalize-space(.)="Bulk"]'));
    await find(toastWith('2 elementos'));
  });

  it('sends nothing when Restar would leave less than the reserved stock, and tells a failed save', async () => {
    const { click, find, type, office } = screen;
    await openSheetWith('Galletitas de agua');
    await click(byText('button', 'Restar'));
    await type(By.css('[aria-label="Modifica el stock"]'), '16');
    await find(toastWith('quedaría con menos stock del que tiene reservado'));
    assert.equal(await (await find(byText('button', 'Guardar cambios'))).isEnabled(), false);
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: bulkPath })).length, 0);

    await type(By.css('[aria-label="Modifica el stock"]'), '2');
    await failNext(office.url, { method: 'POST', path: bulkPath, answer: { status: 500, body: { message: 'caído', statusCode: 500 } } });
    await click(byText('button', 'Guardar cambios'));
    await find(toastWith('Ocurrió un error al guardar los cambios.'));
  });

  it('saves a page of Local Centro\'s rows as CSV, rows without a parent category included', async () => {
    const { open, click, find, office } = screen;
    const scratch = mkdtempSync(path.join(tmpdir(), 'quor-inventory-csv-'));
    try {
      await open('/inventario/local/wh-centro');
      await click(byText('button', 'Seleccionar página 1'));
      const badge = await (await find(byTestId('selection-count'))).getText();
      const target = path.join(scratch, 'inventario centro.csv');
      await click(byText('button', 'Descargar CSV'));
      await answerSaveDialog('^Guardar CSV$', target);
      await find(toastWith('CSV descargado'), 30000);
      const report = (await fetch(`${office.url}/__test/csv-reports`).then((response) => response.json())).at(-1);
      assert.ok(report.body.inventories.some((row) => row.categoryParentId === null), 'a row of a top category travels with null');
      const saved = readFileSync(target, 'utf8');
      assert.equal(saved, report.csv);
      const lines = saved.replace(/^\uFEFF/, '').trimEnd().split('\r\n');
      assert.equal(lines[0], 'id;sku;combinación;stock;stock mínimo;reservado;disponible;depósito');
      assert.equal(lines.length - 1, Number.parseInt(badge, 10), 'a line for each selected row');
      assert.ok(lines.slice(1).every((line) => line.endsWith(';wh-centro')));
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  });

  it('takes "Agregar" 1 on an entry holding less than it has reserved', async () => {
    const { click, find, type, office } = screen;
    // Three cookies promised while only one is left.
    await fetch(`${office.url}/__test/inventory-entry`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ id: 'inv-10-sup-mayorista', stock: 1, reservedStock: 3 }) });
    await openSheetWith('Galletitas de agua');
    await type(By.css('[aria-label="Modifica el stock"]'), '1');
    await find(toastWith('El stock actual de los productos seleccionados se incrementará en 1.'));
    await click(byText('button', 'Guardar cambios'));
    await find(toastWith('Los cambios se guardaron correctamente.'));
    const [post] = await loggedRequests(office.url, { method: 'POST', path: bulkPath });
    assert.deepEqual(post.body.inventories[0].suppliers.map((entry) => [entry.stock, entry.reservedStock, entry.availableStock]), [[2, 3, -1]]);
    assert.equal(office.backOffice.data.tables.inventory_inventories.find((row) => row.id === 'inv-10').stock, 2);
  });

  it('shows a product whose variants come without inventories in the search by product', async () => {
    const { open, click, find, type, driver, office } = screen;
    await open('/inventario');
    await click(byText('button', 'Buscar por producto'));
    await find(byText('*', 'Comienza a buscar un producto para ver su inventario'));
    // The back office answers the search with a flavour whose inventories are null.
    const variant = (id, combinationString, rel_inventories) => ({ id, combinationString, isActive: true, rel_inventories });
    const yogur = {
      id: 'prd-yogur', title: 'Yogur bebible', image: null, products_suppliers: [{ supplierId: 'sup-distrinorte' }],
      products_variants: [variant('prd-yogur-v1', 'Frutilla', [{ id: 'inv-1', isActive: true, availableStock: 3, warehouse: { name: 'Local Centro' } }]), variant('prd-yogur-v4', 'Banana', null)],
    };
    await failNext(office.url, { method: 'POST', path: '/api/hproxy', answer: { status: 200, body: { data: { catalog_products: [yogur], catalog_products_aggregate: { aggregate: { count: 1 } } } } } });
    await type(By.css('input[aria-label="Buscar un producto"]'), 'Yogur bebible');
    const row = By.xpath('//*[@data-testid="stock-search-prd-yogur"]//tr[td[normalize-space(.)="Local Centro"]]/td[2]');
    assert.equal(await (await find(row)).getText(), '3');
    assert.deepEqual(await driver.findElements(byText('*', 'Algo salió mal')), []);
    await screen.screenshot('inventory-by-product');
  });

  it('ends a partly applied CSV with its counts', async () => {
    const { open, click, find, driver, office } = screen;
    await fetch(`${office.url}/__test/inventory-csv`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ successCount: 8, failureCount: 2 }) });
    await open('/inventario/local/wh-centro');
    await click(byText('button', 'Subir CSV'));
    const input = await find(byTestId('csv-file-input'));
    await driver.executeScript(
      `const input = arguments[0];
       const files = new DataTransfer();
       files.items.add(new File(['id;stock\\ninv-1;4\\n'], 'stock.csv', { type: 'text/csv' }));
       input.files = files.files;
       input.dispatchEvent(new Event('change', { bubbles: true }));`,
      input,
    );
    await click(byText('button', 'Subir'));
    await find(toastWith('CSV procesado parcialmente'), 15000);
    await find(toastWith('Se aplicaron 8 de 10 filas. 2 fallaron.'));
  });
});
