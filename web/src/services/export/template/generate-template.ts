// The bulk-upload template: "Productos" to fill, "Proveedores nuevos" for
// suppliers that do not exist yet, and the protected "Referencias" that lists
// the business's brands, suppliers and categories and feeds the drop-downs.
import type ExcelJS from 'exceljs';
import type { Workbook, Worksheet } from 'exceljs';
import type { TemplateCatalog } from './catalog';
import {
  PRODUCT_COLUMNS,
  SUPPLIER_COLUMNS,
  TEMPLATE_PRODUCT_ROWS,
  templateExampleRow,
} from './template-columns';
import { generateSheetPassword } from './sheet-password';

export const PRODUCTS_SHEET = 'Productos';
export const NEW_SUPPLIERS_SHEET = 'Proveedores nuevos';
export const REFERENCES_SHEET = 'Referencias';

const REFERENCE_COLUMNS = [
  { header: 'Marcas', width: 28 },
  { header: '', width: 2 },
  { header: 'Email proveedor', width: 32 },
  { header: 'Nombre proveedor', width: 30 },
  { header: '', width: 2 },
  { header: 'Categorías', width: 48 },
];

function styleHeaderRow(sheet: Worksheet, columnCount: number): void {
  const row = sheet.getRow(1);
  row.height = 24;
  for (let column = 1; column <= columnCount; column++) {
    const cell = row.getCell(column);
    cell.font = { bold: true, color: { argb: 'FFFFFFFF' }, size: 11 };
    cell.fill = { type: 'pattern', pattern: 'solid', fgColor: { argb: 'FF1E3A5F' } };
    cell.alignment = { vertical: 'middle', horizontal: 'left' };
  }
}

function addSheet(workbook: Workbook, name: string): Worksheet {
  // Row 1 stays in view while scrolling.
  return workbook.addWorksheet(name, { views: [{ state: 'frozen', ySplit: 1 }] });
}

type ListValidation = ExcelJS.DataValidation;

/**
 * A drop-down on the template's product rows of one column. It is given as one
 * range (the writer's range form) rather than cell by cell, so the sheet gets
 * no empty cells in rows 3 to 2001.
 */
function listValidation(
  sheet: Worksheet,
  column: string,
  formula: string,
  strict: { title: string; message: string } | null,
): void {
  const validation: ListValidation = strict
    ? {
        type: 'list',
        allowBlank: true,
        formulae: [formula],
        showErrorMessage: true,
        errorStyle: 'stop',
        errorTitle: strict.title,
        error: strict.message,
      }
    : {
        // A new brand, category or supplier may be typed freely.
        type: 'list',
        allowBlank: true,
        formulae: [formula],
        showErrorMessage: false,
        errorStyle: 'warning',
      };
  const ranges = (sheet as unknown as { dataValidations: { add(range: string, v: ListValidation): void } })
    .dataValidations;
  ranges.add(`${column}2:${column}${TEMPLATE_PRODUCT_ROWS + 1}`, validation);
}

function addProductsSheet(workbook: Workbook, catalog: TemplateCatalog): void {
  const sheet = addSheet(workbook, PRODUCTS_SHEET);
  sheet.columns = PRODUCT_COLUMNS.map((column) => ({ header: column.header, key: column.key, width: column.width }));
  styleHeaderRow(sheet, PRODUCT_COLUMNS.length);

  const example = sheet.addRow(
    Object.fromEntries(PRODUCT_COLUMNS.map((column) => [column.key, templateExampleRow[column.key] ?? ''])),
  );
  example.eachCell({ includeEmpty: true }, (cell) => {
    cell.font = { italic: true, color: { argb: 'FF888888' } };
  });

  const reference = (column: string, count: number) => `${REFERENCES_SHEET}!$${column}$2:$${column}$${count + 1}`;
  if (catalog.brands.length > 0) listValidation(sheet, 'B', reference('A', catalog.brands.length), null);
  if (catalog.categories.length > 0) listValidation(sheet, 'C', reference('F', catalog.categories.length), null);
  if (catalog.suppliers.length > 0) {
    listValidation(sheet, 'D', reference('C', catalog.suppliers.length), null);
    listValidation(sheet, 'E', reference('C', catalog.suppliers.length), null);
  }
  listValidation(sheet, 'L', '"Sí,No"', {
    title: 'Valor inválido',
    message: 'Solo se permiten "Sí" o "No"',
  });
}

function addNewSuppliersSheet(workbook: Workbook): void {
  const sheet = addSheet(workbook, NEW_SUPPLIERS_SHEET);
  sheet.columns = SUPPLIER_COLUMNS.map((column) => ({ header: column.header, key: column.key, width: column.width }));
  styleHeaderRow(sheet, SUPPLIER_COLUMNS.length);
}

async function addReferencesSheet(workbook: Workbook, catalog: TemplateCatalog, password: string): Promise<void> {
  const sheet = addSheet(workbook, REFERENCES_SHEET);
  sheet.columns = REFERENCE_COLUMNS.map((column) => ({ header: column.header, width: column.width }));
  styleHeaderRow(sheet, REFERENCE_COLUMNS.length);

  const rowCount = Math.max(catalog.brands.length, catalog.suppliers.length, catalog.categories.length);
  for (let i = 0; i < rowCount; i++) {
    const supplier = catalog.suppliers[i];
    sheet.addRow([
      catalog.brands[i]?.name ?? '',
      '',
      supplier?.email ?? '',
      supplier?.name ?? '',
      '',
      catalog.categories[i]?.breadcrumb ?? '',
    ]);
  }
  // The standard restrictions: every cell locked, nothing editable, selection allowed.
  await sheet.protect(password, { selectLockedCells: true, selectUnlockedCells: true, spinCount: 100000 });
}

export interface GenerateTemplateOptions {
  /** The reference sheet's password; a fresh random one when not given. */
  password?: string;
  now?: Date;
}

/** The template workbook as .xlsx bytes. */
export async function generateTemplate(
  catalog: TemplateCatalog,
  options: GenerateTemplateOptions = {},
): Promise<Uint8Array> {
  // The spreadsheet writer is large: load it only when a template is made.
  const { default: ExcelJS } = await import('exceljs');
  const workbook = new ExcelJS.Workbook();
  workbook.creator = 'Quor';
  workbook.created = options.now ?? new Date();

  addProductsSheet(workbook, catalog);
  addNewSuppliersSheet(workbook);
  await addReferencesSheet(workbook, catalog, options.password ?? generateSheetPassword());

  const buffer = await workbook.xlsx.writeBuffer();
  return new Uint8Array(buffer as ArrayBuffer);
}
