// The bulk upload fed the files shops really have, made by other programs: a
// workbook written by openpyxl with bad values, broken workbooks, a CSV saved
// in an Argentine locale, a header over merged cells, a CSV whose first line
// names its separator, a CSV with two headers of one field; and a job's
// address opened from the upload.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { bulkUploadRoute as route, bulkUploadSession } from './support/bulk-upload.mjs';
import { openpyxl } from './support/openpyxl.mjs';
import { closeToasts, toastWith, windowWaitMs } from './support/page.mjs';
import { byText } from './support/screens.mjs';


describe('bulk upload of files made by other programs', () => {
  const session = bulkUploadSession('/var/tmp/quor-bulk-files-');
  const { folder, startClean, drop, posts } = session;

  it('refuses a sheet with bad values and writes nothing until they are mended', async () => {
    const { find, driver, office } = session.screen;
    const file = path.join(folder, 'chicles.xlsx');
    const product = (title, overrides = {}) => {
      const cells = { title, brand: 'Arcor', category: 'Almacén > Golosinas', email: 'ventas@distrinorte.com.ar', weight: 0.1, price: 'abc', ...overrides };
      return [cells.title, cells.brand, cells.category, cells.email, cells.weight, cells.price];
    };
    openpyxl('write', file, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)', 'Precio'],
          ['BORRAR ESTA FILA — Martillo Stanley 16oz', '', '', '', 0.5, ''],
          product('Chicle de menta'),
          product('Chicle de frutilla', { weight: 'abc' }),
          product('Chicle de uva', { weight: -1 }),
          product('Chicle de limón', { email: 'ventas@distrinorte' }),
          product('Chicle de naranja', { category: 'Golosinas>Chicles' }),
          product('Chicle de menta'),
        ],
      },
    ]);
    const postsBefore = await loggedRequests(office.url, { method: 'POST' });
    await startClean();
    await drop(file);
    await find(byText('h1', 'Hay errores que corregir'), 15000);
    await find(byText('span', '5 errores'));
    await find(byText('p', 'Corregí los 5 errores antes de importar'));
    const importAll = await find(byText('button', 'Importar todo (6 productos)'));
    assert.equal(await importAll.isEnabled(), false);
    await session.screen.click(byText('button', 'Productos 6'));
    const card = (row) => By.css(`article[data-row="${row}"]`);
    for (const [row, message] of [
      [4, 'Productos, fila 4, weight: se esperaba número >= 0 y se recibió "abc".'],
      [5, 'Productos, fila 5, weight: se esperaba número >= 0 y se recibió "-1".'],
      [6, 'Productos, fila 6: "ventas@distrinorte" no es un email válido.'],
      [7, 'Productos, fila 7, category: el nombre "Golosinas>Chicles" no puede contener el carácter ">".'],
      [8, 'Productos, filas 3 y 8: combinación título + marca + categoría duplicada en el archivo.'],
    ]) {
      assert.ok((await (await find(card(row))).getText()).includes(message), message);
    }
    await session.screen.screenshot('bulk-upload-review-errors');

    // Mending a cell re-checks its row at once.
    const weight = await find(By.css('article[data-row="4"] input[placeholder="Ej: Peso (kg)"]'));
    await weight.clear();
    await weight.sendKeys('0,25');
    await find(byText('span', '4 errores'));
    assert.equal(await importAll.isEnabled(), false);
    await driver.executeScript('arguments[0].click()', importAll);
    const postsAfter = await loggedRequests(office.url, { method: 'POST' });
    assert.deepEqual(postsAfter.slice(postsBefore.length).filter((entry) => entry.path !== '/api/hproxy' && !entry.path.startsWith('/api/catalog/bulk-analyze')).map((entry) => entry.path), [], 'nothing is created');
  });

  it('refuses a broken workbook with a Spanish reason', async () => {
    const { find, driver } = session.screen;
    const empty = path.join(folder, 'vacio.xlsx');
    const renamed = path.join(folder, 'viejo.xlsx');
    writeFileSync(empty, Buffer.alloc(0));
    // What an old Excel file starts with: a compound document, not a zip.
    writeFileSync(renamed, Buffer.concat([Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]), Buffer.alloc(4088)]));
    await startClean();
    for (const file of [empty, renamed]) {
      await closeToasts(driver);
      await drop(file);
      await find(toastWith('El archivo no es una planilla .xlsx válida o está vacío.'), 15000);
      await find(toastWith('Error al leer el archivo'));
      await find(byText('h1', 'Importar catálogo'));
    }
    await session.screen.screenshot('bulk-upload-broken-file');
  });

  it('imports the measures of a CSV saved in an Argentine locale as numbers', async () => {
    const { find, click } = session.screen;
    const file = path.join(folder, 'golosinas.csv');
    const lines = [
      'Título;Marca;Categoría;Email Proveedor;Peso (kg);Ancho (cm);Alto (cm);Profundidad (cm)',
      'Caramelo ácido de limón;Arcor;Almacén > Golosinas;ventas@distrinorte.com.ar;0,05;1,38;12;1.234,5',
      'Pastillas de menta fuerte;Arcor;Almacén > Golosinas;ventas@distrinorte.com.ar;0,5;2.5;;4',
    ];
    // Windows-1252, as Excel in Spanish saves it: "á" is one byte.
    writeFileSync(file, Buffer.from(`${lines.join('\r\n')}\r\n`, 'latin1'));
    await startClean();
    await drop(file);
    await find(byText('h1', 'Listo para importar'), windowWaitMs);
    await click(byText('button', 'Importar todo (2 productos)'));
    await find(byText('h1', 'Importación completada'), 30000);
    const sent = (await posts('/api/v1/catalog/products/bulk-create')).at(-1).body.products;
    assert.deepEqual(sent.map((product) => [product.title, product.dimension]), [
      ['Caramelo ácido de limón', { weight: { quantity: 0.05, unit: 'kg' }, width: 1.38, height: 12, depth: 1234.5, unit: 'cm' }],
      ['Pastillas de menta fuerte', { weight: { quantity: 0.5, unit: 'kg' }, width: 2.5, height: 0, depth: 4, unit: 'cm' }],
    ]);
    await find(toastWith('2 productos importados correctamente.'));
  });

  it('reads a header over merged cells as its first column and says so, and a CSV whose first line names its separator', async () => {
    const { find, click } = session.screen;
    const workbook = path.join(folder, 'alfajores-unidos.xlsx');
    openpyxl('write', workbook, [
      {
        name: 'Productos',
        rows: [
          ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Descripción Corta', 'Descripción Larga'],
          ['Alfajor de maicena', 'Arcor', 'Almacén > Golosinas', 'ventas@distrinorte.com.ar', 'Caja de 12', 'Relleno de dulce de leche, con coco'],
        ],
        merges: ['E1:F1'],
      },
    ]);
    await startClean();
    await drop(workbook);
    await find(byText('h1', 'Listo para importar'), windowWaitMs);
    await find(By.xpath(`//ul[@aria-label="Avisos del archivo"]/li[contains(., 'el encabezado "Descripción Corta" ocupa las celdas unidas E1:F1. Se lee como la columna E, y la columna F queda sin leer.')]`));
    await session.screen.screenshot('bulk-upload-merged-header');
    await click(byText('button', 'Importar todo (1 productos)'));
    await find(byText('h1', 'Importación completada'), 30000);
    const [sent] = (await posts('/api/v1/catalog/products/bulk-create')).at(-1).body.products;
    // The long description is never read as the short one.
    assert.deepEqual([sent.shortDescription, sent.longDescription], ['Caja de 12', null]);
    await click(byText('button', 'Importar otro archivo'));

    const csv = path.join(folder, 'alfajores-sep.csv');
    writeFileSync(csv, 'sep=;\r\nTítulo;Marca;Categoría;Email Proveedor\r\nAlfajor de fruta;Arcor;Almacén > Golosinas;ventas@distrinorte.com.ar\r\n');
    await drop(csv);
    await find(byText('h1', 'Listo para importar'), windowWaitMs);
    await find(byText('button', 'Importar todo (1 productos)'));
    await find(By.xpath('//article[@data-row="2"]//span[normalize-space(.)="Alfajor de fruta"]'));
  });

  it('reads the first of two headers of one field and says so, and imports that column\'s values', async () => {
    const { find, click } = session.screen;
    const csv = path.join(folder, 'alfajores-dos-titulos.csv');
    writeFileSync(csv, 'Título;Marca;Categoría;Email Proveedor;Nombre\r\nAlfajor de maicena;Arcor;Almacén > Golosinas;ventas@distrinorte.com.ar;Otro nombre\r\n');
    await startClean();
    await drop(csv);
    await find(byText('h1', 'Listo para importar'), windowWaitMs);
    await find(By.xpath(`//ul[@aria-label="Avisos del archivo"]/li[contains(., 'los encabezados "Título" (columna A) y "Nombre" (columna E) corresponden al mismo campo, "Título". Se lee la columna A, y la columna E queda sin leer.')]`));
    await session.screen.screenshot('bulk-upload-repeated-header');
    await click(byText('button', 'Importar todo (1 productos)'));
    await find(byText('h1', 'Importación completada'), 30000);
    const [sent] = (await posts('/api/v1/catalog/products/bulk-create')).at(-1).body.products;
    assert.equal(sent.title, 'Alfajor de maicena');
  });

  it('follows a job opened from the upload step', async () => {
    const { find, driver } = session.screen;
    await startClean();
    // An in-page move, as a link does: the page stays mounted across the two addresses.
    await driver.executeScript('window.history.pushState({}, "", arguments[0]); window.dispatchEvent(new PopStateEvent("popstate"))', `${route}/bulk-demo-1`);
    await find(byText('h1', 'Importación completada'), 15000);
    await find(toastWith('24 productos importados correctamente.'));
  });
});
