import ExcelJS from 'exceljs';
import { describe, expect, it } from 'vitest';
import { bulkErrorMessage } from './bulk-error-messages';
import { parseBulkExcel } from './parse-bulk-excel';
import { readDecimal } from './read-decimal';
import { fileWarnings, mergedHeaderWarning, validateBulkDto } from './validate-bulk-dto';

type SheetFixture = { name: string; rows: unknown[][]; merges?: string[] };

async function xlsxFile(sheets: SheetFixture[], name = 'catalogo.xlsx'): Promise<File> {
  const workbook = new ExcelJS.Workbook();
  for (const sheet of sheets) {
    const worksheet = workbook.addWorksheet(sheet.name);
    worksheet.addRows(sheet.rows);
    for (const range of sheet.merges ?? []) worksheet.mergeCells(range);
  }
  const bytes = await workbook.xlsx.writeBuffer();
  return new File([bytes as ArrayBuffer], name);
}

const header = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)'];
const row = (title: string, extra: unknown[] = []) => [title, 'Acme', 'Almacén > Yerbas', 'ventas@acme.com.ar', ...extra];
const products = (...rows: unknown[][]) => ({ name: 'Productos', rows: [header, ...rows] });

describe('parseBulkExcel', () => {
  it.each([
    [['Hoja1', 'Mis productos'], 'B'],
    [['Catálogo 2024', 'Otra'], 'A'],
    [['Resumen', 'DATOS'], 'B'],
  ])('takes the products sheet by name among %j', async (names, expected) => {
    const file = await xlsxFile(names.map((name, index) => ({ name, rows: [['Título'], [index === 0 ? 'A' : 'B']] })));
    const result = await parseBulkExcel(file);
    expect(result.dto.products.map((product) => product.title)).toEqual([expected]);
  });

  it.each([
    ['Nombre del producto', 'title'],
    ['nombre del producto', 'title'],
    ['Categoria', 'category'],
    [' EMAIL PROVEEDOR ', 'supplierEmail'],
  ])('maps the header %j to %s', async (heading, field) => {
    const file = await xlsxFile([{ name: 'Productos', rows: [[heading], ['Valor@x.com']] }]);
    const result = await parseBulkExcel(file);
    const value = field === 'supplierEmail' ? 'valor@x.com' : 'Valor@x.com';
    expect(result.dto.products[0]).toMatchObject({ [field]: value });
  });

  it('applies the proposed mapping before the aliases', async () => {
    const file = await xlsxFile([{ name: 'Productos', rows: [['Artículo', 'Marca'], ['Mate', 'Acme']] }]);
    const result = await parseBulkExcel(file, { Artículo: 'title', Marca: 'category' });
    expect(result.dto.products[0]).toMatchObject({ title: 'Mate', category: 'Acme', brand: '' });
    expect(result.rawHeaders.products).toEqual(['Artículo', 'Marca']);
    expect(result.rawRows[0]).toEqual({ Artículo: 'Mate', Marca: 'Acme' });
  });

  it('drops the example row and numbers the rows as the sheet does, skipping blank rows', async () => {
    const file = await xlsxFile([products(['BORRAR ESTA FILA — Martillo', '', '', '', 0.5], row('Uno'), [], row('Dos'), row('Tres'))]);
    const result = await parseBulkExcel(file);
    expect(result.dto.products.map((product) => [product.title, product._sourceRow])).toEqual([
      ['Uno', 3],
      ['Dos', 5],
      ['Tres', 6],
    ]);
    // The example row lacks brand and category; the real rows have them.
    expect(result.missingColumns).toEqual([]);
    expect(result.sampleRows).toHaveLength(3);
  });

  it('lists the required columns missing from the first data row', async () => {
    const file = await xlsxFile([{ name: 'Productos', rows: [['Título', 'Marca'], ['Mate', '']] }]);
    const result = await parseBulkExcel(file);
    expect(result.missingColumns.map((column) => column.field)).toEqual(['brand', 'category', 'supplierEmail']);
  });

  it('reads a row field by field: texts, numbers, yes/no, attributes, a formula result', async () => {
    const file = await xlsxFile([
      {
        name: 'Productos',
        rows: [
          ['Título', 'Email Proveedor', 'Email Proveedor Secundario', 'Peso (kg)', 'Ancho (cm)', 'Alto (cm)', 'Profundidad (cm)', '¿Tiene Variantes?', 'Atributo 1 - Nombre', 'Atributo 1 - Valor', 'Atributo 2 - Nombre'],
          ['  Mate  ', ' Ventas@Acme.COM ', '  ', 'abc', '0,5', { formula: '2*3', result: 6 }, '2.5', 'Sí', 'Color', 'Rojo', 'Talle'],
        ],
      },
    ]);
    const [product] = (await parseBulkExcel(file)).dto.products;
    expect(product).toEqual({
      title: 'Mate',
      brand: '',
      category: '',
      supplierEmail: 'ventas@acme.com',
      height: 6,
      width: 0.5,
      depth: 2.5,
      invalidNumbers: { weight: 'abc' },
      hasVariants: true,
      attributes: [{ name: 'Color', value: 'Rojo' }],
      _sourceRow: 2,
    });
  });

  it('reads new suppliers, skipping a row with neither e-mail nor name', async () => {
    const file = await xlsxFile([
      products(row('Uno')),
      { name: 'Proveedores nuevos', rows: [['Email', 'Nombre', 'Teléfono', 'CUIT/RUT'], ['', '', '11 4444'], [' Nuevo@Prov.com ', ' Prov SA ', '11 5555', '']] },
    ]);
    expect((await parseBulkExcel(file)).dto.newSuppliers).toEqual([{ email: 'nuevo@prov.com', name: 'Prov SA', phone: '11 5555', _sourceRow: 3 }]);
  });

  it('reports a workbook without sheets as missing "Productos"', async () => {
    const result = await parseBulkExcel(await xlsxFile([]));
    expect(result).toMatchObject({ ok: false, missingSheets: ['Productos'], dto: { products: [] } });
  });

  const csvText = 'Título;Marca;Categoría;Email Proveedor;Peso (kg)\r\nPañal Suave;Acme;Bebés > Higiene;ventas@acme.com;1.5\r\n';
  const windows1252 = (text: string) => Uint8Array.from(text, (char) => ({ ñ: 0xf1, í: 0xed, é: 0xe9, á: 0xe1 })[char as 'ñ'] ?? char.charCodeAt(0));
  it.each([
    ['UTF-8 with a BOM', new Uint8Array([0xef, 0xbb, 0xbf, ...new TextEncoder().encode(csvText)])],
    ['Windows-1252', windows1252(csvText)],
    ['comma-separated', new TextEncoder().encode(csvText.replaceAll(';', ','))],
    // A spreadsheet program writes the separator for another locale on a line of its own: it is no header.
    ['with a first line "sep=;"', new TextEncoder().encode(`sep=;\r\n${csvText}`)],
    ['with a BOM and "sep=,"', new Uint8Array([0xef, 0xbb, 0xbf, ...new TextEncoder().encode(`sep=,\n${csvText.replaceAll(';', ',')}`)])],
    ['with "sep=;" padded by a program that saved it again', new TextEncoder().encode(`"sep=;";;;;\r\n${csvText}`)],
    // The line names the separator even where the header alone would suggest the other one.
    ['with "sep=;" over a header full of commas', new TextEncoder().encode(`sep=;\r\n${csvText.replace('Peso (kg)', 'Peso (kg);Notas (a, b, c, d, e, f)').replace('1.5', '1.5;x')}`)],
  ])('reads a CSV in %s like the workbook', async (_, bytes) => {
    const fromCsv = await parseBulkExcel(new File([bytes], 'catalogo.csv'));
    const fromXlsx = await parseBulkExcel(await xlsxFile([products(['Pañal Suave', 'Acme', 'Bebés > Higiene', 'ventas@acme.com', 1.5])]));
    expect(fromCsv.dto).toEqual(fromXlsx.dto);
    expect(fromCsv.rawHeaders.products.slice(0, 4)).toEqual(header.slice(0, 4));
  });

  it('takes ";" from the header line though every data row holds decimal commas', async () => {
    const text = [
      'Título;Marca;Categoría;Email Proveedor;Peso (kg);Ancho (cm);Alto (cm);Profundidad (cm)',
      'Caramelo ácido;Arcor;Golosinas;v@a.com;0,05;1,38;12;1.234,5',
      'Pastilla;Arcor;Golosinas;v@a.com;0,5;2.5;;4',
      '',
    ].join('\r\n');
    const { dto } = await parseBulkExcel(new File([windows1252(text)], 'golosinas.csv'));
    expect(dto.products.map((product) => [product.title, product.weight, product.width, product.height, product.depth])).toEqual([
      ['Caramelo ácido', 0.05, 1.38, 12, 1234.5],
      ['Pastilla', 0.5, 2.5, undefined, 4],
    ]);
  });

  describe('numbers of a CSV follow the way the file writes them', () => {
    // One product whose width is `width`, beside a price that shows (or not) how the file writes decimals.
    const csv = (delimiter: ';' | ',', price: string, width: string) => {
      const cell = (text: string) => (text.includes(delimiter) ? `"${text}"` : text);
      const lines = [['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Precio', 'Ancho (cm)'], ['Mate', 'Acme', 'Almacén', 'v@acme.com', price, width]];
      return new File([lines.map((line) => line.map(cell).join(delimiter)).join('\r\n')], 'catalogo.csv');
    };
    const twoWays = (written: string, decimalComma: string, decimalPoint: string) =>
      `Productos, fila 2, width: "${written}" puede ser ${decimalComma} o ${decimalPoint} y el archivo no indica cuál. Escribí el valor en su campo, o guardá el archivo sin separador de miles y volvé a subirlo.`;

    it.each<[string, ';' | ',', string, string, number | string]>([
      // LibreOffice es-AR saving "as shown": "#.##0" beside prices "1.234,50".
      ['decimal commas', ';', '1.234,50', '1.234', 1234],
      ['decimal commas', ';', '1.234,50', '1.234,50', 1234.5],
      ['decimal commas', ';', '1.234,50', '1,5', 1.5],
      ['decimal commas', ';', '1.234,50', '1234', 1234],
      ['decimal commas', ';', '99,90', '12.345.678', 12345678],
      ['decimal points', ',', '1234.50', '1.234', 1.234],
      ['decimal points', ',', '1234.50', '1.5', 1.5],
      ['decimal points', ',', '1234.50', '1,234', 1234],
      ['decimal points', ',', '1,234.50', '1234', 1234],
      // Only one reading: taken whatever else the file writes.
      ['decimal points', ',', '1234.50', '1,5', 1.5],
      ['decimal commas', ';', '1.234,50', '1.5', 1.5],
      // No evidence either way (the ";" alone tells nothing).
      ['no evidence', ';', '1234', '1.234', twoWays('1.234', '1234', '1,234')],
      ['no evidence', ',', '1234', '1,234', twoWays('1,234', '1,234', '1234')],
      ['no evidence', ';', '', '1234', 1234],
      ['no evidence', ';', '', '0,125', 0.125],
      ['no evidence', ',', '', '0.125', 0.125],
    ])('a file with %s (%s, price %j) reads the width %j as %j', async (_, delimiter, price, width, expected) => {
      const { dto } = await parseBulkExcel(csv(delimiter, price, width));
      const messages = validateBulkDto(dto).map((issue) => issue.message);
      if (typeof expected === 'number') {
        expect([dto.products[0].width, messages]).toEqual([expected, []]);
      } else {
        expect([dto.products[0].width, messages]).toEqual([undefined, [expected]]);
      }
    });

    it('reads a number two ways when the file writes decimals both ways', async () => {
      const file = new File(['Título;Precio;Peso (kg);Ancho (cm)\r\nMate;1.234,50;1.5;1.234\r\n'], 'catalogo.csv');
      const [product] = (await parseBulkExcel(file)).dto.products;
      expect([product.weight, product.width, product.unreadCells]).toEqual([1.5, undefined, { width: { fault: 'ambiguous-number', written: '1.234', readings: [1234, 1.234] } }]);
    });
  });

  const unreadable = { title: 'Error al leer el archivo', description: 'El archivo no es una planilla .xlsx válida o está vacío.' };
  it.each([
    ['an .xls', 'catalogo.xls', new Uint8Array(1), { title: 'Formato no soportado' }],
    ['a file over 20 MB', 'catalogo.xlsx', new Uint8Array(20 * 1024 * 1024 + 1), { title: 'Archivo demasiado grande' }],
    // An old Excel file keeps its compound-document signature under the new name.
    ['an .xls renamed .xlsx', 'catalogo.xlsx', Uint8Array.of(0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1, ...new Uint8Array(504)), unreadable],
    ['an empty .xlsx', 'catalogo.xlsx', new Uint8Array(0), unreadable],
    ['a cut zip', 'catalogo.xlsx', Uint8Array.of(0x50, 0x4b, 0x03, 0x04, 0x14, 0x00), unreadable],
  ])('refuses %s in Spanish', async (_, name, bytes, refusal) => {
    await expect(parseBulkExcel(new File([bytes], name))).rejects.toMatchObject(refusal);
  });
});

describe('readDecimal', () => {
  it.each([
    ['0,05', 0.05],
    ['1,38', 1.38],
    ['1.234,5', 1234.5],
    ['2.5', 2.5],
    // In a field or a workbook's text cell a lone mark is the decimal one.
    ['1.234', 1.234],
    ['1,234', 1.234],
    ['0.125', 0.125],
    ['1.234.567', 1234567],
    ['1,234.5', 1234.5],
    [' 7 ', 7],
    ['-1', -1],
    [3.25, 3.25],
    ['', undefined],
    [null, undefined],
    ['abc', 'invalid'],
    ['1,2,3', 'invalid'],
    ['12.34.5,6', 'invalid'],
    ['0x10', 'invalid'],
    ['5 kg', 'invalid'],
    [true, 'invalid'],
  ])('%j reads %j', (written, expected) => {
    expect(readDecimal(written)).toBe(expected);
  });
});

const product = (title: string, sourceRow: number, extra: object = {}) => ({
  title,
  brand: 'Acme',
  category: 'Almacén > Yerbas',
  supplierEmail: 'ventas@acme.com',
  _sourceRow: sourceRow,
  ...extra,
});

describe('validateBulkDto', () => {
  it('reports each fault with its place, in order', () => {
    const issues = validateBulkDto({
      products: [
        product('Yerba Mate 1 kg', 2),
        product('YERBA MATE 1 KG', 3, { brand: 'ACME', category: 'almacén > yerbas' }),
        product('', 4, { weight: -1, invalidNumbers: { height: '0,5 cm' }, supplierEmail: 'no-es-mail', secondarySupplierEmail: 'otro@', category: 'A > B>C' }),
      ],
    });
    expect(issues.map((entry) => [entry.code, entry.identifier, entry.row, entry.field])).toEqual([
      ['E103_DUPLICATE_IN_FILE', 'YERBA MATE 1 KG', undefined, undefined],
      ['E003_EMPTY_REQUIRED', '', 4, 'title'],
      ['E005_INVALID_EMAIL', 'no-es-mail', 4, 'supplierEmail'],
      ['E005_INVALID_EMAIL', 'otro@', 4, 'secondarySupplierEmail'],
      ['E006_RESERVED_SEPARATOR', 'B>C', 4, 'category'],
      ['E004_INVALID_TYPE', '-1', 4, 'weight'],
      ['E004_INVALID_TYPE', '0,5 cm', 4, 'height'],
    ]);
    expect(issues[0].rows).toEqual([2, 3]);
    expect(issues.map((entry) => entry.message)).toEqual([
      'Productos, filas 2 y 3: combinación título + marca + categoría duplicada en el archivo.',
      'Productos, fila 4: el campo "title" es obligatorio.',
      'Productos, fila 4: "no-es-mail" no es un email válido.',
      'Productos, fila 4: "otro@" no es un email válido.',
      'Productos, fila 4, category: el nombre "B>C" no puede contener el carácter ">".',
      'Productos, fila 4, weight: se esperaba número >= 0 y se recibió "-1".',
      'Productos, fila 4, height: se esperaba número >= 0 y se recibió "0,5 cm".',
    ]);
  });

  it('checks the limits first', () => {
    const many = Array.from({ length: 2001 }, (_, index) => product(`P${index}`, index + 2));
    const suppliers = Array.from({ length: 501 }, (_, index) => ({ email: `p${index}@prov.com`, name: 'Prov' }));
    const issues = validateBulkDto({ products: many, newSuppliers: suppliers });
    expect(issues.map((entry) => [entry.identifier, entry.message])).toEqual([
      ['2001', 'El archivo excede el límite de 2000 productos.'],
      ['501', 'Proveedores nuevos: el archivo excede el límite de 500 proveedores nuevos.'],
    ]);
  });

  it('checks new suppliers: e-mail missing, invalid or repeated, name missing', () => {
    const issues = validateBulkDto({
      products: [],
      newSuppliers: [
        { email: 'a@prov.com', name: 'A' },
        { email: '', name: '' },
        { email: 'a@prov.com', name: 'Otra A' },
        { email: 'mal', name: 'M' },
      ],
    });
    expect(issues.map((entry) => entry.message)).toEqual([
      'Proveedores nuevos, fila 3: el campo "email" es obligatorio.',
      'Proveedores nuevos, fila 3: el campo "name" es obligatorio.',
      'Proveedores nuevos, filas 2 y 4: el email "a@prov.com" aparece más de una vez.',
      'Proveedores nuevos, fila 5: "mal" no es un email válido.',
    ]);
  });
});

describe('bulkErrorMessage', () => {
  it.each([
    ['X999', {}, 'Error desconocido: X999'],
    ['E201_BRAND_CREATE_FAILED', { brand: 'Acme' }, 'No se pudo crear la marca "Acme": {cause}.'],
    ['W001_PRODUCT_ALREADY_EXISTS', { row: 7, title: 'Mate' }, 'Productos, fila 7: "Mate" ya existe en el catálogo. Será omitido.'],
  ])('%s with %j', (code, values, message) => {
    expect(bulkErrorMessage(code, values)).toBe(message);
  });
});

describe('two headers of one field', () => {
  // "Nombre" is an alias of the title, "Correo proveedor" of the supplier's e-mail: each second column is left unread.
  const headers = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Nombre', 'Correo proveedor'];
  const cells = ['Yerba Suave', 'Acme', 'Almacén > Yerbas', 'ventas@acme.com.ar', 'Otro nombre', 'otro@acme.com.ar'];
  const csv = (rows: string[][]) => new File([rows.map((line) => line.join(';')).join('\r\n')], 'catalogo.csv');
  const suppliers = { name: 'Proveedores nuevos', rows: [['Email', 'Nombre', 'Email'], ['ventas@acme.com.ar', 'Acme SA', 'otro@acme.com.ar']] };
  const title = 'Hoja "Productos": los encabezados "Título" (columna A) y "Nombre" (columna E) corresponden al mismo campo, "Título". Se lee la columna A, y la columna E queda sin leer. Si tiene otros datos, cambiá el nombre de su encabezado y volvé a subir el archivo.';
  const email = 'Hoja "Productos": los encabezados "Email Proveedor" (columna D) y "Correo proveedor" (columna F) corresponden al mismo campo, "Email Proveedor".';

  it.each([
    ['a workbook', async () => xlsxFile([{ name: 'Productos', rows: [headers, cells] }, suppliers])],
    ['a CSV', async () => csv([headers, cells])],
  ])('in %s, the first column is read and the review names both headers and the field', async (kind, file) => {
    const result = await parseBulkExcel(await file());
    expect(result.dto.products[0]).toMatchObject({ title: 'Yerba Suave', supplierEmail: 'ventas@acme.com.ar' });
    const messages = fileWarnings(result).map((warning) => warning.message);
    expect(messages[0]).toBe(title);
    expect(messages[1]).toContain(email);
    if (kind === 'a workbook') {
      expect(result.dto.newSuppliers).toEqual([{ email: 'ventas@acme.com.ar', name: 'Acme SA', _sourceRow: 2 }]);
      expect(messages[2]).toContain('Hoja "Proveedores nuevos": los encabezados "Email" (columna A) y "Email" (columna C) corresponden al mismo campo, "Email".');
    }
    expect(messages).toHaveLength(kind === 'a workbook' ? 3 : 2);
  });

  it('holds when the first column is empty in a row, and for a field the assistant\'s mapping brings twice', async () => {
    const file = await xlsxFile([{ name: 'Productos', rows: [[...headers, 'Artículo'], ['', ...cells.slice(1), 'Mate'], cells] }]);
    const result = await parseBulkExcel(file, { Artículo: 'title' });
    // The empty title stays empty (an error the review shows), never filled from "Nombre" or "Artículo".
    expect(result.dto.products.map((product) => product.title)).toEqual(['', 'Yerba Suave']);
    expect(result.repeatedHeaders.map(({ header, repeatedHeader, field }) => [header, repeatedHeader, field])).toEqual([
      ['Título', 'Nombre', 'title'],
      ['Email Proveedor', 'Correo proveedor', 'supplierEmail'],
      ['Título', 'Artículo', 'title'],
    ]);
  });
});

describe('merged cells', () => {
  const wide = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)', 'Descripción Corta', 'Descripción Larga', 'Alto (cm)'];
  const yerba = ['Yerba', 'Acme', 'Almacén > Yerbas', 'ventas@acme.com.ar', 1, 'Corta', 'Larga y detallada', 4];
  const read = async (rows: unknown[][], merges: string[]) => parseBulkExcel(await xlsxFile([{ name: 'Productos', rows, merges }]));

  it.each([
    // The header merged over F:G names F alone; G's values are never read as F's field, nor F's lost.
    ['F1:G1', { shortDescription: 'Corta', longDescription: undefined, height: 4 }, [{ range: 'F1:G1', header: 'Descripción Corta', column: 'F', unread: ['G'] }]],
    ['F1:H1', { shortDescription: 'Corta', longDescription: undefined, height: undefined }, [{ range: 'F1:H1', header: 'Descripción Corta', column: 'F', unread: ['G', 'H'] }]],
    // A header merged down over a data row: that row's cell is no value, never the header's text.
    ['A1:A2', { title: '' }, []],
  ])('a header over %s is read as its first column, the others unmapped and named', async (range, expected, mergedHeaders) => {
    const result = await read([wide, yerba], [range]);
    const [product] = result.dto.products;
    expect(Object.fromEntries(Object.keys(expected).map((key) => [key, product[key as keyof typeof product]]))).toEqual(expected);
    expect(result.mergedHeaders).toEqual(mergedHeaders.map((merged) => ({ sheet: 'Productos', ...merged })));
  });

  it('says which columns are left unread', async () => {
    const [two, one] = (await read([wide, yerba], ['F1:H1', 'B1:C1'])).mergedHeaders.map((merged) => mergedHeaderWarning(merged).message);
    expect(one).toBe(
      'Hoja "Productos": el encabezado "Descripción Corta" ocupa las celdas unidas F1:H1. Se lee como la columna F, y las columnas G y H quedan sin leer. Si esas columnas tienen datos, separá las celdas del encabezado, escribí el nombre de cada columna y volvé a subir el archivo.',
    );
    expect(two).toContain('"Marca" ocupa las celdas unidas B1:C1. Se lee como la columna B, y la columna C queda sin leer.');
  });

  it('a data cell merged down shows on each of its rows; merged across, it stays in its own column', async () => {
    const second = ['Mate', '', '', 'ventas@acme.com.ar', 2, 'Otra', '', 5];
    const result = await read([wide, yerba, second], ['B2:B3', 'F3:G3']);
    expect(result.dto.products.map((product) => [product.brand, product.category, product.shortDescription, product.longDescription])).toEqual([
      ['Acme', 'Almacén > Yerbas', 'Corta', 'Larga y detallada'],
      ['Acme', '', 'Otra', undefined],
    ]);
  });
});

describe('a file over the limit of products', () => {
  const refused = { title: 'Archivo demasiado grande', description: 'El archivo excede el límite de 2000 productos. Partilo en archivos de hasta 2000 productos y subí cada uno por separado.' };
  const many = (count: number) => Array.from({ length: count }, (_, at) => row(`Producto ${at + 1}`));
  const csvOf = (rows: unknown[][]) => new File([[header, ...rows].map((line) => line.join(';')).join('\r\n')], 'catalogo.csv');

  it.each([
    ['a workbook', async (rows: unknown[][]) => xlsxFile([{ name: 'Hoja1', rows: [['x']] }, products(...rows)])],
    ['a CSV', async (rows: unknown[][]) => csvOf(rows)],
  ])('%s is refused before its rows become products', async (_kind, fileOf) => {
    await expect(parseBulkExcel(await fileOf(many(2002)))).rejects.toMatchObject(refused);
    // The template's example row on top of 2,000 products is within it.
    const within = await parseBulkExcel(await fileOf([row('BORRAR ESTA FILA'), ...many(2000)]));
    expect(within.dto.products).toHaveLength(2000);
  });
});

describe('a measure no product can have', () => {
  it.each([
    [1e308, '-'],
    ['1e308', '-'],
    [-1e308, '-'],
  ])('%j is refused with its E004, never written in e-notation', async (weight, shown) => {
    const { dto } = await parseBulkExcel(await xlsxFile([products(row('Yerba', [weight]))]));
    expect([dto.products[0].weight, dto.products[0].invalidNumbers]).toEqual([undefined, { weight: shown }]);
    expect(validateBulkDto(dto).map((issue) => issue.message)).toEqual([`Productos, fila 2, weight: se esperaba número >= 0 y se recibió "${shown}".`]);
  });
});
