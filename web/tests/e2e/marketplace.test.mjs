// The marketplace in the window as the owner of "Almacén Don Pepe": importing
// the catalogue of "Arcor Mayorista" and taking its price update
// "Golosinas abril".

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import path from 'node:path';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { toastWith } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const applyPath = '/zelv-core/api/v1/big-supplier/price-updates/bspu-ppu-2/apply';
const importPath = '/zelv-core/api/v1/big-supplier/bs-arcor/import-products';

describe('the marketplace in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('imports three products, joining only the alfajor with its twin, with one call for a double click', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/proveedores?tab=big-suppliers');
    await click(By.css('[data-testid="big-supplier-sup-bs-arcor"] button[aria-expanded]'));
    await click(byText('button', 'Ver catálogo'));
    for (const title of ['Alfajor triple', 'Caramelos surtidos', 'Turrón de maní']) await click(By.css(`[aria-label="Seleccionar ${title}"]`));
    assert.equal(await (await find(byTestId('selection-count'))).getText(), '3 productos seleccionados');
    await screen.screenshot('marketplace-catalog');
    await click(byText('button', 'Importar seleccionados (3)'));
    await find(toastWith('Se encontraron 2 productos en tu catálogo con el mismo nombre.'));
    const alfajor = await find(byTestId('conflict-bsp-alfajor'));
    assert.match(await alfajor.getText(), /2 coinciden[\s\S]*1 nueva/);
    await click(By.xpath('//*[@data-testid="conflict-bsp-caramelos"]//label[normalize-space(.)="Importar como producto nuevo"]'));
    await driver.wait(until.elementTextIs(await find(byTestId('import-tally')), '1 unir · 2 nuevos'), 5000);
    await find(toastWith('1 producto se importará como nuevo (sin duplicados)'));
    await screen.screenshot('marketplace-conflicts');

    await driver.actions().doubleClick(await find(inDialog('button', 'Confirmar importación'))).perform();
    await find(toastWith('Estamos importando los productos. Te avisaremos cuando termine.'));
    await find(toastWith('Los cambios fueron aplicados correctamente.'), 15000);
    const posts = await loggedRequests(office.url, { method: 'POST', path: importPath });
    assert.equal(posts.length, 1);
    assert.deepEqual(posts[0].body, { productIds: ['bsp-alfajor', 'bsp-caramelos', 'bsp-turron'], mergeMap: { 'bsp-alfajor': 'prd-alfajor' } });
    assert.equal((await driver.findElements(byTestId('selection-count'))).length, 0, 'the selection is cleared');
  });

  it('shows "Golosinas abril" grouped by product and applies it once, keeping the dialog when the call fails', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/big-supplier/pending-price-update/ppu-2');
    await find(toastWith('4 variantes en 3 productos'));
    await find(toastWith('Productos afectados (3)'));
    const cards = await driver.wait(async () => {
      const found = await driver.findElements(byTestId('price-update-item'));
      return found.length === 4 ? found : null;
    }, 10000);
    assert.match(await cards[0].getText(), /Chocolate[\s\S]*\+12,5%[\s\S]*Tu costo[\s\S]*\$ 1\.000,00[\s\S]*\$ 1\.125,00[\s\S]*\+12,5%/);
    assert.match(await cards[3].getText(), /Tu costo[\s\S]*\$ 0,00[\s\S]*\$ 500,00[\s\S]*0,0%/);
    // An automatic connection without a date offers only to apply.
    assert.equal((await driver.findElements(byText('button', 'Ignorar actualización'))).length, 0);
    await screen.screenshot('marketplace-price-update');

    await failNext(office.url, { method: 'POST', path: applyPath, answer: { status: 500, body: { message: 'caído' } } });
    await click(byText('button', 'Aplicar actualización'));
    await click(inDialog('button', 'Confirmar'));
    await find(toastWith('Ocurrió un error al aplicar la actualización. Intentá de nuevo.'));
    await find(inDialog('button', 'Confirmar'));
    const failed = (await loggedRequests(office.url, { method: 'POST', path: applyPath })).length;

    const confirm = await find(inDialog('button', 'Confirmar'));
    await driver.actions().doubleClick(confirm).perform();
    await find(toastWith('Los precios han sido actualizados en tus productos importados.'));
    await driver.wait(until.urlContains('subtab=pending-updates'), 10000);
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: applyPath })).length, failed + 1, 'one apply for the double click');
    const row = await find(byText('span', 'Arcor Mayorista · Golosinas abril'));
    const item = await row.findElement({ xpath: './ancestor::button' });
    await driver.wait(until.elementTextContains(item, 'Aplicada'), 10000);
  });

  it('says so when the update belongs to no row of this buyer, and keeps the seller area closed to a shop', async () => {
    const { open, find } = screen;
    await open('/big-supplier/pending-price-update/bspu-nope?byPriceUpdate=true');
    await find(toastWith('No se encontró la actualización de precios o hubo un error al cargarla.'));
    await find(byText('button', 'Volver a proveedores'));
    await open('/ventas-b2b/solicitudes');
    await find(byText('h2', 'Acceso no disponible'));
  });
});

describe('the seller area in the window', () => {
  let office;
  let quor;
  before(async () => {
    ({ office, quor } = await openSignedIn({ email: 'mayorista@quor.com.ar' }));
  });
  after(async () => {
    if (quor) await closeQuor(quor);
    await office?.close();
  });

  it('approves the pending connection request once', async () => {
    const { driver } = quor;
    await pointPageAt(driver, office.url, '/ventas-b2b/solicitudes');
    const find = (locator) => driver.wait(until.elementLocated(locator), 10000);
    await find(toastWith('Funcionalidad en desarrollo'));
    const row = await find(byTestId('connection-bsb-bs-arcor-biz-kiosco'));
    await row.findElement(By.css('button[aria-expanded]')).click();
    await find(toastWith('Queremos vender sus golosinas en el kiosco'));
    await screenshotWindow(driver, path.join(repoRoot, 'build', 'marketplace-connections.png'));
    const approve = await find(byText('button', 'Aprobar conexión'));
    await driver.actions().doubleClick(approve).perform();
    await find(toastWith('El cliente ahora está conectado y puede realizar pedidos.'));
    const posts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/my-connections/bsb-bs-arcor-biz-kiosco/approve' });
    assert.equal(posts.length, 1);
    await find(toastWith('No hay solicitudes de conexión pendientes'));
    await driver.findElement(By.xpath('//button[@role="tab"][starts-with(normalize-space(.), "Conectados")]')).click();
    await find(byTestId('connection-bsb-bs-arcor-biz-kiosco'));
  });

  it('lists its connected clients first, read-only', async () => {
    const { driver } = quor;
    await pointPageAt(driver, office.url, '/ventas-b2b/clientes');
    const find = (locator) => driver.wait(until.elementLocated(locator), 10000);
    const row = await find(byTestId('client-bsb-bs-arcor'));
    await row.findElement(By.css('button[aria-expanded]')).click();
    await find(toastWith('Plazo de pago: 30 días'));
    assert.match(await row.getText(), /Almacén Don Pepe[\s\S]*Conectado[\s\S]*Don Pepe S\.R\.L\./);
    assert.equal((await driver.findElements(byText('button', 'Aprobar conexión'))).length, 0);
  });
});
