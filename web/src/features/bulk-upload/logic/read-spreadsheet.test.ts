import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Cell } from './cell-types';
import { parseBulkExcel, parseSheets } from './parse-bulk-excel';
import { rawXlsx } from './raw-xlsx-fixture';
import { readSpreadsheet } from './read-spreadsheet';
import { validateBulkDto } from './validate-bulk-dto';

// The second reading of a workbook's XML, made to fail as a platform's inflater or a part it cannot take would.
const secondReading = vi.hoisted(() => ({ fails: undefined as undefined | 'throws' | 'misses-the-sheet' }));
vi.mock('./stored-formula-results', async (importOriginal) => {
  const original = await importOriginal<typeof import('./stored-formula-results')>();
  return {
    ...original,
    readStoredFormulaResults: async (bytes: ArrayBuffer) => {
      if (secondReading.fails === 'throws') throw new TypeError('Decompression failed');
      const stored = await original.readStoredFormulaResults(bytes);
      return secondReading.fails === 'misses-the-sheet' ? { ...stored, sheets: new Map() } : stored;
    },
  };
});
afterEach(() => {
  secondReading.fails = undefined;
});

// Cell style 2 on: these formats, in order.
const dateFormats = ['[$-2C0A]DD/MM/YYYY', 'd "de" mmmm "de" yyyy', 'dd/mm/yyyy hh:mm', 'mmm-yy', 'yyyy-mm-dd'];

const lastCellOf = async (cells: string, sharedStrings: string[] = []): Promise<Cell> => {
  const [sheet] = await readSpreadsheet(rawXlsx([{ name: 'Productos', cells: `<row r="1">${cells}</row>` }], { sharedStrings, dateFormats }));
  return sheet.rows[0].at(-1) as Cell;
};

const noResult = (formula: string): Cell => ({ fault: 'formula-without-result', formula });

// How to make the results real, in the two programs shops use, and what to check before the next upload.
const withoutResultAdvice =
  'la celda tiene una fórmula sin valor calculado. Hacé que tu planilla calcule los resultados antes de guardar: en LibreOffice, Datos › Calcular › Recalcular incondicionalmente (Ctrl+Mayús+F9); en Excel, Fórmulas › Calcular ahora (F9). También podés copiar las celdas y pegarlas como valores (LibreOffice: Pegar solo valores; Excel: Pegar valores). Antes de volver a subirlo, revisá que esas celdas muestren el valor esperado y no 0.';

describe('reading an .xlsx cell', () => {
  // Each cell as the program named saves it.
  it.each<[string, string, string[], Cell]>([
    ['a number', '<c r="A1"><v>2.5</v></c>', [], 2.5],
    ['a shared-string text', '<c r="A1" t="s"><v>0</v></c>', ['Yerba'], 'Yerba'],
    ['an inline text (openpyxl)', '<c r="A1" t="inlineStr"><is><t>Mate</t></is></c>', [], 'Mate'],
    // A date is the text the sheet shows: Excel's short date as a shop in Argentina sees it, else the cell's own format.
    ['a date in the short date format', '<c r="A1" s="1"><v>45293</v></c>', [], { date: '02/01/2024' }],
    ['a date typed in LibreOffice es-AR', '<c r="A1" s="2"><v>45728</v></c>', [], { date: '12/03/2025' }],
    ['a date with words', '<c r="A1" s="3"><v>45293</v></c>', [], { date: '2 de enero de 2024' }],
    ['a date and time', '<c r="A1" s="4"><v>45293.5625</v></c>', [], { date: '02/01/2024 13:30' }],
    ['a month', '<c r="A1" s="5"><v>45293</v></c>', [], { date: 'ene-24' }],
    ['an ISO day', '<c r="A1" s="6"><v>45728</v></c>', [], { date: '2025-03-12' }],
    ['a yes/no', '<c r="A1" t="b"><v>1</v></c>', [], true],
    ['a formula with a number result', '<c r="A1"><f>0.5*2</f><v>1</v></c>', [], 1],
    ['a formula whose result is 0', '<c r="A1"><f>1-1</f><v>0</v></c>', [], 0],
    ['a formula with a text result', '<c r="A1" t="str"><f>CONCATENATE("Té ","verde")</f><v>Té verde</v></c>', [], 'Té verde'],
    ['a formula whose text result is empty (Excel)', '<c r="A1" t="str"><f>IF(1,"","x")</f><v></v></c>', [], ''],
    ['a formula with a shared-string result (Gnumeric)', '<c r="A1" t="s"><f>"Mate"</f><v>1</v></c>', ['Yerba', 'Mate'], 'Mate'],
    ['a formula whose result is false', '<c r="A1" t="b"><f>1&gt;2</f><v>0</v></c>', [], false],
    ['a formula with a date result', '<c r="A1" s="2"><f>DATE(2025,3,12)</f><v>45728</v></c>', [], { date: '12/03/2025' }],
    ['a shared formula with its result', '<c r="A1"><f t="shared" ref="A1:B1" si="0">1+1</f><v>2</v></c><c r="B1"><f t="shared" si="0"/><v>2</v></c>', [], 2],
    ['a formula without a result (openpyxl)', '<c r="A1"><f>0.5*2</f><v></v></c>', [], noResult('0.5*2')],
    ['a formula with no <v> at all', '<c r="A1"><f>H2/20</f></c>', [], noResult('H2/20')],
    ['a shared formula without a result', '<c r="A1"><f t="shared" ref="A1:B1" si="0">1+1</f><v>2</v></c><c r="B1"><f t="shared" si="0"/></c>', [], noResult('A1')],
    ['a formula whose result is an error', '<c r="A1" t="e"><f>1/0</f><v>#DIV/0!</v></c>', [], { fault: 'error-value', error: '#DIV/0!' }],
    ['an error value', '<c r="A1" t="e"><v>#N/A</v></c>', [], { fault: 'error-value', error: '#N/A' }],
  ])('%s', async (_case, cells, sharedStrings, expected) => {
    expect(await lastCellOf(cells, sharedStrings)).toEqual(expected);
  });

  it('reads sheets named past 31 characters, two alike in their first 31 too, and one named History', async () => {
    const long = 'catalogo-de-productos-distribuidora-norte-diciembre-2026.csv';
    const sheets = await readSpreadsheet(
      rawXlsx([
        { name: long, cells: '<row r="1"><c r="A1" t="inlineStr"><is><t>Título</t></is></c></row><row r="2"><c r="A2" t="s"><f>"Yerba"</f><v>0</v></c></row>' },
        { name: `${long} (2)`, cells: '<row r="1"><c r="A1"><v>7</v></c></row>' },
        { name: 'History', cells: '<row r="1"><c r="A1"><v>8</v></c></row>' },
      ], { sharedStrings: ['Yerba'] }),
    );
    expect(sheets).toEqual([
      { name: long, rows: [['Título'], ['Yerba']] },
      { name: `${long} (2)`, rows: [[7]] },
      { name: 'History', rows: [[8]] },
    ]);
  });
});

describe('a cell without a value to read', () => {
  const header = ['Título', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)', 'Ancho (cm)'];
  const fault = (formula: string): Cell => ({ fault: 'formula-without-result', formula });

  it('is an error naming the sheet, row and column, and never an empty or absent value', () => {
    const parsed = parseSheets([
      {
        name: 'Productos',
        rows: [
          header,
          ['Yerba', 'Playadito', 'Almacén > Infusiones', 'ventas@acme.com.ar', 1, 10],
          [],
          ['Té verde', 'Taragüi', 'Almacén > Infusiones', 'ventas@acme.com.ar', fault('0.5*2'), { fault: 'error-value', error: '#DIV/0!' }],
          [fault('CONCATENATE("Mate ","cocido")'), 'Taragüi', 'Almacén > Infusiones', 'ventas@acme.com.ar', 2, 3],
        ],
      },
      { name: 'Proveedores nuevos', rows: [['Email', 'Nombre'], ['nuevo@prov.com', fault('B1')]] },
    ]);
    const [first, second, third] = parsed.dto.products;
    expect(first.unreadCells).toBeUndefined();
    expect([second.weight, second.width, second.unreadCells]).toEqual([undefined, undefined, { weight: fault('0.5*2'), width: { fault: 'error-value', error: '#DIV/0!' } }]);
    expect([third.title, third.unreadCells]).toEqual(['', { title: fault('CONCATENATE("Mate ","cocido")') }]);
    expect(validateBulkDto(parsed.dto).map((issue) => [issue.code, issue.message])).toEqual([
      ['E008_FORMULA_WITHOUT_RESULT', `Productos, fila 4, weight: ${withoutResultAdvice}`],
      ['E009_CELL_ERROR_VALUE', 'Productos, fila 4, width: la celda tiene el error #DIV/0!. Corregí la fórmula en tu planilla, guardala y volvé a subirla.'],
      // The title's own error, and no "obligatorio" besides it.
      ['E008_FORMULA_WITHOUT_RESULT', `Productos, fila 5, title: ${withoutResultAdvice}`],
      ['E008_FORMULA_WITHOUT_RESULT', `Proveedores nuevos, fila 2, name: ${withoutResultAdvice}`],
    ]);
  });
});

const productsHeader = '<row r="1"><c r="A1" t="inlineStr"><is><t>Título</t></is></c><c r="B1" t="inlineStr"><is><t>Descripción Corta</t></is></c><c r="C1" t="inlineStr"><is><t>Peso (kg)</t></is></c></row>';
const issuesOf = async (file: File) => validateBulkDto((await parseBulkExcel(file)).dto).map((issue) => [issue.code, issue.row, issue.field]);

describe('a workbook that says its formulas are not calculated', () => {
  // As xlsxwriter (and pandas through it) saves formulas it was given no result for: 0 as the result, and the whole workbook to calculate on opening.
  const cells = `${productsHeader}<row r="2"><c r="A2"><f>CONCATENATE("Mate ","cocido")</f><v>0</v></c><c r="B2"><f>LEFT("Caja",4)</f><v>0</v></c><c r="C2"><f>0.5*2</f><v>0</v></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>Yerba</t></is></c><c r="C3"><v>0.5</v></c></row>`;

  // xlsxwriter writes a result it was given with its type: only its stand-in 0 (or none) is no result.
  it.each<[string, string, Cell]>([
    ['a text result', '<c r="A1" t="str"><f>CONCATENATE("Té ","verde")</f><v>Té verde</v></c>', 'Té verde'],
    ['a text result "0"', '<c r="A1" t="str"><f>TEXT(0,"0")</f><v>0</v></c>', '0'],
    ['a number other than 0', '<c r="A1"><f>0.5*2</f><v>1</v></c>', 1],
    ['a negative number', '<c r="A1" t="n"><f>-1</f><v>-1.5</v></c>', -1.5],
    ['a yes/no', '<c r="A1" t="b"><f>1&gt;2</f><v>0</v></c>', false],
    ['an error value', '<c r="A1" t="e"><f>1/0</f><v>#DIV/0!</v></c>', { fault: 'error-value', error: '#DIV/0!' }],
    ['the stand-in 0', '<c r="A1"><f>0.5*2</f><v>0</v></c>', noResult('0.5*2')],
    ['the stand-in 0 written as 0.0', '<c r="A1" t="n"><f>H2/20</f><v>0.0</v></c>', noResult('H2/20')],
    ['an empty result (xlsxwriter\'s forced recalculation)', '<c r="A1"><f>H2/20</f><v></v></c>', noResult('H2/20')],
  ])('takes %s', async (_case, cell, expected) => {
    const [sheet] = await readSpreadsheet(rawXlsx([{ name: 'Productos', cells: `<row r="1">${cell}</row>` }], { calculation: 'fullCalcOnLoad="1"' }));
    expect(sheet.rows[0][0]).toEqual(expected);
  });

  it.each([
    ['fullCalcOnLoad="1"', [['E008_FORMULA_WITHOUT_RESULT', 2, 'title'], ['E008_FORMULA_WITHOUT_RESULT', 2, 'shortDescription'], ['E008_FORMULA_WITHOUT_RESULT', 2, 'weight']]],
    ['calcId="191029" fullCalcOnLoad="true"', [['E008_FORMULA_WITHOUT_RESULT', 2, 'title'], ['E008_FORMULA_WITHOUT_RESULT', 2, 'shortDescription'], ['E008_FORMULA_WITHOUT_RESULT', 2, 'weight']]],
  ])('holds each formula as one without its result (%s), and reads the other cells', async (calculation, expected) => {
    const file = rawXlsx([{ name: 'Productos', cells }], { calculation });
    const [first, second] = (await parseBulkExcel(file)).dto.products;
    expect([first.title, first.shortDescription, first.weight]).toEqual(['', undefined, undefined]);
    expect([second.title, second.weight]).toEqual(['Yerba', 0.5]);
    expect((await issuesOf(file)).filter(([code]) => code === 'E008_FORMULA_WITHOUT_RESULT')).toEqual(expected);
  });

  it('takes a stored 0 as the result where the workbook says its results are calculated', async () => {
    const file = rawXlsx([{ name: 'Productos', cells }], { calculation: 'calcId="191029" fullCalcOnLoad="0"' });
    const [first] = (await parseBulkExcel(file)).dto.products;
    expect([first.title, first.shortDescription, first.weight]).toEqual(['0', '0', 0]);
  });
});

describe('a date cell', () => {
  it('is the text the sheet shows in a text field, and an error in a number field', async () => {
    const file = rawXlsx(
      [{ name: 'Productos', cells: `${productsHeader}<row r="2"><c r="A2" s="1"><v>45293</v></c><c r="B2" s="2"><v>45728</v></c><c r="C2" s="2"><v>45728</v></c></row>` }],
      { dateFormats },
    );
    const parsed = await parseBulkExcel(file);
    expect(parsed.dto.products[0]).toMatchObject({ title: '02/01/2024', shortDescription: '12/03/2025', invalidNumbers: { weight: '12/03/2025' } });
    expect(parsed.dto.products[0].weight).toBeUndefined();
    expect(parsed.rawRows[0]).toEqual({ Título: '02/01/2024', 'Descripción Corta': '12/03/2025', 'Peso (kg)': '12/03/2025' });
    expect(validateBulkDto(parsed.dto).find((issue) => issue.field === 'weight')?.message).toBe('Productos, fila 2, weight: se esperaba número >= 0 y se recibió "12/03/2025".');
  });
});

describe('a workbook whose formulas cannot be read a second time', () => {
  const refused = { title: 'Error al leer el archivo', description: 'No pudimos leer la planilla (sus fórmulas no se pudieron leer). Abrila en tu planilla, guardala como .xlsx y volvé a subirla.' };
  // Gnumeric saves a text result as a shared string: the workbook reader alone reads its index (1) for "Mate".
  const gnumeric = () => rawXlsx([{ name: 'Productos', cells: `${productsHeader}<row r="2"><c r="A2" t="s"><f>"Mate"</f><v>1</v></c></row>` }], { sharedStrings: ['Título', 'Mate'] });

  it.each([['throws'], ['misses-the-sheet']] as const)('is refused when the reading %s, never read with another value', async (fails) => {
    secondReading.fails = fails;
    await expect(parseBulkExcel(gnumeric())).rejects.toMatchObject(refused);
  });

  it('reads the results of a workbook whose zip is marked zip64, as streaming writers may mark any file', async () => {
    const file = rawXlsx([{ name: 'Productos', cells: `${productsHeader}<row r="2"><c r="A2" t="s"><f>"Mate"</f><v>1</v></c></row>` }], { sharedStrings: ['Título', 'Mate'], zip64: true });
    expect((await parseBulkExcel(file)).dto.products[0].title).toBe('Mate');
  });

  it('holds a text result whose shared string cannot be found, never its index', async () => {
    const file = rawXlsx([{ name: 'Productos', cells: `${productsHeader}<row r="2"><c r="A2" t="s"><f>"Mate"</f><v>7</v></c></row>` }], { sharedStrings: ['Título'] });
    expect((await parseBulkExcel(file)).dto.products[0]).toMatchObject({ title: '', unreadCells: { title: { fault: 'formula-without-result', formula: '"Mate"' } } });
  });

  it('is not read twice when it has no formulas', async () => {
    secondReading.fails = 'throws';
    const file = rawXlsx([{ name: 'Productos', cells: `${productsHeader}<row r="2"><c r="A2" t="inlineStr"><is><t>Yerba</t></is></c></row>` }]);
    expect((await parseBulkExcel(file)).dto.products[0].title).toBe('Yerba');
  });
});
