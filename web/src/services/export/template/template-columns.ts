// The columns of the bulk-upload template. Their header texts are the ones the
// bulk-upload reader maps to fields, so a filled template reads back as is.

export interface TemplateColumn {
  header: string;
  key: string;
  width: number;
}

export const PRODUCT_COLUMNS: readonly TemplateColumn[] = [
  { header: 'Título', key: 'title', width: 32 },
  { header: 'Marca', key: 'brand', width: 18 },
  { header: 'Categoría', key: 'category', width: 32 },
  { header: 'Email Proveedor', key: 'supplierEmail', width: 28 },
  { header: 'Email Proveedor Secundario', key: 'secondarySupplierEmail', width: 28 },
  { header: 'Descripción Corta', key: 'shortDescription', width: 35 },
  { header: 'Descripción Larga', key: 'longDescription', width: 35 },
  { header: 'Peso (kg)', key: 'weight', width: 10 },
  { header: 'Ancho (cm)', key: 'width', width: 10 },
  { header: 'Alto (cm)', key: 'height', width: 10 },
  { header: 'Profundidad (cm)', key: 'depth', width: 14 },
  { header: '¿Tiene Variantes?', key: 'hasVariants', width: 16 },
  { header: 'Grupo de Variantes', key: 'variantGroup', width: 20 },
  { header: 'Atributo 1 - Nombre', key: 'attr1_name', width: 16 },
  { header: 'Atributo 1 - Valor', key: 'attr1_value', width: 16 },
  { header: 'Atributo 2 - Nombre', key: 'attr2_name', width: 16 },
  { header: 'Atributo 2 - Valor', key: 'attr2_value', width: 16 },
  { header: 'Atributo 3 - Nombre', key: 'attr3_name', width: 16 },
  { header: 'Atributo 3 - Valor', key: 'attr3_value', width: 16 },
];

export const SUPPLIER_COLUMNS: readonly TemplateColumn[] = [
  { header: 'Email', key: 'email', width: 32 },
  { header: 'Nombre', key: 'name', width: 32 },
  { header: 'Teléfono', key: 'phone', width: 22 },
  { header: 'CUIT/RUT', key: 'taxId', width: 22 },
];

/** Header texts the reader accepts besides the template's own. */
const READER_ONLY_PRODUCT_HEADERS: Record<string, string> = {
  Producto: 'title',
  Nombre: 'title',
  'Nombre del producto': 'title',
  'Nombre producto': 'title',
  Descripcion: 'shortDescription',
  Descripción: 'shortDescription',
  Proveedor: 'supplierEmail',
  'Email proveedor': 'supplierEmail',
  'Correo proveedor': 'supplierEmail',
  Categoria: 'category',
  Peso: 'weight',
  Ancho: 'width',
  Alto: 'height',
  Profundidad: 'depth',
};

const toMap = (columns: readonly TemplateColumn[]) =>
  Object.fromEntries(columns.map((column) => [column.header, column.key]));

/** Header text to field key, as the bulk-upload reader maps the product sheet. */
export const productColumnMap: Readonly<Record<string, string>> = {
  ...toMap(PRODUCT_COLUMNS),
  ...READER_ONLY_PRODUCT_HEADERS,
};

/** Header text to field key of the new-suppliers sheet. */
export const supplierColumnMap: Readonly<Record<string, string>> = toMap(SUPPLIER_COLUMNS);

/** Row 2 of "Productos": an example the reader skips (its title begins with "BORRAR"). */
export const templateExampleRow: Readonly<Record<string, string | number>> = {
  title: 'BORRAR ESTA FILA — Martillo Stanley 16oz',
  shortDescription: 'Mango de madera, cabeza forjada',
  weight: 0.5,
  width: 12,
  height: 33,
  depth: 4,
  hasVariants: 'No',
  attr1_name: 'Color',
  attr1_value: 'Rojo',
};

/** Rows 2 to 2001 carry the drop-downs: the reader takes at most 2000 products. */
export const TEMPLATE_PRODUCT_ROWS = 2000;
