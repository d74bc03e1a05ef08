// The cost scheme editor in the real window, mounted on the page's test
// harness over a price of 1.000,00: a user builds the shop's usual scheme
// with the editor's buttons and dialogs and reads the final cost and the
// retail price. A screenshot goes to build/ for a look.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const HARNESS = 'app://localhost/__e2e/cost-scheme';
const literal = (text) => JSON.stringify(text);
const buttonIn = (section, text) => By.xpath(`//section[@aria-label=${literal(section)}]//button[normalize-space(.)=${literal(text)}]`);
const inDialog = (css) => By.css(`[role="dialog"] ${css}`);

describe('the cost scheme editor in the window', () => {
  let quor;
  const driver = () => quor.driver;
  const figure = (key) => driver().findElement(By.css(`[data-testid="${key}"]`)).getText();

  async function screenshot(name) {
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build', `cost-scheme-${name}.png`));
  }

  /** Fills the open dialog's fields by their placeholders and presses "Agregar"; `shot` names a screenshot of it filled. */
  async function fillDialog(fields, shot) {
    await driver().wait(until.elementLocated(By.css('[role="dialog"]')), 5000);
    for (const [placeholder, text] of Object.entries(fields)) {
      await driver().findElement(inDialog(`input[placeholder=${literal(placeholder)}]`)).sendKeys(text);
    }
    if (shot) await screenshot(shot);
    await driver().findElement(By.xpath('//*[@role="dialog"]//button[normalize-space(.)="Agregar"]')).click();
    await waitFor(async () => (await driver().findElements(By.css('[role="dialog"]'))).length === 0, 5000, 'the dialog to close');
  }

  async function replaceText(input, text) {
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'));
    await input.sendKeys(Key.BACK_SPACE);
    await input.sendKeys(text);
  }

  const discount = (name, percentage) => ({ 'Ingrese el nombre del descuento...': name, 'Ingrese el porcentaje del descuento...': percentage });

  before(async () => {
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().get(HARNESS);
    await driver().wait(until.elementLocated(By.css('section[aria-label="Descuentos sin impuestos"]')), 15000);
  });
  after(async () => {
    await closeQuor(quor);
  });

  it('builds discount, tax, discount after taxes and an extra, and reads 944,55 and 1.133,46', async () => {
    await clickWhenReady(driver(), buttonIn('Descuentos sin impuestos', 'Agregar descuento sobre el costo base'));
    await fillDialog(discount('Proveedor', '10'));
    await clickWhenReady(driver(), buttonIn('Descuentos sin impuestos', 'Agregar impuesto sobre el subtotal 1'));
    await fillDialog({ 'Ingrese el nombre del impuesto...': 'IVA', 'Ingrese el porcentaje del impuesto...': '21' });
    await clickWhenReady(driver(), buttonIn('Impuestos', 'Agregar descuento sobre el subtotal'));
    await fillDialog(discount('Pronto pago', '5'));

    await clickWhenReady(driver(), By.xpath('//button[normalize-space(.)="Agregar descuento extra"]'));
    await driver().wait(until.elementLocated(By.css('[role="dialog"] select')), 5000);
    await driver().findElement(By.xpath('//*[@role="dialog"]//option[normalize-space(.)="Subtotal 1 ($ 900,00)"]')).click();
    await fillDialog({ 'Ingrese el nombre del descuento extra...': 'Bonificación', 'Ingrese el porcentaje del descuento extra...': '10' }, 'extra-dialog');

    const extraGroup = await driver().findElement(By.css('[role="group"][aria-label="Grupo 4 de descuentos extra"]'));
    assert.match(await extraGroup.getText(), /El Costo Base de este grupo, depende del Subtotal 1/);
    assert.equal(await figure('costWithDiscountsWithTaxes'), '$ 1.034,55');
    assert.equal(await figure('extraDiscountsValue'), '$ 90,00');
    assert.equal(await figure('finalCost'), '$ 944,55');

    const margin = await driver().findElement(By.css('input[placeholder="Ingrese el porcentaje de ganancia..."]'));
    await replaceText(margin, '20');
    await waitFor(async () => (await figure('basePrice')) === '$ 1.133,46', 5000, 'the retail price of a 20 % margin');
    const retailPrice = await driver().findElement(By.css('input[aria-label="Precio final minorista"]'));
    assert.equal(await retailPrice.getAttribute('value'), '1.133,46');

    await screenshot('editor');
  });

  it('works the wholesale margin out of a typed final price', async () => {
    await clickWhenReady(driver(), By.xpath('(//label[normalize-space(.)="Elegir precio final (calcular porcentaje automáticamente)"])[2]/button'));
    const price = await driver().findElement(By.css('input[aria-label="Precio final mayorista"]'));
    await driver().wait(until.elementIsEnabled(price), 5000);
    await replaceText(price, '1039,01');
    const margin = await driver().findElement(By.css('input[placeholder="Ingrese el porcentaje de ganancia mayorista..."]'));
    // (1.039,01 - 944,55) / 944,55 × 100 = 10,0005 %, shown to two decimals.
    await waitFor(async () => (await margin.getAttribute('value')) === '10', 5000, 'the wholesale margin');
    assert.equal(await figure('wholesalerFinalPrice'), '$ 1.039,01');
    await driver().executeScript('window.scrollTo(0, document.body.scrollHeight)');
    await screenshot('margins');
  });
});
