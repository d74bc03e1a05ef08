// The big supplier's published products in the window, as the owner of
// "Arcor Mayorista": publishing one of its own products with an extra margin,
// saving B2B prices, and the configuration's stage opening the same drawer.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, closeToasts, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { byTestId, byText, inDialog } from './support/screens.mjs';

const core = '/zelv-core/api/v1/big-supplier';

describe('the published products of a big supplier in the window', () => {
  let office;
  let quor;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = 10000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator) => {
    await find(locator);
    return clickWhenReady(driver(), locator, 10000);
  };
  const typeInto = (locator, text) =>
    waitFor(async () => {
      const field = await find(locator);
      await field.clear();
      await field.sendKeys(text);
      return (await field.getAttribute('value')) === text;
    }, 10000, `typing into ${locator}`);
  const openRow = async (title) => {
    const locator = By.xpath(`//*[@data-testid="big-supplier-product"]//button[@aria-expanded][.//p[normalize-space(.)=${JSON.stringify(title)}]]`);
    // Rows opened above can push it under the footer.
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', await find(locator));
    return click(locator);
  };

  before(async () => {
    ({ office, quor } = await openSignedIn({ email: 'mayorista@quor.com.ar' }));
  });
  after(async () => {
    if (quor) await closeQuor(quor);
    await office?.close();
  });

  it('publishes one of its own products with an extra margin of 10, with one call for a double click', async () => {
    await pointPageAt(driver(), office.url, '/ventas-b2b/productos');
    await find(By.xpath('//*[text()[normalize-space(.)="Ventas B2B"]]'));
    await find(toastWith('Funcionalidad en desarrollo'));
    await find(byText('p', '4 productos'));
    await openRow('Alfajor triple');
    await find(byText('button', 'Editar precios'));
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'b2b-published-products.png'));

    await click(byText('button', 'Publicar producto'));
    await click(By.css('[aria-label="Seleccionar Chupetín frutal"]'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'b2b-publish-drawer.png'));
    await click(byText('button', 'Siguiente (1 producto)'));
    await typeInto(By.css('#publish-extra-margin'), '10');
    await driver().actions().doubleClick(await find(inDialog('button', 'Publicar productos'))).perform();
    await find(toastWith('Los productos se están publicando en el catálogo B2B. Te avisaremos cuando termine.'));
    await find(byText('p', '5 productos'), 15000);
    const posts = await loggedRequests(office.url, { method: 'POST', path: `${core}/products/publish-batch` });
    assert.equal(posts.length, 1);
    assert.deepEqual(posts[0].body, { productIds: ['prd-arcor-chupetin'], extraMarginPercent: 10 });
    await find(By.xpath('//*[@data-testid="big-supplier-product"]//p[normalize-space(.)="Chupetín frutal"]'));
  });

  it('saves the B2B prices of a product by margin, sending its base cost and suggested price', async () => {
    await closeToasts(driver());
    await openRow('Caramelos surtidos');
    await click(By.xpath('//*[@data-testid="big-supplier-product"][.//p[normalize-space(.)="Caramelos surtidos"]]//button[normalize-space(.)="Editar precios"]'));
    const margin = await find(By.css('#pricing-bsp-caramelos-v1-margin'));
    assert.equal(await margin.getAttribute('value'), '33,33');
    await typeInto(By.css('#pricing-bsp-caramelos-v1-margin'), '40');
    await find(toastWith('Cambió: $ 840,00'));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'b2b-pricing-drawer.png'));
    await driver().actions().doubleClick(await find(inDialog('button', 'Guardar precios'))).perform();
    await find(toastWith('Los precios B2B fueron guardados correctamente.'));
    const patches = await loggedRequests(office.url, { method: 'PATCH', path: `${core}/products/bsp-caramelos/pricing` });
    assert.equal(patches.length, 1);
    assert.deepEqual(patches[0].body, { variants: [{ variantId: 'bsp-caramelos-v1', baseCost: 600, wholesalePrice: 840, suggestedRetailPrice: 1200 }] });
  });

  it('opens the publish drawer from the big-supplier stage of "/configuracion"', async () => {
    await pointPageAt(driver(), office.url, '/configuracion');
    // The stages sit below the open "Información General", whose shop data
    // replaces a shorter skeleton when its read comes in: a click taken while
    // that moves the stages lands on the trigger above ("Integraciones").
    // Clicked once the panel above is drawn, and the stage seen open.
    await find(byText('h3', 'Datos de Tienda'), windowWaitMs);
    await click(By.css('[data-panel="big-supplier"]'));
    await find(By.css('[data-panel="big-supplier"][data-state="open"]'));

    await click(byText('button', 'Publicar más productos'));
    await find(inDialog('h2', 'Seleccionar productos'));
    await find(By.css('[aria-label="Seleccionar Chicles de menta"]'));
    assert.ok(await driver().findElement(byTestId('publish-selected')));
  });
});
