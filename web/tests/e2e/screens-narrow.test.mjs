// Figures as an Argentine shop reads them, and the money and cheque lists at
// 1200 x 800 and at 760 px: weights with a decimal comma, a money field that
// groups what is typed, every amount of a narrow card beside its title, and
// no list scrolling sideways.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { waitFor } from './support/page.mjs';
import { byTestId, openAsOwner } from './support/screens.mjs';

const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);
const bodyText = (driver) => driver.executeScript('return document.body.innerText');
/** How far the frame's scrolling content reaches beyond its width. */
const sidewaysOverflow = (driver) => driver.executeScript('const main = document.querySelector("main"); return main.scrollWidth - main.clientWidth;');
/** Every element of the list under `selector` that is cut off at the right edge of the frame. */
const cutOff = (driver, selector) =>
  driver.executeScript(
    `const right = document.querySelector('main').getBoundingClientRect().right;
     return [...document.querySelectorAll(arguments[0])].filter((cell) => cell.getClientRects().length > 0 && cell.getBoundingClientRect().right > right + 1).map((cell) => cell.textContent);`,
    selector,
  );

describe('figures and narrow lists', () => {
  let screen;
  const driver = () => screen.driver;
  const width = (pixels) => driver().manage().window().setRect({ width: pixels, height: 800 });

  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('shows a loose product\'s stock as "4,5 kg"', async () => {
    await screen.open('/inventario/sueltos/wh-centro');
    await screen.find(withText('Stock total: 4,5 kg'), 20000);
    assert.doesNotMatch(await bodyText(driver()), /\d\.\d+ (kg|g|lts|ml)\b/, 'no quantity written with a decimal point');
  });

  it('groups a typed collection amount as the expense field does', async () => {
    await screen.open('/cobros/agregar');
    const field = await screen.find(By.id('payment-amount'), 20000);
    await field.sendKeys('8000');
    await waitFor(async () => (await field.getAttribute('value')) === '8.000', 5000, 'the amount shown as 8.000');
    await field.sendKeys(',5');
    await waitFor(async () => (await field.getAttribute('value')) === '8.000,5', 5000, 'the amount shown as 8.000,5');
  });

  it('keeps every amount of a collection with its title at 760 px, and lists as tables at 1200 x 800', async () => {
    await width(1200);
    await screen.open('/cobros');
    await screen.find(By.css('[data-testid^="payment-"]'), 20000);
    await screen.screenshot('narrow-collections-wide');
    await width(760);
    await screen.open('/cobros');
    const row = await screen.find(By.css('[data-testid^="payment-"]'), 20000);
    const cells = await row.getText();
    for (const title of ['Monto cobrado', 'Monto asignado', 'Monto pendiente']) {
      assert.match(cells, new RegExp(`${title}\\s+-?\\$ [\\d.]+,\\d\\d`), `"${title}" stands beside its amount`);
    }
    await screen.screenshot('narrow-collections');
  });

  for (const [route, rowSelector] of [
    ['/caja/cheques', '[data-testid^="cheque-chk-"]'],
    ['/caja/gastos', '[data-testid^="expense-"]'],
    ['/compras', '[data-testid^="purchase-"]'],
    ['/compras/pagos', '[data-testid^="payment-"]'],
  ]) {
    it(`fits "${route}" at 760 px without scrolling sideways`, async () => {
      await width(760);
      await screen.open(route);
      await screen.find(By.css(rowSelector), 20000);
      assert.equal(await sidewaysOverflow(driver()), 0, 'the frame scrolls sideways');
      assert.deepEqual(await cutOff(driver(), `${rowSelector} span`), [], 'cells cut off at the right');
      if (route === '/caja/cheques') {
        assert.match(await (await screen.find(By.css(rowSelector))).getText(), /Tenencia\s+\S/);
        await screen.screenshot('narrow-cheques');
        await width(1200);
        await screen.open(route);
        await screen.find(byTestId('cheque-table'), 20000);
        await screen.find(By.css(rowSelector));
        assert.equal(await sidewaysOverflow(driver()), 0);
        await screen.screenshot('narrow-cheques-wide');
      }
    });
  }

  it('shows "/precios" and "/reservas" at 1200 x 800 and at 760 px', async () => {
    for (const [pixels, suffix] of [[1200, '-wide'], [760, '']]) {
      await width(pixels);
      await screen.open('/precios');
      await screen.find(withText('Precios'), 20000);
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await screen.screenshot(`narrow-prices${suffix}`);
      await screen.open('/reservas');
      await screen.find(By.css('.rbc-event'), 20000);
      await screen.screenshot(`narrow-reservations${suffix}`);
    }
    await width(1200);
  });
});
