// The marketplace in the window as the owner of "Almacén Don Pepe": taking
// the price update "Golosinas abril" of "Arcor Mayorista".

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { until } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const applyPath = '/zelv-core/api/v1/big-supplier/price-updates/bspu-ppu-2/apply';

describe('the marketplace in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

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

  it('says so when the update belongs to no row of this buyer', async () => {
    const { open, find } = screen;
    await open('/big-supplier/pending-price-update/bspu-nope?byPriceUpdate=true');
    await find(toastWith('No se encontró la actualización de precios o hubo un error al cargarla.'));
    await find(byText('button', 'Volver a proveedores'));
  });
});
