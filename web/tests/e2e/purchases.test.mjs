// The purchases in the window: the list with a card open, and a purchase whose
// goods had not arrived marked received with an observation, which puts its
// units into the shop's stock.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith } from './support/page.mjs';
import { byTestId, inDialog, openAsOwner } from './support/screens.mjs';

describe('purchases in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('opens a purchase of Distribuidora Norte with its products and payment, at 1200 x 800', async () => {
    const { open, click, find } = screen;
    await open('/compras?purchaseId=pur-dn-1');
    const card = '//*[@data-testid="purchase-pur-dn-1"]';
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await find(By.xpath(`${card}//*[contains(., "Leche entera 1 L")]`));
    await find(By.xpath(`${card}//*[contains(., "Asignado desde Pagos a proveedores:")]`));
    await screen.screenshot('purchases-list');
    await screen.driver.manage().window().setRect({ width: 700, height: 800 });
    await screen.screenshot('purchases-list-narrow');
    await screen.driver.manage().window().setRect({ width: 1200, height: 800 });
  });

  it('marks the pending purchase received with an observation', async () => {
    const { open, click, find, type, office } = screen;
    await open('/compras');
    const card = '//*[@data-testid="purchase-pur-semana"]';
    await click(By.xpath(`${card}//button[@aria-label="Abrir"]`));
    await click(By.xpath(`${card}//button[normalize-space(.)="Marcar como recibida"]`));
    await type(By.css('textarea[placeholder="Agregar algún comentario..."]'), 'Llegaron dos cajas golpeadas');
    await click(inDialog('button', 'Marcar como recibida'));
    await find(toastWith('La compra fue marcada como recibida correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/purchase/purchases/pur-semana/receive' });
    assert.equal(call.body.observations[0].message, 'Llegaron dos cajas golpeadas');
    const alfajores = office.backOffice.data.tables.inventory_inventories.find((row) => row.id === 'inv-3');
    assert.equal(alfajores.stock, 54, 'the 50 alfajores are in Local Palermo');
    await find(By.xpath(`${card}//*[normalize-space(.)="Recibida"]`));
    await find(byTestId('purchase-pur-semana'));
  });
});
