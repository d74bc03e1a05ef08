import { describe, expect, it } from 'vitest';
import { parseSheets } from './parse-bulk-excel';
import { rawXlsx } from './raw-xlsx-fixture';
import { readSpreadsheet, type Cell } from './read-spreadsheet';
import { validateBulkDto } from './validate-bulk-dto';

const lastCellOf = async (cells: string, sharedStrings: string[] = []): Promise<Cell> => {
  const [sheet] = await readSpreadsheet(rawXlsx([{ name: 'Productos', cells: `<row r="1">${cells}</row>` }], { sharedStrings }));
  return sheet.rows[0].at(-1) as Cell;
};

const noResult = (formula: string): Cell => ({ fault: 'formula-without-result', formula });

describe('reading an .xlsx cell', () => {
  // Each cell as the program named saves it.
  it.each<[string, string, string[], Cell]>([
    ['a number', '<c r="A1"><v>2.5</v></c>', [], 2.5],
    ['a shared-string text', '<c r="A1" t="s"><v>0</v></c>', ['Yerba'], 'Yerba'],
    ['an inline text (openpyxl)', '<c r="A1" t="inlineStr"><is><t>Mate</t></is></c>', [], 'Mate'],
    ['a date', '<c r="A1" s="1"><v>45293</v></c>', [], '2024-01-02T00:00:00.000Z'],
    ['a yes/no', '<c r="A1" t="b"><v>1</v></c>', [], true],
    ['a formula with a number result', '<c r="A1"><f>0.5*2</f><v>1</v></c>', [], 1],
    ['a formula whose result is 0', '<c r="A1"><f>1-1</f><v>0</v></c>', [], 0],
    ['a formula with a text result', '<c r="A1" t="str"><f>CONCATENATE("Té ","verde")</f><v>Té verde</v></c>', [], 'Té verde'],
    ['a formula whose text result is empty (Excel)', '<c r="A1" t="str"><f>IF(1,"","x")</f><v></v></c>', [], ''],
    ['a formula with a shared-string result (Gnumeric)', '<c r="A1" t="s"><f>"Mate"</f><v>1</v></c>', ['Yerba', 'Mate'], 'Mate'],
    ['a formula whose result is false', '<c r="A1" t="b"><f>1&gt;2</f><v>0</v></c>', [], false],
    ['a formula with a date result', '<c r="A1" s="1"><f>DATE(2024,1,2)</f><v>45293</v></c>', [], '2024-01-02T00:00:00.000Z'],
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
      ['E008_FORMULA_WITHOUT_RESULT', 'Productos, fila 4, weight: la celda tiene una fórmula sin valor calculado. Abrí el archivo en tu planilla, guardalo y volvé a subirlo.'],
      ['E009_CELL_ERROR_VALUE', 'Productos, fila 4, width: la celda tiene el error #DIV/0!. Corregí la fórmula en tu planilla, guardala y volvé a subirla.'],
      // The title's own error, and no "obligatorio" besides it.
      ['E008_FORMULA_WITHOUT_RESULT', 'Productos, fila 5, title: la celda tiene una fórmula sin valor calculado. Abrí el archivo en tu planilla, guardalo y volvé a subirlo.'],
      ['E008_FORMULA_WITHOUT_RESULT', 'Proveedores nuevos, fila 2, name: la celda tiene una fórmula sin valor calculado. Abrí el archivo en tu planilla, guardalo y volvé a subirlo.'],
    ]);
  });
});
