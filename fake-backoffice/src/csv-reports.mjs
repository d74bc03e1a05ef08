// The core service's CSV reports: the rows the program posted, written back as
// a semicolon-separated sheet (UTF-8 with a byte-order mark, as spreadsheet
// programs in Spanish locales expect), so a test can compare the saved file.

const cell = (value) => {
  const text = value === undefined || value === null ? '' : String(value);
  return /[;"\n\r]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
};

const sheet = (header, rows) =>
  `\uFEFF${[header, ...rows].map((row) => row.map(cell).join(';')).join('\r\n')}\r\n`;

const listOf = (value) => (Array.isArray(value) ? value : []);

export function inventoryCsv(body) {
  return sheet(
    ['id', 'sku', 'combinación', 'stock', 'stock mínimo', 'reservado', 'disponible', 'depósito'],
    listOf(body?.inventories).map((row) => [
      row?.id, row?.sku, row?.combinationString, row?.stock, row?.minStockValue, row?.reservedStock, row?.availableStock, body?.warehouseId,
    ]),
  );
}

export function priceCsv(body) {
  return sheet(
    ['id', 'costo base', 'margen mayorista', 'modificado por'],
    listOf(body?.prices).map((row) => [row?.id, row?.baseCost, row?.wholesalerProfitMargin, row?.updatedBy]),
  );
}
