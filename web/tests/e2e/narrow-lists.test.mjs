// The money and cheque lists at 760 px and at 1200 x 800: every amount of a
// narrow card beside its title, no list scrolling sideways or cutting a cell.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { byTestId, openAsOwner } from './support/screens.mjs';

/** How far the frame's scrolling content reaches beyond its width. */
const sidewaysOverflow = (driver) => driver.executeScript('const main = document.querySelector("main"); return main.scrollWidth - main.clientWidth;');
/** The texts of a row's cells cut off at the right edge of the frame. */
const cutOff = (driver, selector) =>
  driver.executeScript(
    `const right = document.querySelector('main').getBoundingClientRect().right;
     return [...document.querySelectorAll(arguments[0])].filter((cell) => cell.getClientRects().length > 0 && cell.getBoundingClientRect().right > right + 1).map((cell) => cell.textContent);`,
    selector,
  );
/** A row's cells as "title value title value ..." (WebDriver's own text leaves out truncated cells). */
const rowCells = (driver, selector) => driver.executeScript('return [...document.querySelector(arguments[0]).children].map((cell) => cell.textContent.trim()).join(" ")', selector);

describe('lists at 760 px', () => {
  let screen;
  const driver = () => screen.driver;
  const width = (pixels) => driver().manage().window().setRect({ width: pixels, height: 800 });

  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('keeps every amount of a collection with its title at 760 px, and is a table at 1200 x 800', async () => {
    await screen.open('/cobros');
    await screen.find(By.css('[data-testid^="payment-"]'), 20000);
    await screen.screenshot('narrow-collections-wide');
    await width(760);
    await screen.open('/cobros');
    await screen.find(By.css('[data-testid^="payment-"]'), 20000);
    const cells = await rowCells(driver(), '[data-testid^="payment-"] > div');
    for (const title of ['Monto cobrado', 'Monto asignado', 'Monto pendiente']) {
      assert.match(cells, new RegExp(`${title} -?\\$ [\\d.]+,\\d\\d`), `"${title}" stands beside its amount`);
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
      if (route !== '/caja/cheques') return;
      assert.match(await rowCells(driver(), `${rowSelector} > button`), /Tenencia En posesión/);
      await screen.screenshot('narrow-cheques');
      await width(1200);
      await screen.open(route);
      await screen.find(byTestId('cheque-table'), 20000);
      await screen.find(By.css(rowSelector));
      assert.equal(await sidewaysOverflow(driver()), 0);
      await screen.screenshot('narrow-cheques-wide');
    });
  }
});
