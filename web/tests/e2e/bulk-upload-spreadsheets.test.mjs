// The bulk upload fed files from every program a shop saves spreadsheets
// with, made at test time: a CSV with a long file name converted by Gnumeric
// (its sheet is named after the file), a workbook written by openpyxl with
// formulas and no stored results, the same workbook once Gnumeric calculated
// and saved it; and a review whose mended cards change what is created.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { bulkUploadSession, formulaWithoutResult as message } from './support/bulk-upload.mjs';
import { ssconvert } from './support/gnumeric.mjs';
import { openpyxl } from './support/openpyxl.mjs';
import { toastWith } from './support/page.mjs';
import { byText } from './support/screens.mjs';

const golosinas = ['Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar'];
const card = (row) => `article[data-row="${row}"]`;
const creations = ['/zelv-core/api/v1/supplier/brands', '/zelv-core/api/v1/catalog/categories', '/zelv-core/api/v1/supplier/suppliers'];

describe('bulk upload of spreadsheets from other programs', () => {
  const session = bulkUploadSession('/var/tmp/quor-bulk-sheets-');
  const { folder, startClean, drop, posts, reviewHeld, cardIssues } = session;
  const writesSince = async (count) => (await loggedRequests(session.screen.office.url, { method: 'POST' })).slice(count).map((entry) => entry.path).filter((entry) => creations.includes(entry) || entry === '/api/v1/catalog/products/bulk-create');
  const postCount = async () => (await loggedRequests(session.screen.office.url, { method: 'POST' })).length;
  const importAndSent = async (count) => {
    await session.screen.click(byText('button', `Importar todo (${count} productos)`));
    await session.screen.find(byText('h1', 'Importación completada'), 30000);
    return (await posts('/api/v1/catalog/products/bulk-create')).at(-1).body.products;
  };

  it('imports a CSV with a long file name once Gnumeric made it a workbook', async () => {
    const csv = path.join(folder, 'catalogo-de-golosinas-distribuidora-norte-diciembre-2026.csv');
    const lines = [['Pastillas de eucalipto', 0.03, 2], ['Chupetín de frutilla', 0.015, 1.5]].map(([title, weight, width]) => [title, ...golosinas, weight, width].join(','));
    writeFileSync(csv, `${['Título,Marca,Categoría,Email Proveedor,Peso (kg),Ancho (cm)', ...lines].join('\n')}\n`);
    const file = path.join(folder, 'catalogo-de-golosinas-distribuidora-norte-diciembre-2026.xlsx');
    ssconvert(csv, file);
    await startClean();
    await drop(file);
    await session.screen.find(byText('h1', 'Listo para importar'), 15000);
    const sent = await importAndSent(2);
    assert.deepEqual(sent.map((product) => [product.title, product.dimension.weight.quantity, product.dimension.width]), [
      ['Pastillas de eucalipto', 0.03, 2],
      ['Chupetín de frutilla', 0.015, 1.5],
    ]);
  });

  describe('a workbook with formulas', () => {
    const header = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Descripción Corta', 'Peso (kg)', 'Ancho (cm)', 'Alto (cm)'];
    const rows = [
      ['Turrón de almendras', ...golosinas, 'Barra', '=0.5*2', 20, '=G2/20'],
      ['=CONCATENATE("Bombón ","de licor")', ...golosinas, '=IF(1>2,"x","")', '=SUM(0.2,0.3)', 4, 2],
      ['="Praliné de maní"', ...golosinas, 'Caja', 0.25, 6, 3],
    ];
    const written = path.join(folder, 'formulas-openpyxl.xlsx');
    const calculated = path.join(folder, 'formulas-calculadas.xlsx');

    before(() => {
      openpyxl('write', written, [{ name: 'Productos', rows: [header, ...rows] }]);
      ssconvert(written, calculated);
    });

    it('holds each formula saved without its result as an error on its card', async () => {
      const { find } = session.screen;
      const before = await postCount();
      await reviewHeld(written, 3, 3);
      const expected = { 2: [message(2, 'weight'), message(2, 'height')], 3: [message(3, 'title'), message(3, 'shortDescription'), message(3, 'weight')], 4: [message(4, 'title')] };
      for (const [row, messages] of Object.entries(expected)) assert.deepEqual(await cardIssues(row), messages, `row ${row}`);
      // Never "(sin título)": the title's cell is named for what it is.
      await find(By.xpath(`//article[@data-row="3"]//span[normalize-space(.)="(título sin valor calculado)"]`));
      await session.screen.screenshot('bulk-upload-formulas-without-results');
      await session.screen.driver.manage().window().setRect({ width: 760, height: 800 });
      await session.screen.screenshot('bulk-upload-formulas-narrow');
      await session.screen.driver.manage().window().setRect({ width: 1200, height: 800 });
      const importAll = await find(byText('button', 'Importar todo (3 productos)'));
      assert.equal(await importAll.isEnabled(), false);

      // Mending a cell in its card takes its error away; the others still hold the import.
      await session.screen.type(By.css(`${card(2)} input[placeholder="Ej: Peso (kg)"]`), '1');
      await session.screen.type(By.css(`${card(2)} input[placeholder="Ej: Alto (cm)"]`), '1');
      await find(byText('span', '2 errores'));
      assert.equal(await importAll.isEnabled(), false);
      assert.deepEqual(await writesSince(before), [], 'nothing is created');
    });

    it('imports the same workbook exactly once a spreadsheet program calculated and saved it', async () => {
      await startClean();
      await drop(calculated);
      await session.screen.find(byText('h1', 'Listo para importar'), 15000);
      const sent = await importAndSent(3);
      assert.deepEqual(
        sent.map((product) => [product.title, product.shortDescription, product.dimension.weight.quantity, product.dimension.width, product.dimension.height]),
        [
          ['Turrón de almendras', 'Barra', 1, 20, 1],
          ['Bombón de licor', null, 0.5, 4, 2],
          ['Praliné de maní', 'Caja', 0.25, 6, 3],
        ],
      );
    });
  });

  it('creates nothing for a mistyped e-mail and a misspelt category mended in their cards', async () => {
    const { find, click, type } = session.screen;
    const file = path.join(folder, 'chupetines.xlsx');
    openpyxl('write', file, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)'],
          ['Chupetín de cereza', 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte', 0.02],
          ['Chupetín de ananá', 'Arcor', 'Almacén > Golosinass', 'ventas@distrinorte.com.ar', 0.02],
          // The catalogue's own category, written in other letter case.
          ['Chupetín de sandía', 'ARCOR', 'almacén > golosinas', 'ventas@distrinorte.com.ar', 0.02],
        ],
      },
    ]);
    await startClean();
    await drop(file);
    await find(byText('h1', 'Hay errores que corregir'), 15000);
    await click(By.xpath('//button[starts-with(normalize-space(.), "Pendientes de crear")]'));
    await find(byText('li', 'Almacén > Golosinass'));
    const pendingText = await (await find(By.css('[role="tabpanel"]'))).getText();
    assert.ok(!pendingText.includes('almacén > golosinas'), 'a category differing only in case is no new category');
    assert.ok(!pendingText.includes('ventas@distrinorte'), 'an invalid e-mail is no supplier to create');
    await session.screen.screenshot('bulk-upload-pending-before-mending');

    await click(byText('button', 'Productos 3'));
    await type(By.css(`${card(2)} input[placeholder="Ej: Email Proveedor"]`), 'ventas@distrinorte.com.ar');
    await click(By.css(`${card(3)} button[aria-expanded]`));
    await type(By.css(`${card(3)} input[placeholder="Ej: Categoría"]`), 'Almacén > Golosinas');
    await find(byText('h1', 'Listo para importar'));
    const tabs = await (await find(By.css('[role="tablist"]'))).getText();
    assert.ok(!tabs.includes('Pendientes'), `nothing is left to create: ${tabs}`);
    await session.screen.screenshot('bulk-upload-pending-after-mending');

    const before = await postCount();
    const sent = await importAndSent(3);
    assert.deepEqual(await writesSince(before), ['/api/v1/catalog/products/bulk-create'], 'no brand, category or supplier is created');
    assert.equal(new Set(sent.map((product) => product.categoryId)).size, 1, 'every product in the catalogue\'s one "Almacén > Golosinas"');
    await find(toastWith('3 productos importados correctamente.'));
  });
});
