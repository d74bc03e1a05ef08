// The big supplier's own sales in the window, as the owner of "Arcor
// Mayorista": taking an order from approval to delivery, and drafting and
// publishing a price increase.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { closeToasts, toastWith } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const orderId = 'b2b-0001-pending-approval';
const tabButton = (label) => By.xpath(`//button[@role="tab"][starts-with(normalize-space(.), ${JSON.stringify(label)})]`);

describe('the big supplier\'s sales in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner({ email: 'mayorista@quor.com.ar' });
  });
  after(() => screen?.close());

  it('takes an order through approval, shipping and delivery with one call each', async () => {
    const { open, click, find, driver, office } = screen;
    await open('/ventas-b2b/ordenes');
    await find(toastWith('Funcionalidad en desarrollo'));
    assert.equal(await (await find(tabButton('Pendientes'))).getText(), 'Pendientes 1');
    const expand = By.css(`[data-testid="b2b-order-${orderId}"] button[aria-expanded]`);
    await click(expand);
    await find(toastWith('Entregar por la mañana'));
    await screen.screenshot('b2b-orders');

    const steps = [
      ['Aprobar', 'Pedido aprobado', 'approve'],
      ['Marcar enviado', 'Pedido marcado como enviado', 'ship'],
      ['Confirmar entrega', 'Entrega confirmada', 'deliver'],
    ];
    for (const [button, done, action] of steps) {
      if (action === 'ship') {
        await click(tabButton('En proceso'));
        await click(expand);
      }
      const control = await find(byText('button', button));
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', control);
      await driver.actions().doubleClick(control).perform();
      await find(toastWith(done));
      await closeToasts(driver);
      if (action !== 'deliver') await driver.wait(async () => (await driver.findElements(byText('button', button))).length === 0, 10000);
    }
    const moves = await loggedRequests(office.url, { method: 'POST', path: `/zelv-core/api/v1/big-supplier/my-orders/${orderId}/*` });
    assert.deepEqual(moves.map((entry) => [entry.path.split('/').pop(), entry.status]), [['approve', 200], ['ship', 200], ['deliver', 200]]);

    await click(tabButton('Completadas'));
    const row = await find(byTestId(`b2b-order-${orderId}`));
    await driver.wait(until.elementTextContains(row, 'Entregado'), 10000);
  });

  it('drafts a 15 % increase on two variants and publishes it', async () => {
    const { open, click, find, type, driver, office } = screen;
    await open('/ventas-b2b/aumentos');
    await click(byText('button', 'Crear aumento'));
    await type(By.id('increase-name'), 'Aumento junio');
    await type(By.id('increase-value'), '15');
    await find(toastWith('Se aplicará un +15% sobre costo base y precio mayorista'));
    for (const flavour of ['Chocolate', 'Blanco']) await click(By.css(`[aria-label="Elegir Alfajor triple ${flavour}"]`));
    assert.equal(await (await find(byTestId('increase-chosen-count'))).getText(), '2 variantes seleccionadas');
    await screen.screenshot('b2b-increase-config');
    await click(byText('button', 'Previsualizar'));
    const preview = await find(byTestId('increase-preview'));
    assert.match(await preview.getText(), /Chocolate[\s\S]*\$ 800,00[\s\S]*\$ 920,00[\s\S]*\$ 1\.000,00[\s\S]*\$ 1\.150,00/);
    await find(toastWith('Inmediato al publicar'));
    await screen.screenshot('b2b-increase-preview');

    await driver.actions().doubleClick(await find(byText('button', 'Crear borrador'))).perform();
    await find(toastWith('El borrador fue creado. Revisalo y publicalo cuando estés listo.'));
    const drafts = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/my-price-updates' });
    assert.equal(drafts.length, 1);
    const item = (variantId) => ({ productId: 'bsp-alfajor', variantId, previousBaseCost: 800, previousWholesalePrice: 1000, newBaseCost: 920, newWholesalePrice: 1150, changeType: 'percentage', changeValue: 15 });
    assert.deepEqual(drafts[0].body, { name: 'Aumento junio', items: [item('bsp-alfajor-v1'), item('bsp-alfajor-v2')] });
    await closeToasts(driver);

    const row = await find(By.xpath('//li[starts-with(@data-testid, "increase-")][.//span[normalize-space(.)="Aumento junio"]]'));
    await row.findElement(By.css('button[aria-expanded]')).click();
    await click(byText('button', 'Publicar'));
    await driver.actions().doubleClick(await find(inDialog('button', 'Publicar'))).perform();
    await find(toastWith('Los compradores conectados serán notificados cuando termine.'));
    await find(toastWith('Los cambios fueron aplicados correctamente.'), 15000);
    const publications = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/big-supplier/my-price-updates/*/publish' });
    assert.equal(publications.length, 1);
    await click(tabButton('Publicados'));
    await click(By.xpath('//li[starts-with(@data-testid, "increase-")][.//span[normalize-space(.)="Aumento junio"]]//button[@aria-expanded]'));
    await find(toastWith('Variantes afectadas (2)'));
    await screen.screenshot('b2b-increases');
  });
});
