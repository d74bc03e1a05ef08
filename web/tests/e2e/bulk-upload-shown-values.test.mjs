// The bulk upload imports the value a person sees in the sheet, whoever wrote
// the file, with files made at test time: a workbook written by xlsxwriter
// (the writer pandas uses), whose formulas carry 0 as a result to calculate on
// opening, and a CSV saved "as shown" in an Argentine locale, where a width of
// one thousand two hundred thirty-four reads "1.234" beside prices "1.234,50".

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { bulkUploadSession, formulaWithoutResult as message } from './support/bulk-upload.mjs';
import { ssconvertAsShownInArgentina } from './support/gnumeric.mjs';
import { byText } from './support/screens.mjs';
import { xlsxwriter } from './support/xlsxwriter.mjs';
import { windowWaitMs } from './support/page.mjs';

const golosinas = ['Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar'];
const card = (row) => `article[data-row="${row}"]`;
const field = (row, placeholder) => By.css(`${card(row)} input[placeholder="Ej: ${placeholder}"]`);

describe('bulk upload of the values a person sees', () => {
  const session = bulkUploadSession('/var/tmp/quor-bulk-shown-');
  const { folder, startClean, drop, posts, reviewHeld, cardIssues } = session;
  const bulkCreations = async () => (await posts('/api/v1/catalog/products/bulk-create')).length;
  const importAndSent = async (count) => {
    const before = await bulkCreations();
    await session.screen.click(byText('button', `Importar todo (${count} productos)`));
    await session.screen.find(byText('h1', 'Importación completada'), 30000);
    const sent = await posts('/api/v1/catalog/products/bulk-create');
    assert.equal(sent.length, before + 1, 'the products are sent once');
    return sent.at(-1).body.products;
  };
  const sizes = async (width) => {
    await session.screen.driver.manage().window().setRect({ width, height: 800 });
  };
  /** Pictures at 1200 and 760 px wide with `locator` in the middle of the window. */
  const pictures = async (name, locator) => {
    for (const [width, suffix] of [[1200, ''], [760, '-narrow']]) {
      await sizes(width);
      await session.screen.driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', await session.screen.find(locator));
      await session.screen.screenshot(`${name}${suffix}`);
    }
    await sizes(1200);
  };

  it('holds each formula of an xlsxwriter workbook as an error on its card, and imports what is typed in its place', async () => {
    const { find, type } = session.screen;
    const file = path.join(folder, 'golosinas-pandas.xlsx');
    xlsxwriter(file, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Descripción Corta', 'Peso (kg)', 'Ancho (cm)', 'Alto (cm)', 'Profundidad (cm)'],
          ['=CONCATENATE("Alfajor ","triple")', ...golosinas, { date: '2025-03-12', format: 'dd/mm/yyyy' }, '=0.08*1', 6, 3, '=2+2'],
          ['Caramelos masticables', ...golosinas, 'Bolsa', 0.5, '=10*2', '=5+5', 4],
        ],
      },
    ]);
    await reviewHeld(file, 2, 2);
    assert.deepEqual(await cardIssues(2), [message(2, 'title'), message(2, 'weight'), message(2, 'depth')]);
    assert.deepEqual(await cardIssues(3), [message(3, 'width'), message(3, 'height')]);
    // Never 0 or "0": the cells stay empty, and the date reads as the sheet shows it.
    assert.deepEqual(
      await Promise.all(['Título', 'Peso (kg)', 'Prof. (cm)', 'Descripción corta'].map(async (name) => (await find(field(2, name))).getAttribute('value'))),
      ['', '', '', '12/03/2025'],
    );
    await find(By.xpath(`//article[@data-row="2"]//span[normalize-space(.)="(título sin valor calculado)"]`));
    await pictures('bulk-upload-xlsxwriter-formulas', field(2, 'Peso (kg)'));
    assert.equal(await (await find(byText('button', 'Importar todo (2 productos)'))).isEnabled(), false);

    await type(field(2, 'Título'), 'Alfajor triple');
    await type(field(2, 'Peso (kg)'), '0,08');
    await type(field(2, 'Prof. (cm)'), '4');
    await type(field(3, 'Ancho (cm)'), '20');
    await type(field(3, 'Alto (cm)'), '10');
    await find(byText('h1', 'Listo para importar'));
    const sent = await importAndSent(2);
    assert.deepEqual(
      sent.map((product) => [product.title, product.shortDescription, product.dimension.weight.quantity, product.dimension.width, product.dimension.height, product.dimension.depth]),
      [
        ['Alfajor triple', '12/03/2025', 0.08, 6, 3, 4],
        ['Caramelos masticables', 'Bolsa', 0.5, 20, 10, 4],
      ],
    );
  });

  it('takes the results an xlsxwriter workbook stores for its formulas, and holds the one it stores none for', async () => {
    const { find } = session.screen;
    const file = path.join(folder, 'golosinas-calculadas.xlsx');
    const stored = (formula, value) => ({ formula, value });
    xlsxwriter(file, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)', 'Ancho (cm)', 'Profundidad (cm)'],
          [stored('=CONCATENATE("Alfajor ","triple")', 'Alfajor triple'), ...golosinas, stored('=0.08*1', 0.08), stored('=3*2', 6), '=2+2'],
        ],
      },
    ]);
    await reviewHeld(file, 1, 1);
    assert.deepEqual(await cardIssues(2), [message(2, 'depth')]);
    assert.deepEqual(
      await Promise.all(['Título', 'Peso (kg)', 'Ancho (cm)'].map(async (name) => (await find(field(2, name))).getAttribute('value'))),
      ['Alfajor triple', '0,08', '6'],
    );
  });

  it('imports the "1.234" of a CSV saved as shown in Argentina as 1234, and shows it so', async () => {
    const { find } = session.screen;
    const workbook = path.join(folder, 'tabletas.xlsx');
    const csv = path.join(folder, 'tabletas.csv');
    const shown = (number, format) => ({ number, format });
    xlsxwriter(workbook, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Precio', 'Peso (kg)', 'Ancho (cm)'],
          ['Tableta de chocolate gigante', ...golosinas, shown(1234.5, '#,##0.00'), shown(0.5, '0.00'), shown(1234, '#,##0')],
          ['Tableta de chocolate', ...golosinas, shown(99.9, '#,##0.00'), shown(0.1, '0.00'), shown(12, '#,##0')],
        ],
      },
    ]);
    ssconvertAsShownInArgentina(workbook, csv, folder);
    await startClean();
    await drop(csv);
    await find(byText('h1', 'Listo para importar'), windowWaitMs);
    await session.screen.click(By.css(`${card(2)} button[aria-expanded]`));
    // Written as the page writes numbers: "1234", never "1.234", which an Argentine reader would take either way.
    assert.equal(await (await find(field(2, 'Ancho (cm)'))).getAttribute('value'), '1234');
    assert.equal(await (await find(field(2, 'Peso (kg)'))).getAttribute('value'), '0,5');
    await pictures('bulk-upload-csv-as-shown', field(2, 'Ancho (cm)'));
    const sent = await importAndSent(2);
    assert.deepEqual(
      sent.map((product) => [product.title, product.dimension.weight.quantity, product.dimension.width]),
      [
        ['Tableta de chocolate gigante', 0.5, 1234],
        ['Tableta de chocolate', 0.1, 12],
      ],
    );
  });
});
