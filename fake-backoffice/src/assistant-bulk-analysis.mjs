// The bulk analysis of a product spreadsheet: what the assistant service finds
// in the rows it is sent (the fields it recognises, brands over the limit,
// duplicates, the variant groups).


export const BRAND_PRODUCT_LIMIT = 1500;
export const ANALYSIS_PHASE_MS = 120;

const plain = (text) => String(text ?? '').normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().trim();
const trimmed = (value) => (typeof value === 'string' ? value.trim() : value === null || value === undefined ? '' : String(value).trim());

export function brandsOverLimit(products) {
  const counts = new Map();
  for (const product of products) {
    const brand = trimmed(product?.brand);
    if (brand) counts.set(brand, (counts.get(brand) ?? 0) + 1);
  }
  return [...counts].filter(([, count]) => count > BRAND_PRODUCT_LIMIT).map(([brand, count]) => ({ brand, count }));
}

/** Headings the reader's own tables miss and the service recognises. */
const proposedFields = { articulo: 'title', fabricante: 'brand', rubro: 'category', 'mail proveedor': 'supplierEmail' };

function mappingOf(headers) {
  const mapping = {};
  for (const header of headers) {
    const field = proposedFields[plain(header)];
    if (field) mapping[header] = field;
  }
  return { mapping, confidence: Object.keys(mapping).length > 0 ? 0.86 : 1 };
}

function brandGroups(products, existingBrands) {
  const spellings = new Map();
  for (const product of products) {
    const brand = trimmed(product?.brand);
    if (!brand) continue;
    const key = brand.toLowerCase();
    const counts = spellings.get(key) ?? new Map();
    counts.set(brand, (counts.get(brand) ?? 0) + 1);
    spellings.set(key, counts);
  }
  const groups = [];
  for (const [key, counts] of spellings) {
    const existing = existingBrands.find((name) => trimmed(name).toLowerCase() === key);
    const fileVariants = [...counts.keys()];
    const canonical = existing ?? [...counts].sort((a, b) => b[1] - a[1])[0][0];
    if (fileVariants.length > 1 || (existing && fileVariants.some((spelling) => spelling !== existing))) {
      groups.push({ fileVariants, canonical, isExisting: Boolean(existing), reason: 'La misma marca aparece escrita de distintas formas.' });
    }
  }
  return { groups };
}

function duplicateGroups(products) {
  const rowsOfTitle = new Map();
  for (const product of products) {
    const title = trimmed(product?.title);
    if (!title) continue;
    const key = title.toLowerCase();
    rowsOfTitle.set(key, [...(rowsOfTitle.get(key) ?? []), { row: product.row, title }]);
  }
  return {
    duplicateGroups: [...rowsOfTitle.values()]
      .filter((rows) => rows.length > 1)
      .map((rows) => ({ canonical: rows[0].title, rows: rows.map((entry) => entry.row), reason: 'Mismo título en varias filas.' })),
  };
}

/** The raw rows the reader kept (the template's example row left out), beside their row numbers. */
function keptRawRows(rawRows, titleHeader) {
  return rawRows.filter((row) => row && typeof row === 'object' && !/^borrar/i.test(trimmed(row[titleHeader])));
}

function headerOf(headers, names) {
  return headers.find((header) => names.includes(plain(header)));
}

const systemDimensions = { talle: 'Talle', color: 'Color', tamano: 'Tamaño', sabor: 'Sabor' };

function cartesian(lists) {
  return lists.reduce((combos, options) => combos.flatMap((combo) => options.map((option) => [...combo, option])), [[]]);
}

function commonTitle(titles, fallback) {
  const words = titles.map((title) => title.split(/\s+/));
  const shared = [];
  for (let index = 0; index < words[0].length; index++) {
    if (words.every((list) => list[index] && list[index].toLowerCase() === words[0][index].toLowerCase())) shared.push(words[0][index]);
    else break;
  }
  return shared.length > 0 ? shared.join(' ') : fallback;
}

function variantGroupsOf(headers, rawRows, products) {
  const titleHeader = headerOf(headers, ['titulo', 'producto', 'nombre', 'nombre del producto', 'nombre producto', 'articulo']);
  const groupHeader = headerOf(headers, ['grupo de variantes']);
  const attributeHeaders = [];
  for (let index = 1; index <= 10; index++) {
    const name = headerOf(headers, [`atributo ${index} - nombre`]);
    const value = headerOf(headers, [`atributo ${index} - valor`]);
    if (name && value) attributeHeaders.push({ name, value });
  }
  const kept = titleHeader ? keptRawRows(rawRows, titleHeader) : [];
  const rowsOfGroup = new Map();
  kept.forEach((raw, index) => {
    const row = products[index]?.row ?? index + 2;
    const group = groupHeader ? trimmed(raw[groupHeader]) : '';
    if (group) rowsOfGroup.set(group, [...(rowsOfGroup.get(group) ?? []), { row, raw }]);
  });
  const variantGroups = [];
  for (const [name, rows] of rowsOfGroup) {
    if (rows.length < 2) continue;
    const attributes = [];
    const rowAssignments = rows.map(({ row, raw }) => {
      const values = {};
      for (const header of attributeHeaders) {
        const attribute = trimmed(raw[header.name]);
        const option = trimmed(raw[header.value]);
        if (!attribute || !option) continue;
        values[attribute] = option;
        let entry = attributes.find((item) => item.attribute === attribute);
        if (!entry) {
          entry = { attribute, options: [] };
          const dimension = systemDimensions[plain(attribute)];
          if (dimension) entry.systemDimension = { displayName: dimension };
          attributes.push(entry);
        }
        if (!entry.options.includes(option)) entry.options.push(option);
      }
      return { row, values };
    });
    if (attributes.length === 0) continue;
    const rowToCombination = {};
    for (const { row, values } of rowAssignments) {
      if (attributes.every((entry) => values[entry.attribute])) rowToCombination[row] = attributes.map((entry) => values[entry.attribute]).join('-');
    }
    const fromFile = new Set(Object.values(rowToCombination));
    const combinationStrings = cartesian(attributes.map((entry) => entry.options)).map((combo) => combo.join('-'));
    variantGroups.push({
      baseTitle: commonTitle(rows.map(({ raw }) => trimmed(raw[titleHeader])), name),
      rows: rows.map(({ row }) => row),
      attributes,
      rowAssignments,
      assembled: {
        attributesDTO: attributes.map((entry) => ({ name: entry.systemDimension?.displayName ?? entry.attribute, values: entry.options })),
        variants: combinationStrings.map((combinationString) => ({ combinationString, fromFile: fromFile.has(combinationString) })),
        combinationStrings,
        rowToCombination,
        stats: { totalCombinations: combinationStrings.length, autoGenerated: combinationStrings.filter((combo) => !fromFile.has(combo)).length, fromFile: fromFile.size },
      },
      reason: `Las filas comparten el grupo "${name}" y difieren en ${attributes.map((entry) => entry.attribute.toLowerCase()).join(' y ')}.`,
    });
  }
  const grouped = new Set(variantGroups.flatMap((group) => group.rows));
  const colours = ['Rojo', 'Azul', 'Negro', 'Blanco', 'Verde'];
  const singleProductSuggestions = products
    .filter((product) => !grouped.has(product.row))
    .flatMap((product) => {
      const title = trimmed(product.title);
      const colour = colours.find((word) => title.toLowerCase().endsWith(` ${word.toLowerCase()}`));
      if (!colour) return [];
      return [{ row: product.row, suggestedAttribute: { attribute: 'Color', options: [colour] }, suggestedBaseTitle: title.slice(0, -colour.length).trim(), reason: 'El título termina en un color.' }];
    });
  return { variantGroups, singleProductSuggestions };
}

/** The four results of the analysis, worked from the rows the page sent. */
export function analyseBulkFile(body) {
  const headers = Array.isArray(body?.headers) ? body.headers.map(String) : [];
  const products = (Array.isArray(body?.products) ? body.products : []).filter((product) => product && typeof product === 'object');
  const rawRows = Array.isArray(body?.rawRows) ? body.rawRows : [];
  const existingBrands = Array.isArray(body?.existingBrands) ? body.existingBrands.map(String) : [];
  return {
    mapping: mappingOf(headers),
    brands: brandGroups(products, existingBrands),
    products: duplicateGroups(products),
    variants: variantGroupsOf(headers, rawRows, products),
  };
}
