// The text of every issue code of the bulk upload, from the file's checks to
// the import's outcome.

export const bulkErrorMessages: Readonly<Record<string, string>> = {
  E001_MISSING_SHEET: 'Falta la hoja "{sheet}" en el archivo.',
  E002_MISSING_COLUMN: 'Hoja "{sheet}": falta la columna obligatoria "{field}".',
  E003_EMPTY_REQUIRED: '{sheet}, fila {row}: el campo "{field}" es obligatorio.',
  E004_INVALID_TYPE: '{sheet}, fila {row}, {field}: se esperaba {expected} y se recibió "{value}".',
  E005_INVALID_EMAIL: '{sheet}, fila {row}: "{value}" no es un email válido.',
  E006_RESERVED_SEPARATOR: '{sheet}, fila {row}, {field}: el nombre "{value}" no puede contener el carácter ">".',
  E007_FILE_TOO_LARGE: 'El archivo excede el límite de {max} productos.',
  E008_FORMULA_WITHOUT_RESULT:
    '{sheet}, fila {row}, {field}: la celda tiene una fórmula sin valor calculado. Hacé que tu planilla calcule los resultados antes de guardar: en LibreOffice, Datos › Calcular › Recalcular incondicionalmente (Ctrl+Mayús+F9); en Excel, Fórmulas › Calcular ahora (F9). También podés copiar las celdas y pegarlas como valores (LibreOffice: Pegar solo valores; Excel: Pegar valores). Antes de volver a subirlo, revisá que esas celdas muestren el valor esperado y no 0.',
  E009_CELL_ERROR_VALUE: '{sheet}, fila {row}, {field}: la celda tiene el error {value}. Corregí la fórmula en tu planilla, guardala y volvé a subirla.',
  E010_AMBIGUOUS_NUMBER:
    '{sheet}, fila {row}, {field}: "{value}" puede ser {decimalComma} o {decimalPoint} y el archivo no indica cuál. Escribí el valor en su campo, o guardá el archivo sin separador de miles y volvé a subirlo.',
  E101_UNKNOWN_SUPPLIER:
    'Productos, fila {row}: el proveedor "{email}" no existe y no está declarado en la hoja "Proveedores nuevos". Agregalo ahí o usá uno existente.',
  E103_DUPLICATE_IN_FILE: 'Productos, filas {row1} y {row2}: combinación título + marca + categoría duplicada en el archivo.',
  E104_DUPLICATE_SUPPLIER_EMAIL: 'Proveedores nuevos, filas {row1} y {row2}: el email "{email}" aparece más de una vez.',
  E201_BRAND_CREATE_FAILED: 'No se pudo crear la marca "{brand}": {cause}.',
  E202_SUPPLIER_CREATE_FAILED: 'No se pudo crear el proveedor "{email}": {cause}.',
  E203_CATEGORY_CREATE_FAILED: 'No se pudo crear la categoría "{breadcrumb}": {cause}.',
  E204_PRODUCT_PERSIST_FAILED: 'Productos, fila {row}: "{title}" no se pudo guardar. {cause}',
  E205_PRODUCT_DEPENDENCY_FAILED:
    'Productos, fila {row}: "{title}" no se pudo crear porque su {dep} "{depId}" falló antes. Ver error {rootCauseCode}.',
  E206_PRODUCT_WORKFLOW_FAILED: 'Productos, fila {row}: "{title}" se guardó en catálogo pero fallaron los precios o el inventario. {cause}',
  W001_PRODUCT_ALREADY_EXISTS: 'Productos, fila {row}: "{title}" ya existe en el catálogo. Será omitido.',
  W002_BRAND_ALREADY_EXISTS: 'La marca "{brand}" ya existía y fue reutilizada.',
  W003_SUPPLIER_ALREADY_EXISTS: 'El proveedor "{email}" ya existía y fue reutilizado.',
  W004_CATEGORY_ALREADY_EXISTS: 'La categoría "{breadcrumb}" ya existía y fue reutilizada.',
  W005_MERGED_HEADER:
    'Hoja "{sheet}": el encabezado "{header}" ocupa las celdas unidas {range}. Se lee como la columna {column}, y {unread}. Si esas columnas tienen datos, separá las celdas del encabezado, escribí el nombre de cada columna y volvé a subir el archivo.',
  W006_REPEATED_FIELD:
    'Hoja "{sheet}": los encabezados "{header}" (columna {column}) y "{repeatedHeader}" (columna {repeatedColumn}) corresponden al mismo campo, "{field}". Se lee la columna {column}, y la columna {repeatedColumn} queda sin leer. Si tiene otros datos, cambiá el nombre de su encabezado y volvé a subir el archivo.',
};

export type MessageValues = Readonly<Record<string, string | number | undefined>>;

/** Each "{name}" with a value is replaced; one without a value stays as it is. */
export function fillPlaceholders(template: string, values: MessageValues): string {
  return template.replace(/\{(\w+)\}/g, (whole, name: string) => {
    const value = values[name];
    return value === undefined ? whole : String(value);
  });
}

export function bulkErrorMessage(code: string, values: MessageValues = {}): string {
  const template = Object.hasOwn(bulkErrorMessages, code) ? bulkErrorMessages[code] : 'Error desconocido: {code}';
  return fillPlaceholders(template, { code, ...values });
}
