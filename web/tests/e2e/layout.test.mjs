// The signed-in layout in the real window at 1200 x 800: header texts, the
// command palette and the quick cash-desk panel against the fake back
// office. Screenshots go to build/ for a look.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const shotsDir = path.join(repoRoot, 'build');
const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
const byLabel = (label) => By.css(`[aria-label=${JSON.stringify(label)}]`);

describe('the layout in the window', () => {
  let quor;
  let office;
  const driver = () => quor.driver;

  async function screenshot(name) {
    mkdirSync(shotsDir, { recursive: true });
    await screenshotWindow(driver(), path.join(shotsDir, `layout-${name}.png`));
  }
  // WebKitWebDriver answers "" for the text of truncating elements; the DOM does not.
  const textOf = (element) => driver().executeScript('return arguments[0].innerText', element);
  const click = (locator) => clickWhenReady(driver(), locator);
  async function pressEscape() {
    await driver().actions().sendKeys(Key.ESCAPE).perform();
  }

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/__e2e/layout' }));
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('shows the business, the menu and the footer', async () => {
    const name = await driver().wait(until.elementLocated(By.css('[data-testid="business-name"]')), 15000);
    assert.equal(await textOf(name), 'Almacén Don Pepe');
    await driver().findElement(byText('p', 'Panel de Control'));
    await driver().wait(until.elementLocated(byText('span', 'Hola, Laura')), 5000);
    const footer = await driver().findElement(By.css('footer'));
    await waitFor(async () => /^© \d{4} Quor · v\d+\.\d+\.\d+/.test(await textOf(footer)), 5000, 'the version in the footer');
    // The owner may read the cash desks: the panel's button is there.
    await driver().findElement(byLabel('Cajas'));
    await screenshot('collapsed');
    // Expanded, the sidebar shows the logo. Its entries appear as their screens are built.
    await driver().findElement(byLabel('Mostrar u ocultar el menú')).click();
    await driver().wait(until.elementLocated(By.css('aside[data-state="expanded"]')), 5000);
    await screenshot('expanded');
  });

  it('finds "caja" in the command palette and goes there with the keys', async () => {
    await driver().findElement(byLabel('Buscar')).click();
    const box = await driver().wait(until.elementLocated(By.css('input[placeholder="¿Qué deseas hacer?"]')), 5000);
    await box.sendKeys('caja');
    const options = () => driver().executeScript('return [...document.querySelectorAll(\'[role="option"]\')].map((option) => option.innerText)');
    const found = await waitFor(async () => {
      const texts = await options();
      return texts.length === 3 && texts;
    }, 5000, 'three results');
    assert.deepEqual(found.map((text) => text.split('\n')[0]), ['Ordenes de venta', 'Caja', 'Cajas cerradas']);
    await screenshot('palette');
    await box.sendKeys(Key.ARROW_DOWN, Key.ARROW_DOWN, Key.ENTER);
    await waitFor(async () => (await driver().executeScript('return location.pathname')) === '/caja', 5000, 'the route /caja');
    assert.deepEqual(await driver().findElements(By.css('[role="dialog"]')), []);
  });

  // The text of each open tooltip and the box of the menu items on screen.
  const overlays = () =>
    driver().executeScript(`
      const box = (element) => { const r = element.getBoundingClientRect(); return { left: r.left, right: r.right, top: r.top, bottom: r.bottom }; };
      return {
        tooltips: [...document.querySelectorAll('[role="tooltip"]')].map((hidden) => ({ text: hidden.textContent, box: box(hidden.parentElement) })),
        items: [...document.querySelectorAll('[role="menuitem"]')].map(box),
      };`);
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

  it('keeps tooltips off the menu they belong to and off an opened panel', async () => {
    await pointPageAt(driver(), office.url, '/__e2e/layout');
    const cajas = await driver().wait(until.elementLocated(byLabel('Cajas')), 15000);
    await driver().actions().move({ origin: cajas }).perform();
    await waitFor(async () => (await overlays()).tooltips.some((tip) => tip.text === 'Cajas'), 5000, 'the tooltip on hover');
    await cajas.click();
    await driver().wait(until.elementLocated(By.xpath('//*[@role="menuitem"][normalize-space(.)="Abrir/cerrar cajas"]')), 5000);
    await screenshot('cash-desk-menu');
    const withMenu = await overlays();
    assert.equal(withMenu.items.length, 1);
    assert.ok(withMenu.tooltips.every((tip) => !overlap(tip.box, withMenu.items[0])), 'no tooltip over "Abrir/cerrar cajas"');
    await pressEscape();

    const opener = await driver().findElement(byLabel('Abrir asistente'));
    assert.equal(await driver().executeScript('return arguments[0].hasAttribute("title")', opener), false, 'no system tooltip, which outlives the click');
    await driver().actions().move({ origin: opener }).perform();
    await waitFor(async () => (await overlays()).tooltips.some((tip) => tip.text === 'Abrir asistente'), 5000, 'the tooltip on hover');
    await opener.click();
    await driver().wait(until.elementLocated(By.css('[data-testid="assistant-panel"]')), 5000);
    // Longer than the tooltips' delay: a tooltip that comes back would be up by now.
    await new Promise((resolve) => setTimeout(resolve, 800));
    await screenshot('assistant-open');
    assert.deepEqual((await overlays()).tooltips, [], 'no tooltip once the panel is open');
    await driver().findElement(byLabel('Cerrar asistente')).click();
  });

  it('opens a shop\'s cash desk from the quick panel', async () => {
    await pointPageAt(driver(), office.url, '/__e2e/layout');
    await driver().wait(until.elementLocated(By.css('[data-testid="business-name"]')), 15000);
    await click(byLabel('Cajas'));
    await driver().wait(until.elementLocated(By.xpath('//*[@role="menuitem"][normalize-space(.)="Abrir/cerrar cajas"]')), 5000).click();
    await driver().wait(until.elementLocated(byText('h2', 'Abrir o cerrar caja')), 5000);
    const cards = await waitFor(async () => {
      const found = await driver().executeScript('return [...document.querySelectorAll(\'[data-testid="cash-desk-card"]\')].map((card) => card.innerText)');
      return found.length === 3 && found.every((text) => /Abierta|Cerrada/.test(text)) && found;
    }, 10000, 'one card per shop');
    const centro = cards.find((text) => text.includes('Local Centro'));
    assert.match(centro, /Abierta/);
    assert.match(centro, /Laura Giménez/);
    await screenshot('cash-desk-panel');

    // The card re-renders as it validates, so each control is looked up afresh.
    const inPalermo = (xpath) => By.xpath(`//*[@data-testid="cash-desk-card"][.//span[normalize-space(.)="Local Palermo"]]${xpath}`);
    await click(inPalermo('//button[normalize-space(.)="Abrir caja"]'));
    await driver().wait(until.elementLocated(inPalermo('//p[normalize-space(.)="Debe ingresar un monto"]')), 5000);
    await driver().findElement(inPalermo('//input[@name="openedAmount"]')).sendKeys('1234,5');
    await click(inPalermo('//button[normalize-space(.)="Abrir caja"]'));
    await driver().wait(until.elementLocated(toastWith('La caja se abrió con éxito.')), 10000);
    const opened = office.backOffice.data.tables.treasury_treasury_cash_desk.find((row) => row.warehouseId === 'wh-palermo' && row.status === 'open');
    assert.equal(opened?.openAmount, '1234.50');
    await waitFor(async () => (await driver().findElements(byText('h2', 'Abrir o cerrar caja'))).length === 0, 5000, 'the panel to close');
    await pressEscape();
  });

  it('shows the bell and a menu sheet on a narrow window', async () => {
    await driver().manage().window().setRect({ width: 700, height: 800 });
    await driver().wait(until.elementLocated(byLabel('Menú')), 5000);
    assert.deepEqual(await driver().findElements(byLabel('Cajas')), [], 'the wide controls go');
    await click(byLabel('Menú'));
    const sheet = await driver().wait(until.elementLocated(By.css('[role="dialog"]')), 5000);
    await sheet.findElement(byText('button', 'Salir'));
    await sheet.findElement(byLabel('Recargar página'));
    await screenshot('narrow');
    await pressEscape();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().wait(until.elementLocated(byLabel('Cajas')), 5000);
  });

  it('switches to the dark theme', async () => {
    await click(byLabel('Modo oscuro'));
    await driver().wait(until.elementLocated(byLabel('Modo claro')), 5000);
    assert.equal(await driver().executeScript('return document.documentElement.classList.contains("dark")'), true);
    await screenshot('dark');
  });
});
