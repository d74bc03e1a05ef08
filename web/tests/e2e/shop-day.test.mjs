// What a shop meets in a day, in the window: the home opened from the menu
// after a long screen scrolled to its end shows its top; a quick sale paid in
// cash and left open while the owner visits "Configuración" is there as it
// was on coming back, and once finished its cash reaches the shop's desk, under
// "Ordenes" and in the figures the desk closes with.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

const core = '/zelv-core/api/v1';
const milkCode = '7790000000';
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);
/** "1.234,50" → 123450. */
const centsOf = (amount) => Number(amount.replace(/\./g, '').replace(',', '.')) * 100;
/** 123450 → "$ 1.234,50", as the desk shows it. */
const money = (cents) => `$ ${new Intl.NumberFormat('es-AR', { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(cents / 100)}`;

describe("a shop's day in the window", () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const scrollOf = () => screen.driver.executeScript('return document.querySelector("main").scrollTop');

  it('opens the home at its top from the menu after "/configuracion" scrolled to its end', async () => {
    const { open, find, click, driver } = screen;
    await open('/configuracion');
    await find(byText('h1', 'Configuración'));
    await driver.executeScript('const main = document.querySelector("main"); main.scrollTop = main.scrollHeight;');
    await waitFor(async () => (await scrollOf()) > 100, windowWaitMs, 'the configuration scrolled down');
    await click(By.css('a[href="/"][aria-label="Home"]'));
    await find(byTestId('greeting'));
    assert.equal(await scrollOf(), 0);
    const inView = await driver.executeScript(`
      const main = document.querySelector('main').getBoundingClientRect();
      const action = [...document.querySelectorAll('main a')].find((link) => link.textContent.includes('Nueva venta mostrador'));
      const box = action?.getBoundingClientRect();
      return Boolean(box) && box.top >= main.top && box.bottom <= main.bottom;`);
    assert.ok(inView, '"Nueva venta mostrador" in view');
  });

  it('keeps a paid quick sale through a visit to "Configuración", and its cash reaches the desk', async () => {
    const { go, find, click, type, driver, office } = screen;
    await go('/ventas/crear-rapida/wh-centro');
    await click(byText('button', 'Nueva venta'));
    await type(By.css('input[aria-label="Código de barras"]'), milkCode);
    await find(By.css('[data-testid="counter-line"]'));
    await click(byText('button', 'Ir a pagar'));
    await click(By.css('[data-testid="payment-method"] button[aria-label="Efectivo"]'));
    const seeTicket = await find(byText('button', 'Ver ticket'));
    await waitFor(async () => seeTicket.isEnabled(), windowWaitMs, '"Ver ticket" once the sale is paid');

    await go('/configuracion');
    await find(byText('h1', 'Configuración'));
    await go('/ventas/crear-rapida/wh-centro');
    // The sale as it was left: its tab, its payment section, paid.
    await find(By.xpath('//*[@role="tab"][normalize-space(.)="Orden 1"]'));
    const again = await find(byText('button', 'Ver ticket'));
    await waitFor(async () => again.isEnabled(), windowWaitMs, 'the sale still paid');
    assert.equal((await driver.findElements(text('No hay ninguna venta abierta'))).length, 0);
    await again.click();
    await click(byText('button', 'Finalizar orden'));
    await find(text('La orden se creó correctamente.'));
    const [order] = await loggedRequests(office.url, { method: 'POST', path: `${core}/order/orders/v2` });
    assert.equal(order.status, 201);
    const sale = centsOf(order.body.total);
    assert.ok(sale > 0);

    // The seeded shift had 3.500,00 of cash orders, 7.950,00 in and 950,00 out over 10.000,00.
    await go('/caja/local/wh-centro');
    const retail = await find(byTestId('desk-group-retail'));
    await waitFor(async () => (await retail.getText()).includes(money(350000 + sale)), windowWaitMs, `"Ordenes" with the sale's ${money(sale)} in cash`);
    await click(byText('button', 'Cerrar caja'));
    await click(inDialog('button', 'Cerrar caja'));
    await find(toastWith('La caja se cerró con éxito.'));
    await go('/caja/cajas-cerradas');
    const closed = await find(byTestId('closed-desk-cd-centro-1'));
    // Opening, closing, in and out.
    const figures = [money(1000000), money(1700000 + sale), money(795000 + sale), money(95000)];
    const row = await closed.getText();
    for (const figure of figures) assert.ok(row.includes(figure), `${figure} in ${row}`);
    await screen.screenshot('shop-day-closed-desk');
  });
});
