// What a shop meets at 760 px: an order opened from "/ventas" with its actions
// inside the window and every column titled, its lines with no value covered,
// amounts that keep "$" and their figures on one line ("/clientes/deuda-inicial",
// "/caja/cajas-cerradas"), week blocks whose hours are not cut and whose
// service names keep their words whole ("/reservas"), the commission advances'
// filters level with both dates refused. Pictures go to build/ for a look.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { byText, openAsOwner, typeDay } from './support/screens.mjs';

// Every "$ 1.234,56" text on screen that its box wraps onto more than one line.
const brokenAmounts = (driver) =>
  driver.executeScript(`
    const broken = [];
    const walker = document.createTreeWalker(document.querySelector('main') ?? document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!/^-?\\$\\s?-?[\\d.]+,\\d{2}$/.test(node.textContent.trim())) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const tops = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
      if (tops.size > 1) broken.push(node.textContent.trim());
    }
    return broken;`);

// The boxes of the elements `selector` finds that reach past the window's right edge.
const pastTheEdge = (driver, selector) =>
  driver.executeScript(
    'return [...document.querySelectorAll(arguments[0])].filter((element) => element.getBoundingClientRect().right > window.innerWidth + 1).map((element) => element.textContent.trim())',
    selector,
  );

// The texts of `selector`'s elements whose centre another element covers.
const covered = (driver, selector) =>
  driver.executeScript(
    `return [...document.querySelectorAll(arguments[0])].filter((element) => {
      const box = element.getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return !element.contains(top);
    }).map((element) => element.textContent.trim())`,
    selector,
  );

// The words of `selector`'s texts that the layout breaks over two lines.
const brokenWords = (driver, selector) =>
  driver.executeScript(
    `const broken = [];
    for (const element of document.querySelectorAll(arguments[0])) {
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const word of node.textContent.matchAll(/\\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          const tops = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
          if (tops.size > 1) broken.push(word[0]);
        }
      }
    }
    return broken;`,
    selector,
  );

describe('screens at 760 px', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
    await screen.driver.manage().window().setRect({ width: 760, height: 800 });
  });
  after(() => screen?.close());

  it('opens an order from "/ventas" with its columns titled and its actions inside the window', async () => {
    const { open, find, click, driver } = screen;
    await open('/ventas');
    // An order not cancelled, so "Cancelar orden" is offered.
    const live = '(//li[@data-testid="order-row"][not(.//*[normalize-space(.)="Cancelada"])])[1]';
    await find(By.xpath(live), 20000);
    // Each cell carries its column's title on a narrow list.
    for (const title of ['Canal', 'Estado de la orden']) {
      const label = await find(By.xpath(`(//li[@data-testid="order-row"])[1]//span[normalize-space(.)=${JSON.stringify(title)}]`));
      assert.ok(await label.isDisplayed(), `"${title}" in sight`);
    }
    await click(By.xpath(`${live}/div[@role="button"]`));
    await find(By.css('[data-testid="order-detail"]'), 20000);
    const actions = await find(byText('button', 'Más opciones'), 20000);
    await find(byText('button', 'Cancelar orden'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', actions);
    assert.deepEqual(await pastTheEdge(driver, '[data-testid="order-detail"] button'), [], 'no action of the order past the window');
    const sideways = await driver.executeScript('return [...document.querySelectorAll("main *")].some((element) => element.scrollWidth > element.clientWidth + 1 && ["auto", "scroll"].includes(getComputedStyle(element).overflowX) && element.closest("[data-testid=order-detail]") === null && element.contains(document.querySelector("[data-testid=order-detail]")))');
    assert.equal(sideways, false, 'the opened order sits in no sideways scroll');
    await screen.screenshot('narrow-order-detail');
    await driver.executeScript('document.querySelector("[data-testid=order-lines]").scrollIntoView({ block: "center" })');
    // Each line's values beside their titles, none under the line's actions.
    await find(By.xpath('//*[@data-testid="order-lines"]//*[@data-testid="order-line"]//dt[normalize-space(.)="Cant."]'));
    assert.deepEqual(await covered(driver, '[data-testid="order-lines"] dt, [data-testid="order-lines"] dd'), [], 'no title or value of a line covered');
    await screen.screenshot('narrow-order-lines');
  });

  it('keeps amounts whole on the client initial debts and the closed desks', async () => {
    const { open, find, driver } = screen;
    for (const [route, ready, shot] of [
      ['/clientes/deuda-inicial', By.xpath('//main//ul/li'), 'narrow-client-initial-debts'],
      ['/caja/cajas-cerradas', By.css('[data-testid="closed-desks"] tbody tr'), 'narrow-closed-desks'],
    ]) {
      await open(route);
      await find(ready, 20000);
      await waitFor(async () => (await driver.executeScript('return document.querySelectorAll("main [role=status]").length')) === 0, 20000, `${route} loaded`);
      assert.deepEqual(await brokenAmounts(driver), [], `no amount broken on ${route}`);
      await screen.screenshot(shot);
    }
  });

  it('shows the week\'s bookings with their hours whole', async () => {
    const { open, find, driver } = screen;
    await open('/reservas');
    await find(By.css('.rbc-event-label'), 20000);
    const cut = await driver.executeScript(
      'return [...document.querySelectorAll(".rbc-event-label")].filter((label) => label.scrollWidth > label.clientWidth + 1 || getComputedStyle(label).textOverflow === "ellipsis" && getComputedStyle(label).whiteSpace === "nowrap").map((label) => label.textContent)',
    );
    assert.deepEqual(cut, [], 'no booking hour cut');
    assert.deepEqual(await brokenWords(driver, '.rbc-day-slot .rbc-event-content'), [], 'no service name broken mid-word');
    await screen.screenshot('narrow-reservations-week');
  });

  it('keeps the commission advances\' filters level while both dates show their errors', async () => {
    const { open, find, driver } = screen;
    await open('/caja/adelanto-de-comisiones');
    await find(By.id('commission-employee'), windowWaitMs);
    // "Desde" after "hasta": each field refuses its day.
    await typeDay(driver, By.css('input[aria-label="Fecha desde..."]'), '20/12/2026');
    await typeDay(driver, By.css('input[aria-label="Fecha hasta..."]'), '10/12/2026');
    await find(byText('*', 'La fecha no puede ser posterior al 10/12/2026'));
    await find(byText('*', 'La fecha no puede ser anterior al 20/12/2026'));
    const tops = await driver.executeScript(
      `return ['#commission-employee', 'input[aria-label="Fecha desde..."]', 'input[aria-label="Fecha hasta..."]']
        .map((selector) => document.querySelector(selector))
        .concat([...document.querySelectorAll('main button')].filter((button) => button.textContent.trim() === 'Filtrar'))
        .map((element) => Math.round(element.getBoundingClientRect().top))`,
    );
    // The row may wrap at 760 px; the fields and the button of one line stand level.
    const level = tops.every((top) => tops.every((other) => Math.abs(other - top) <= 2 || Math.abs(other - top) > 30));
    assert.ok(level, `fields level on their lines: ${tops}`);
    await screen.screenshot('narrow-commission-advances');
  });
});
