// Brands in the window as the owner: two master-data brands in one call, and
// a rename that keeps the brand's image.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, openAsOwner } from './support/screens.mjs';

describe('brands in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('adds two master-data brands in one call', async () => {
    const { open, click, find, driver } = screen;
    await open('/proveedores/marcas/agregar');
    await click(byText('button', 'Havanna'));
    await click(byText('button', 'Ledesma'));
    await click(byText('button', 'Quilmes'));
    await click(byText('button', 'Quilmes'));
    await find(toastWith('2 seleccionadas'));
    await click(byText('button', 'Agregar 2 marcas'));
    await find(toastWith('Se han agregado 2 marcas'));
    await waitFor(async () => (await driver.executeScript('return window.location.pathname')) === '/proveedores/marcas', 10000, 'the brand list');
    const posts = await loggedRequests(screen.office.url, { method: 'POST', path: '/zelv-core/api/v1/supplier/brands/md' });
    assert.equal(posts.length, 1);
    assert.deepEqual(posts[0].body, { brandsId: ['md-havanna', 'md-ledesma'] });
    await find(byText('span', 'Havanna'));
    await screen.screenshot('brands-list');
  });

  it('renames a brand and sends its image back as it is', async () => {
    const { open, click, find, type, driver, office } = screen;
    office.backOffice.data.tables.supplier_brands.find((row) => row.id === 'br-bagley').imgUrl = 'biz-almacen/brand/bagley.png';
    await open('/proveedores/marcas');
    await click(By.css('[data-testid="brand-br-bagley"] button[aria-expanded]'));
    await click(By.xpath('//*[@data-testid="brand-br-bagley"]//button[normalize-space(.)="Editar"]'));
    const save = await find(byText('button', 'Editar marca'));
    assert.equal(await save.isEnabled(), false, 'nothing changed yet');
    await type(By.id('brand-name'), 'Bagley Argentina');
    await driver.wait(until.elementIsEnabled(save), 5000);
    await click(byText('button', 'Editar marca'));
    await find(toastWith('La marca se editó correctamente.'));
    const puts = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/supplier/brands/br-bagley' });
    assert.deepEqual(puts.map((entry) => entry.body), [{ name: 'Bagley Argentina', imgUrl: 'biz-almacen/brand/bagley.png' }]);
    await click(byText('button', 'Volver a marcas'));
    await find(byTestId('brand-br-bagley'));
  });
});
