// A bulk upload file with a name no catalogue would hold, in the real window:
// the review shows its card inside the window, its title cut with an ellipsis
// and whole in the card's tooltip, at 1200 and 760 px wide.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, it } from 'node:test';
import ExcelJS from 'exceljs';
import { By } from 'selenium-webdriver';
import { bulkUploadSession } from './support/bulk-upload.mjs';
import { windowWaitMs } from './support/page.mjs';

const longTitle = `Alfajor triple ${'ñ'.repeat(100_000 - 15)}`;

describe('bulk upload of a file with a name of 100,000 characters', () => {
  const session = bulkUploadSession('/var/tmp/quor-bulk-long-');
  const { folder, startClean, drop } = session;

  it('shows its card inside the window, its title cut and whole in its tooltip', async () => {
    const { driver, find } = session.screen;
    const workbook = new ExcelJS.Workbook();
    workbook.addWorksheet('Productos').addRows([
      ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Descripción Corta', 'Peso (kg)'],
      [longTitle, 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', `Caja ${'x'.repeat(5000)}`, 0.5],
      ['Caramelos masticables', 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', 'Bolsa', 0.25],
    ]);
    const file = path.join(folder, 'alfajores.xlsx');
    await workbook.xlsx.writeFile(file);
    await startClean();
    await drop(file);
    await find(By.xpath('//h1[normalize-space(.)="Listo para importar" or normalize-space(.)="Completá los datos pendientes" or normalize-space(.)="Hay errores que corregir"]'), 3 * windowWaitMs);
    const productsTab = By.xpath('//button[@role="tab"][starts-with(normalize-space(.), "Productos")]');
    await session.screen.click(productsTab);
    const card = By.css('article[data-row="2"]');
    for (const [width, suffix] of [[1200, ''], [760, '-narrow']]) {
      await driver.manage().window().setRect({ width, height: 800 });
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', await find(card));
      const seen = await driver.executeScript(
        `const card = arguments[0];
         const title = card.querySelector('span.truncate');
         return { right: card.getBoundingClientRect().right, width: document.documentElement.clientWidth, cut: title.scrollWidth > title.clientWidth, text: title.textContent.length };`,
        await find(card),
      );
      assert.ok(seen.right <= seen.width, `the card ends inside the window at ${width} px (${seen.right} > ${seen.width})`);
      assert.deepEqual([seen.cut, seen.text], [true, longTitle.length]);
      await session.screen.screenshot(`bulk-upload-long-title${suffix}`);
    }
    await driver.manage().window().setRect({ width: 1200, height: 800 });
    // Pointed at, the cut title shows its whole text.
    const title = await find(By.css('article[data-row="2"] span.truncate'));
    await driver.actions().move({ origin: title }).perform();
    assert.equal(await title.getAttribute('title'), longTitle);
  });
});
