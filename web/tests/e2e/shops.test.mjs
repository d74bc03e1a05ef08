// Shops in the window as the owner: one created with an address picked from
// the search, edited and deleted.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith } from './support/page.mjs';
import { byText, openAsOwner } from './support/screens.mjs';

const shopsPath = '/zelv-core/api/v1/inventory/warehouses';

describe('shops in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('creates a shop with a picked address, edits it and deletes it', async () => {
    const { open, click, find, type, office } = screen;
    await open('/inventario/locales/agregar');
    await type(By.id('shop-name'), 'Local Norte');
    await (await find(By.css('input[aria-label="Buscar dirección"]'))).sendKeys('Thames');
    await click(By.xpath('//div[contains(@class,"pac-item")][contains(., "Thames 1650")]'));
    await click(byText('button', 'Agregar local'));
    await find(toastWith('El local se agregó correctamente.'));
    const [created] = await loggedRequests(office.url, { method: 'POST', path: shopsPath });
    assert.equal(created.body.name, 'Local Norte');
    assert.equal(created.body.address.street, 'Thames');
    assert.equal(created.body.address.postalCode, 'C1414');

    await click(byText('button', 'Volver a locales'));
    const card = `//*[starts-with(@data-testid, "shop-")][.//span[normalize-space(.)="Local Norte"]]`;
    await click(By.xpath(`${card}//button[normalize-space(.)="Editar"]`));
    await type(By.id('shop-name'), 'Local Norte II');
    await click(byText('button', 'Editar local'));
    await find(toastWith('El local se editó correctamente.'));
    const [edited] = await loggedRequests(office.url, { method: 'PUT' });
    assert.equal(edited.body.name, 'Local Norte II');
    assert.equal(edited.body.isEcommerceActive, false);

    await open('/inventario/locales');
    await find(byText('span', 'Local Norte II'));
    await screen.screenshot('shops-list');
    await click(By.xpath(`//*[starts-with(@data-testid, "shop-")][.//span[normalize-space(.)="Local Norte II"]]//button[normalize-space(.)="Eliminar"]`));
    await click(byText('button', 'Eliminar local'));
    await find(toastWith('El local Local Norte II ha sido eliminado correctamente!'));
    assert.equal((await loggedRequests(office.url, { method: 'DELETE' })).length, 1);
  });
});
