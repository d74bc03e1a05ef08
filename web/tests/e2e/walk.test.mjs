// What a new user met on the landed screens, in the real window against the
// fake back office: a cancelled order owes nothing, one client's debt is one
// figure wherever it shows, and pictures of the screens the walk found
// unfinished (the cancelled order, the cart with a product just added,
// "Editar usuario").

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { waitFor } from './support/page.mjs';
import { byText, openAsOwner } from './support/screens.mjs';

const containing = (tag, text) => By.xpath(`//${tag}[contains(normalize-space(.), ${JSON.stringify(text)})]`);
const orderRow = (id) => By.css(`[data-testid="order-row"][data-order-id="${id}"]`);

describe('the walk through the landed screens', () => {
  let owner;
  const textOf = async (locator) => (await owner.find(locator, 20000)).getText();

  before(async () => {
    owner = await openAsOwner();
  });
  after(async () => owner?.close());

  it('shows a cancelled order without debt or payment state', async () => {
    await owner.open('/ventas?orderId=ord-2004');
    await owner.find(By.xpath('//*[normalize-space(text())="Resumen de pagos"]'), 20000);
    const row = await textOf(orderRow('ord-2004'));
    assert.match(row, /Sin deuda/);
    assert.doesNotMatch(row, /Pendiente|\$ 800,00\s+Pendiente/);
    assert.equal((await owner.driver.findElements(By.css('[data-testid="order-debt"]'))).length, 0);
    await owner.screenshot('walk-cancelled-order');
  });

  it("shows Ana's debt as one figure on the clients, the debtors and the orders", async () => {
    await owner.open('/clientes');
    await owner.find(containing('li', 'Ana Pérez'), 20000);
    assert.match(await textOf(containing('li', 'Ana Pérez')), /\$ 4\.591,25/);
    await owner.open('/clientes/deudores');
    assert.match(await textOf(containing('li', 'Ana Pérez')), /\$ 4\.591,25/);
    // The orders she owes on, on the orders list: 3.000,00 and 1.591,25.
    await owner.open('/ventas');
    assert.match(await textOf(orderRow('ord-2007')), /\$ 3\.000,00/);
    assert.match(await textOf(orderRow('ord-2001')), /\$ 1\.591,25/);
  });

  it('pictures the cart with a product just added, and "Editar usuario"', async () => {
    await owner.open('/ventas/crear');
    await owner.click(By.xpath('//button[@role="combobox"]'), 20000);
    await owner.click(By.xpath('//*[@data-radix-popper-content-wrapper]//button[starts-with(normalize-space(.), "Local Centro")]'));
    for (let step = 0; step < 2; step += 1) {
      await waitFor(async () => (await owner.find(byText('button', 'Siguiente paso'))).isEnabled(), 15000, '"Siguiente paso"');
      await owner.click(byText('button', 'Siguiente paso'));
    }
    await (await owner.find(By.css('input[aria-label="Buscar producto"]'), 20000)).sendKeys('Leche');
    await owner.click(By.xpath('//article[starts-with(@aria-label, "Leche entera 1 L")]//button[normalize-space(.)="Agregar producto"]'), 20000);
    await owner.find(containing('*', 'El producto se agregó correctamente'), 10000);
    await owner.screenshot('walk-cart-product-added');

    await owner.open('/usuarios');
    await owner.click(containing('*[not(*)]', 'Martín'), 20000);
    await owner.click(byText('button', 'Editar'));
    await owner.find(By.id('user-email'), 20000);
    await owner.screenshot('walk-edit-user');
  });
});
