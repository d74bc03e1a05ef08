// The price screens in the real window against the fake back office: one
// variant's prices edited in the sheet and confirmed later, a refused margin
// and a failed send, a template put and taken back, a mass change of a page,
// a price CSV, the viewer for a demo client, and a template created, found,
// opened and deleted.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn, pointPageAt, resetBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const shots = path.join(repoRoot, 'build/screenshots');
const core = '/zelv-core/api/v1/pricing';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);
const milkEntry = '[data-testid="price-entry-prc-prd-leche-v1"]';

describe('prices in the window', () => {
  let office;
  let quor;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = 10000) => {
    await find(locator, timeoutMs);
    await clickWhenReady(driver(), locator, timeoutMs);
  };
  const replaceText = async (locator, words) => {
    const input = await find(locator);
    await input.sendKeys(Key.chord(Key.CONTROL, 'a'), Key.BACK_SPACE);
    await input.sendKeys(words);
  };
  const jobs = (mode) => fetch(`${office.url}/__test/price-jobs`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ mode }) });
  const release = () => fetch(`${office.url}/__test/price-jobs/release`, { method: 'POST' });
  const shot = async (name) => {
    mkdirSync(shots, { recursive: true });
    await screenshotWindow(driver(), path.join(shots, `${name}.png`));
  };

  /** A product screen showing the milk: the search finds it past the first page. */
  const findMilk = async (route) => {
    await pointPageAt(driver(), office.url, route);
    await replaceText(By.css('input[placeholder="Buscar un producto..."]'), 'Leche entera');
  };
  /** Two clicks in one go, before the page can repaint the button held. */
  const doubleClick = async (locator) => driver().executeScript('arguments[0].click(); arguments[0].click();', await find(locator));

  /** "/precios" with the milk's sheet open. */
  const openMilkSheet = async () => {
    await findMilk('/precios');
    await click(By.xpath('//button[.//span[normalize-space(.)="Leche entera 1 L"]]'));
    await click(By.xpath('//section[@data-testid="variant-card"]//button[normalize-space(.)="Editar precios y costos"]'));
    await find(By.css(milkEntry));
  };
  const retailMargin = `${milkEntry} input[placeholder="Ingrese el porcentaje de ganancia..."]`;

  before(async () => {
    ({ office, quor } = await openSignedIn());
  });
  beforeEach(async () => {
    await resetBackOffice(office.url);
    await jobs('completed');
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('shows the products\' pictures from the image store on "/precios" and the mass change', async () => {
    // The picture of a card loaded, read from the image store's root.
    const pictureOf = (title) =>
      driver().executeScript(
        `const heading = [...document.querySelectorAll('button')].find((entry) => entry.textContent.includes(arguments[0]));
         const img = heading && heading.querySelector('img');
         return img ? { src: img.src, width: img.complete ? img.naturalWidth : 0 } : null;`,
        title,
      );
    for (const route of ['/precios', '/precios/aumento-masivo']) {
      await pointPageAt(driver(), office.url, route);
      await replaceText(By.css('input[placeholder="Buscar un producto..."]'), 'Café');
      await find(By.xpath('//button[.//span[normalize-space(.)="Café molido"]]'));
      const picture = await waitFor(async () => {
        const seen = await pictureOf('Café molido');
        return seen && seen.width > 0 ? seen : null;
      }, 10000, `the coffee's picture on ${route}`);
      assert.equal(picture.src, `${office.url}/images/biz-almacen/product/cafe.png`);
      if (route === '/precios') await shot('prices-list');
    }
  });

  it('edits the milk from Distrinorte: one PUT despite a double click, pending until the event', async () => {
    await jobs('hold');
    await openMilkSheet();
    await replaceText(By.css(`${milkEntry} input[placeholder="Ingrese el nuevo costo..."]`), '1.500,00');
    await replaceText(By.css(retailMargin), '30');
    await find(text('Resumen'));
    await shot('prices-edit-sheet');
    await doubleClick(button('Editar precios'));
    await find(toastWith('Actualización en curso'));
    await find(text('Procesando…'));
    const calls = await loggedRequests(office.url, { method: 'PUT', path: `${core}/modify-prices` });
    assert.equal(calls.length, 1);
    const milk = calls[0].body.prices.find((row) => row.id === 'prc-prd-leche-v1');
    assert.deepEqual([milk.baseCost, milk.profitMargin, milk.updatedBy], ['1.500,00', 30, 'usr-owner']);
    await release();
    await waitFor(async () => (await driver().findElements(text('Procesando…'))).length === 0, 15000, 'the pending dot to go');
    const retail = await find(By.css('[data-price-id="prc-prd-leche-v1"] [data-testid="retail-price"]'));
    await waitFor(async () => (await retail.getText()) === '$ 2.123,55', 10000, 'the new retail price');
  });

  it('sends nothing with a margin of −5 %, and keeps the sheet when the send fails', async () => {
    await openMilkSheet();
    await replaceText(By.css(retailMargin), '-5');
    await click(button('Editar precios'));
    await find(text('no pueden ser menores a 0'));
    assert.equal((await loggedRequests(office.url, { method: 'PUT', path: `${core}/modify-prices` })).length, 0);
    await replaceText(By.css(retailMargin), '35');
    await failNext(office.url, { method: 'PUT', path: `${core}/modify-prices`, answer: { status: 500, body: { message: 'falla' } } });
    await click(button('Editar precios'));
    await find(toastWith('No se pudo enviar la actualización'));
    assert.equal(await (await find(By.css(retailMargin))).getAttribute('value'), '35');
  });

  it('a template chosen and then removed sends the stored scheme', async () => {
    await openMilkSheet();
    await click(By.xpath(`//*[@data-testid="price-entry-prc-prd-leche-v1"]//button[normalize-space(.)="Modificación avanzada"]`));
    const select = await find(By.xpath(`//*[@data-testid="price-entry-prc-prd-leche-v1"]//select`));
    await waitFor(async () => (await select.findElements(By.css('option'))).length > 1, 10000, 'the templates');
    await select.findElement(By.xpath('.//option[normalize-space(.)="Con IVA 21"]')).click();
    await click(By.xpath(`//*[@data-testid="price-entry-prc-prd-leche-v1"]//button[normalize-space(.)="Quitar plantilla"]`));
    await click(button('Editar precios'));
    await find(toastWith('Actualización en curso'));
    const [call] = await loggedRequests(office.url, { method: 'PUT', path: `${core}/modify-prices` });
    const milk = call.body.prices.find((row) => row.id === 'prc-prd-leche-v1');
    assert.deepEqual([milk.baseCost, milk.profitMargin, milk.appliedDiscounts.map((entry) => entry.percentage), milk.appliedTaxes.map((entry) => entry.percentage)], ['500,00', 40, [10], [21]]);
  });

  it('adds 10 % to the base cost of a page in one POST, and takes a .csv but not a .txt', async () => {
    await findMilk('/precios/aumento-masivo');
    await find(By.xpath('//button[.//span[normalize-space(.)="Leche entera 1 L"]]'));
    await click(button('Seleccionar página 1'));
    const badge = await (await find(By.css('[data-testid="selection-count"]'))).getText();
    await click(button('Modificar seleccionados'));
    await click(By.xpath('//button[.//span[normalize-space(.)="Modificar costo base"]]'));
    await replaceText(By.id('mass-new-value'), '10');
    await click(button('Ir a vista previa'));
    await find(text('Estás aumentando en 10% el Costo Base de todos estos productos'));
    await find(By.css('[data-testid="price-card"]'));
    await shot('prices-mass-preview');
    await doubleClick(button('Finalizar edición'));
    await find(text('Los precios se han modificado correctamente.'));
    const calls = await loggedRequests(office.url, { method: 'POST', path: `${core}/price-bulk` });
    assert.equal(calls.length, 1);
    assert.match(badge, new RegExp(`^${calls[0].body.prices.length} productos seleccionados`), 'the badge counts the rows sent');
    assert.deepEqual([calls[0].body.type, calls[0].body.subType], ['baseCost', 'add']);
    assert.ok(calls[0].body.prices.some((row) => row.id === 'prc-prd-leche-v1' && row.baseCost === '550,00'));

    await click(button('Volver a precios'));
    await waitFor(async () => new URL(await driver().getCurrentUrl()).pathname === '/precios', 10000, 'back on the prices');
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(new URL(await driver().getCurrentUrl()).pathname, '/precios', 'stays on the prices');
    await pointPageAt(driver(), office.url, '/precios/aumento-masivo');
    await find(button('Seleccionar página 1'));
    assert.equal((await driver().findElements(By.css('[data-testid="selection-count"]'))).length, 0, 'the selection is emptied');
    await click(button('Subir CSV'));
    const choose = (name, type) =>
      driver().executeScript(
        `const input = document.querySelector('[data-testid="csv-file-input"]');
         const files = new DataTransfer();
         files.items.add(new File(['id;baseCost\\n'], arguments[0], { type: arguments[1] }));
         input.files = files.files;
         input.dispatchEvent(new Event('change', { bubbles: true }));`,
        name,
        type,
      );
    await find(By.css('[data-testid="csv-file-input"]'));
    await choose('notas.txt', 'text/plain');
    await find(toastWith('Por favor, selecciona un archivo CSV.'));
    await choose('precios.csv', 'text/csv');
    await find(text('Archivo seleccionado: precios.csv'));
    await click(button('Subir'));
    await find(toastWith('Procesando CSV de precios'));
    await find(text('El inventario ha sido modificado correctamente.'));
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: `${core}/upload-csv` })).length, 1);
  });

  it('shows what Ana pays in "Vecinos del barrio" and with "Lácteos para Jorge"', async () => {
    await findMilk('/precios/listas-de-precios');
    await click(By.css('button[aria-label="Seleccionar cliente"]'));
    await click(By.xpath('//li[@role="option"]//button[contains(normalize-space(.), "Ana Pérez")]'));
    await click(By.css('button[aria-label="Seleccionar lista"]'));
    await click(By.xpath('//li[@role="option"]//button[contains(normalize-space(.), "Vecinos del barrio")]'));
    const milkPrice = By.xpath('//tr[@data-testid="viewer-row"][.//td[normalize-space(.)="Leche entera 1 L"]]//*[@data-testid="viewer-price"]');
    await waitFor(async () => (await (await find(milkPrice)).getText()) === '$ 686,07', 10000, 'the list price');
    await click(By.id('viewer-plans'));
    await waitFor(async () => (await (await find(milkPrice)).getText()) === '$ 647,96', 10000, 'the plan price');
    await shot('prices-viewer');
  });

  it('creates a template, finds it, opens it and deletes it', async () => {
    await pointPageAt(driver(), office.url, '/precios/plantillas/crear');
    await (await find(By.id('template-name'))).sendKeys('Almacén 30');
    await replaceText(By.id('template-base-cost'), '1.000,00');
    await (await find(By.id('template-margin'))).sendKeys('30');
    await (await find(By.id('template-wholesale-margin'))).sendKeys('10');
    await click(By.xpath('//button[@type="submit"][normalize-space(.)="Crear plantilla"]'));
    await find(text('La plantilla se creó correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'POST', path: `${core}/price-template` });
    assert.deepEqual([call.body.name, call.body.baseCost, call.body.profitMargin, call.body.wholesalerProfitMargin], ['Almacén 30', '1.000,00', 30, 10]);
    await click(button('Volver a plantillas'));
    await replaceText(By.css('input[placeholder="Buscar una plantilla..."]'), 'almacen');
    await waitFor(async () => (await driver().findElements(By.css('[data-testid="price-template"]'))).length === 1, 10000, 'one template found');
    await click(By.xpath('//button[.//span[normalize-space(.)="Almacén 30"]]'));
    await waitFor(async () => (await (await find(By.css('[data-testid="template-retail"]'))).getText()) === '$ 1.300,00', 10000, 'the retail price');
    await replaceText(By.css('input[placeholder="Buscar una plantilla..."]'), 'bonif');
    await click(By.xpath('//button[.//span[normalize-space(.)="Distribuidora con bonificación"]]'));
    await find(text('Aplicado sobre: Costo base'));
    await shot('prices-template');
    await replaceText(By.css('input[placeholder="Buscar una plantilla..."]'), 'almacen');
    await click(button('Eliminar template'));
    await click(By.xpath('//*[@role="alertdialog"]//button[normalize-space(.)="Eliminar template"]'));
    await find(toastWith('Template eliminado'));
    const deletes = await loggedRequests(office.url, { method: 'DELETE', path: `${core}/price-template/**` });
    assert.equal(deletes.length, 1);
  });
});
