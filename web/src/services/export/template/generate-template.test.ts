// @vitest-environment node
import ExcelJS from 'exceljs';
import { generateTemplate, NEW_SUPPLIERS_SHEET, PRODUCTS_SHEET, REFERENCES_SHEET } from './generate-template';
import { categoryBreadcrumbs, sampleTemplateCatalog, type TemplateCatalog } from './catalog';
import { PRODUCT_COLUMNS, productColumnMap, supplierColumnMap } from './template-columns';
import { generateSheetPassword } from './sheet-password';
// The writer's own hash routine: the stored hash must be the password's.
import Encryptor from 'exceljs/lib/utils/encryptor';

async function readBack(bytes: Uint8Array) {
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.load(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer);
  return workbook;
}

const rowValues = (sheet: ExcelJS.Worksheet, row: number, columns: number) =>
  Array.from({ length: columns }, (_, i) => sheet.getRow(row).getCell(i + 1).value ?? '');

const catalog: TemplateCatalog = {
  brands: [{ name: 'Stanley' }, { name: 'Bosch' }, { name: 'Black & Decker' }],
  suppliers: Array.from({ length: 10 }, (_, i) => ({ email: `p${i + 1}@example.com`, name: `Proveedor ${i + 1}` })),
  categories: [],
};

// Each template hashes its sheet password 100 000 times: slow on a loaded machine.
describe('bulk-upload template', { timeout: 30_000 }, () => {
  test('round-trips through the spreadsheet reader with its sheets, headers, rows and styles', async () => {
    const now = new Date('2025-03-05T17:07:00Z');
    const workbook = await readBack(await generateTemplate(sampleTemplateCatalog, { now, password: 'abcd' }));
    expect(workbook.creator).toBe('Quor');
    expect(workbook.created?.toISOString()).toBe(now.toISOString());
    expect(workbook.worksheets.map((sheet) => sheet.name)).toEqual([PRODUCTS_SHEET, NEW_SUPPLIERS_SHEET, REFERENCES_SHEET]);

    const products = workbook.getWorksheet(PRODUCTS_SHEET)!;
    const headers = rowValues(products, 1, 19) as string[];
    expect(headers).toEqual(PRODUCT_COLUMNS.map((column) => column.header));
    // Every header maps to its field, the reader's required ones among them.
    expect(headers.map((header) => productColumnMap[header])).toEqual(PRODUCT_COLUMNS.map((column) => column.key));
    expect(headers.map((header) => productColumnMap[header])).toEqual(
      expect.arrayContaining(['title', 'brand', 'category', 'supplierEmail']),
    );
    expect(products.columns.map((column) => column.width)).toEqual(PRODUCT_COLUMNS.map((column) => column.width));
    const example = rowValues(products, 2, 19);
    expect(String(example[0]).trim().toUpperCase().startsWith('BORRAR')).toBe(true);
    expect(example).toEqual([
      'BORRAR ESTA FILA — Martillo Stanley 16oz', '', '', '', '', 'Mango de madera, cabeza forjada', '',
      0.5, 12, 33, 4, 'No', '', 'Color', 'Rojo', '', '', '', '',
    ]);
    expect(products.getCell('A2').font).toMatchObject({ italic: true, color: { argb: 'FF888888' } });
    expect(products.rowCount).toBe(2);

    for (const sheet of workbook.worksheets) {
      expect(sheet.views[0]).toMatchObject({ state: 'frozen', ySplit: 1 });
      expect(sheet.getRow(1).height).toBe(24);
      expect(sheet.getCell('A1').font).toMatchObject({ bold: true, size: 11, color: { argb: 'FFFFFFFF' } });
      expect(sheet.getCell('A1').fill).toMatchObject({ type: 'pattern', pattern: 'solid', fgColor: { argb: 'FF1E3A5F' } });
      expect(sheet.getCell('A1').alignment).toMatchObject({ vertical: 'middle', horizontal: 'left' });
    }

    const suppliers = workbook.getWorksheet(NEW_SUPPLIERS_SHEET)!;
    expect(rowValues(suppliers, 1, 4)).toEqual(Object.keys(supplierColumnMap));
    expect(suppliers.columns.map((column) => column.width)).toEqual([32, 32, 22, 22]);
    expect(suppliers.rowCount).toBe(1);

    const references = workbook.getWorksheet(REFERENCES_SHEET)!;
    expect(rowValues(references, 1, 6)).toEqual(['Marcas', '', 'Email proveedor', 'Nombre proveedor', '', 'Categorías']);
    expect(references.getCell('B1').fill).toMatchObject({ fgColor: { argb: 'FF1E3A5F' } });
    expect(references.columns.map((column) => column.width)).toEqual([28, 2, 32, 30, 2, 48]);
    expect(rowValues(references, 2, 6)).toEqual(['Royal Canin', '', sampleTemplateCatalog.suppliers[0].email, 'Distribuidora Central SA', '', 'Herramientas']);
    expect(rowValues(references, 9, 6)).toEqual(['Black & Decker', '', '', '', '', 'Mascotas > Perros > Adultos']);
    expect(rowValues(references, 10, 6)).toEqual(['', '', '', '', '', 'Mascotas > Perros > Cachorros']);
    expect(references.rowCount).toBe(10);
  });

  test('drop-downs cover rows 2 to 2001 and point at the reference lists', async () => {
    const workbook = await readBack(await generateTemplate(catalog, { password: 'abcd' }));
    const products = workbook.getWorksheet(PRODUCTS_SHEET)!;
    const validation = (address: string) => products.getCell(address).dataValidation;

    for (const row of [2, 2001]) {
      expect(validation(`B${row}`)).toMatchObject({ type: 'list', allowBlank: true, formulae: ['Referencias!$A$2:$A$4'] });
      expect(validation(`D${row}`)).toMatchObject({ type: 'list', formulae: ['Referencias!$C$2:$C$11'] });
      expect(validation(`E${row}`)).toMatchObject({ type: 'list', formulae: ['Referencias!$C$2:$C$11'] });
      expect(validation(`L${row}`)).toMatchObject({
        type: 'list',
        allowBlank: true,
        formulae: ['"Sí,No"'],
        showErrorMessage: true,
        errorStyle: 'stop',
        errorTitle: 'Valor inválido',
        error: 'Solo se permiten "Sí" o "No"',
      });
    }
    // A new brand or supplier may be typed: no error message on those lists.
    expect(validation('B2').showErrorMessage).toBeFalsy();
    expect(validation('B2002')).toBeFalsy();
    expect(validation('L2002')).toBeFalsy();
    // No categories: no category drop-down, and the header with nothing under it.
    expect(validation('C2')).toBeFalsy();
    expect(validation('A2')).toBeFalsy();

    const references = workbook.getWorksheet(REFERENCES_SHEET)!;
    expect(references.rowCount).toBe(11);
    expect(rowValues(references, 4, 6)).toEqual(['Black & Decker', '', 'p3@example.com', 'Proveedor 3', '', '']);
    expect(rowValues(references, 5, 6)).toEqual(['', '', 'p4@example.com', 'Proveedor 4', '', '']);
    expect(rowValues(references, 11, 6)).toEqual(['', '', 'p10@example.com', 'Proveedor 10', '', '']);
  });

  test('an empty catalog keeps only the yes/no drop-down', async () => {
    const workbook = await readBack(await generateTemplate({ brands: [], suppliers: [], categories: [] }, { password: 'abcd' }));
    const products = workbook.getWorksheet(PRODUCTS_SHEET)!;
    for (const column of ['B', 'C', 'D', 'E']) expect(products.getCell(`${column}2`).dataValidation).toBeFalsy();
    expect(products.getCell('L2').dataValidation).toMatchObject({ formulae: ['"Sí,No"'] });
    expect(workbook.getWorksheet(REFERENCES_SHEET)!.rowCount).toBe(1);
  });

  test('the reference sheet is protected with a SHA-512 hash of its password', async () => {
    const workbook = await readBack(await generateTemplate(catalog, { password: 'qwer' }));
    const protection = (workbook.getWorksheet(REFERENCES_SHEET) as unknown as { sheetProtection: Record<string, unknown> })
      .sheetProtection;
    expect(protection).toMatchObject({ sheet: true, algorithmName: 'SHA-512', spinCount: 100000 });
    expect(Buffer.from(String(protection.saltValue), 'base64')).toHaveLength(16);
    expect(protection.hashValue).toBe(
      Encryptor.convertPasswordToHash('qwer', 'SHA512', protection.saltValue, 100000),
    );
    // Nothing but selection is allowed.
    for (const restriction of ['formatCells', 'insertRows', 'deleteRows', 'sort', 'autoFilter']) {
      expect(protection[restriction]).not.toBe(false);
    }
    expect(protection.selectLockedCells).not.toBe(true);
    for (const name of [PRODUCTS_SHEET, NEW_SUPPLIERS_SHEET]) {
      expect((workbook.getWorksheet(name) as unknown as { sheetProtection: unknown }).sheetProtection).toBeFalsy();
    }
  });

  test('without a given password each template gets its own random one', async () => {
    const hashes = new Set<unknown>();
    for (let i = 0; i < 2; i++) {
      const workbook = await readBack(await generateTemplate(catalog));
      hashes.add((workbook.getWorksheet(REFERENCES_SHEET) as unknown as { sheetProtection: { hashValue: string } }).sheetProtection.hashValue);
    }
    expect(hashes.size).toBe(2);
    const passwords = new Set(Array.from({ length: 50 }, () => generateSheetPassword()));
    expect(passwords.size).toBe(50);
    for (const password of passwords) expect(password).toMatch(/^[a-z]{12}$/);
  });
});

describe('category breadcrumbs', () => {
  test('names from the root down, sorted; broken paths and ">" in a name are left out', () => {
    const items = categoryBreadcrumbs([
      { categoryId: '3', name: 'Perros', path: '/mascotas/perros' },
      { categoryId: '1', name: 'Mascotas', path: '/mascotas' },
      { categoryId: '4', name: 'Cachorros', path: '/mascotas/perros/cachorros' },
      { categoryId: '5', name: 'Huérfana', path: '/no-existe/huerfana' },
      { categoryId: '6', name: 'Talle > XL', path: '/mascotas/talle' },
      { categoryId: '7', name: 'Chicos', path: '/mascotas/talle/chicos' },
      { categoryId: '2', name: 'Árboles', path: '/arboles' },
      { categoryId: '8', name: 'Sin ruta', path: '' },
      { categoryId: '9', name: 'Raíz', path: '/' },
    ]);
    expect(items).toEqual([
      { id: '2', breadcrumb: 'Árboles', slugPath: '/arboles' },
      { id: '1', breadcrumb: 'Mascotas', slugPath: '/mascotas' },
      { id: '3', breadcrumb: 'Mascotas > Perros', slugPath: '/mascotas/perros' },
      { id: '4', breadcrumb: 'Mascotas > Perros > Cachorros', slugPath: '/mascotas/perros/cachorros' },
    ]);
  });

  test.each([
    ['with an outer "/"', '/almacen', '/almacen/lacteos'],
    ['without it', 'almacen', 'almacen/lacteos'],
    ['mixed', 'almacen/', '/almacen/lacteos/'],
  ])('finds the parent of a path written %s', (_, rootPath, childPath) => {
    const items = categoryBreadcrumbs([
      { categoryId: 'a', name: 'Almacén', path: rootPath },
      { categoryId: 'l', name: 'Lácteos', path: childPath },
    ]);
    expect(items.map((item) => item.breadcrumb)).toEqual(['Almacén', 'Almacén > Lácteos']);
  });
});
