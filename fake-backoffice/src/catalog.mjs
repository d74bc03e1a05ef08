// The catalogue: products (catalog_products) with their suppliers by
// priority, gallery, variant dimensions and options (catalog_product_attributes),
// the variants derived from the active options, their barcodes, and the
// dimension master data (masterdata_dimensions); the core service's product,
// supplier, barcode and variant calls; and the image store's files under
// "/images/". Every relation is read at query time, so the sale, price and
// stock reads see a change at once.
//
// A variant call answers at once and stores its change a moment later, then
// pushes "catalog.attribute_workflow.completed" with the product id, as the
// back office's workflows do.

import { randomUUID } from 'node:crypto';
import { slugOf } from './categories.mjs';
import { coreFailure, notFound } from './handler-kit.mjs';
import { moveStock, stockNewProduct, totalStock } from './inventory.mjs';
import { linkOne } from './relations.mjs';
import { stripedPng } from './striped-png.mjs';

export const catalogWorkflowEvent = 'catalog.attribute_workflow.completed';

const defaultProductType = 'cl70hf4ql000hkwxt2cuggccf';

// --- Demo pictures -----------------------------------------------------------------

const demoPictures = new Map([
  ['biz-almacen/product/delantal-frente.png', stripedPng([30, 64, 120], [230, 236, 245])],
  ['biz-almacen/product/delantal-espalda.png', stripedPng([150, 40, 40], [245, 230, 225])],
  ['biz-almacen/product/cafe.png', stripedPng([90, 60, 40], [220, 200, 170])],
]);

// --- Seed ------------------------------------------------------------------------

/**
 * [id, business, title, brand, category, suppliers, dimension name, options, fields].
 * The options' order makes the variant ids (`{id}-v1`, ...) and their demo barcodes.
 */
const seed = [
  ['prd-leche', 'B1', 'Leche entera 1 L', 'br-laserenisima', 'cat-lacteos', ['sup-distrinorte'], null, []],
  ['prd-yogur', 'B1', 'Yogur bebible', 'br-laserenisima', 'cat-lacteos', ['sup-distrinorte'], 'Sabor', ['Frutilla', 'Vainilla', 'Durazno']],
  ['prd-alfajor', 'B1', 'Alfajor triple', 'br-arcor', 'cat-golosinas', ['sup-mayorista'], 'Sabor', ['Chocolate', 'Blanco']],
  ['prd-caramelos', 'B1', 'Caramelos surtidos', 'br-arcor', 'cat-golosinas', ['sup-mayorista'], null, []],
  ['prd-fideos', 'B1', 'Fideos tirabuzón 500 g', 'br-molinos', 'cat-almacen', ['sup-distrinorte'], null, []],
  ['prd-galletitas', 'B1', 'Galletitas de agua', 'br-bagley', 'cat-almacen', ['sup-mayorista'], 'Tipo', ['Clásicas', 'Integrales']],
  ['prd-agua', 'B1', 'Agua mineral 2 L', 'br-molinos', 'cat-bebidas', ['sup-distrinorte'], null, []],
  ['prd-jugo', 'B1', 'Jugo en polvo', 'br-arcor', 'cat-bebidas', ['sup-mayorista'], 'Sabor', ['Naranja', 'Manzana', 'Multifruta']],
  ['prd-dulce', 'B1', 'Dulce de leche 400 g', 'br-laserenisima', 'cat-lacteos', ['sup-distrinorte'], null, []],
  ['prd-queso', 'B1', 'Queso cremoso', 'br-laserenisima', 'cat-lacteos', ['sup-distrinorte'], null, []],
  ['prd-chocolate', 'B1', 'Chocolate con maní', 'br-arcor', 'cat-golosinas', ['sup-mayorista'], null, [], { isActive: false }],
  ['prd-martillo', 'B2', 'Martillo de carpintero', 'br-stanley', 'cat-herramientas', ['sup-herramientas'], null, []],
  // Newer rows, after the older ones so their prices and codes keep their numbers.
  ['prd-cafe', 'B1', 'Café molido', 'br-molinos', 'cat-almacen', ['sup-distrinorte'], 'Peso', ['500g', '1kg'], { mdId: 'md-dim-weight', image: 'biz-almacen/product/cafe.png' }],
  ['prd-delantal', 'B1', 'Delantal de cocina', 'br-bagley', 'cat-almacen', ['sup-mayorista', 'sup-distrinorte'], null, [], {
    image: 'biz-almacen/product/delantal-frente.png',
    isEcommerceActive: true,
    shortDescription: 'Delantal de gabardina con bolsillo',
    longDescription: '<h2>Delantal de cocina</h2><p>Gabardina <strong>resistente</strong> con bolsillo frontal. <a href="https://quor.com.ar/guia-de-talles">Guía de talles</a></p>',
    dimension: { width: 70, height: 90, depth: 1, unit: 'cm', weight: { quantity: 250, unit: 'gr' }, volume: { quantity: 0, unit: 'lts' } },
    sizeChart: { headers: ['Medida', 'S', 'M', 'L'], rows: [['Largo (cm)', '80', '85', '90'], ['Ancho (cm)', '60', '65', '70']] },
    gallery: ['biz-almacen/product/delantal-espalda.png'],
  }],
  ['prd-velas', 'B1', 'Velas de cumpleaños', 'br-arcor', 'cat-golosinas', [], null, [], { isActive: false }],
];

const masterDimensions = [
  ['md-dim-weight', 'weight', ['g', 'kg']],
  ['md-dim-volume', 'volume', ['ml', 'lts']],
  ['md-dim-length', 'length', ['cm', 'm']],
  ['md-dim-color', 'color', []],
];

function sortedByPriority(rows) {
  return [...rows].sort((a, b) => a.priority - b.priority);
}

/**
 * A relation from a row down to the rows that point back at it. It is left
 * out of JSON (not enumerable), so a whole table still serialises without
 * running in circles; the GraphQL answers read it all the same.
 */
function linkDown(row, field, get) {
  Object.defineProperty(row, field, { enumerable: false, configurable: true, get });
  return row;
}

/** Gives a product row its relations. */
export function linkProduct(tables, row) {
  const ownRows = (table) => () => (tables[table] ?? []).filter((other) => other.productId === row.id);
  linkDown(row, 'products_suppliers', () => sortedByPriority(ownRows('catalog_products_suppliers')()));
  linkDown(row, 'products_images', ownRows('catalog_products_images'));
  linkDown(row, 'product_attributes', ownRows('catalog_product_attributes'));
  linkDown(row, 'products_variants', ownRows('catalog_products_variants'));
  // The pickers' name of the same relation.
  linkDown(row, 'variants', ownRows('catalog_products_variants'));
  linkOne(row, 'rel_brand', tables, 'supplier_brands', 'brandId');
  linkOne(row, 'brand', tables, 'supplier_brands', 'brandId');
  linkOne(row, 'category', tables, 'catalog_categories', 'categoryId');
  linkDown(row, 'hasVariants', () => tables.catalog_product_attributes.some((attribute) => attribute.productId === row.id && attribute.isActive));
  return row;
}

export function supplierLink(tables, productId, supplierId, name, priority) {
  return linkOne({ id: `ps-${randomUUID()}`, productId, supplierId, name, priority }, 'supplier', tables, 'supplier_suppliers', 'supplierId');
}

function galleryRow(productId, { isFeatured = false, small, medium, large }) {
  return { id: `img-${randomUUID()}`, productId, isFeatured: Boolean(isFeatured), small: small ?? large, medium: medium ?? large, large };
}

export function attributeRow(tables, { productId, businessId, attribute, mdId = null }) {
  const row = { id: `attr-${randomUUID()}`, productId, businessId, attribute, mdId: mdId ?? null, dimension: null, isActive: true };
  return linkDown(row, 'product_attribute_options', () => tables.catalog_product_attribute_options.filter((option) => option.productAttributeId === row.id));
}

export function optionRow(tables, attributeId, { value, optionImg = null, isActive = true }) {
  const row = { id: `opt-${randomUUID()}`, productAttributeId: attributeId, value: String(value), isActive: isActive !== false, optionImg: optionImg || null, dimension: null };
  return linkDown(row, 'option_images', () => tables.catalog_product_option_images.filter((image) => image.productAttributeOptionsId === row.id));
}

function optionImageRows(option, productId, images) {
  return (Array.isArray(images) ? images : []).map((image) => {
    const path = image.image ?? image.large;
    return { id: `oimg-${randomUUID()}`, productId, productAttributeOptionsId: option.id, isFeatured: Boolean(image.isFeatured), small: image.small ?? path, medium: image.medium ?? path, large: path };
  });
}

function cartesian(lists) {
  return lists.reduce((combos, list) => combos.flatMap((combo) => list.map((item) => [...combo, item])), [[]]);
}

/**
 * Makes the product's variants agree with its active options: one variant
 * per combination (kept by its option ids, so its codes, prices and stock
 * stay), the single "NONE" variant without options, the rest inactive.
 */
export function deriveVariants(tables, product, now = new Date().toISOString()) {
  const lists = tables.catalog_product_attributes
    .filter((attribute) => attribute.productId === product.id && attribute.isActive)
    .map((attribute) => attribute.product_attribute_options.filter((option) => option.isActive))
    .filter((options) => options.length > 0);
  const own = tables.catalog_products_variants.filter((variant) => variant.productId === product.id);
  const kept = new Set();
  for (const combo of lists.length ? cartesian(lists) : [[]]) {
    const key = combo.length ? combo.map((option) => option.id).sort().join(',') : 'NONE';
    const text = combo.length ? combo.map((option) => option.value).join(' - ') : 'NONE';
    let variant = own.find((row) => row.optionIdsKey === key);
    if (!variant) {
      variant = variantRow(tables, product, `${product.id}-v${own.length + 1}`, key, text, now);
      own.push(variant);
      tables.catalog_products_variants.push(variant);
    }
    if (variant.combinationString !== text || !variant.isActive) Object.assign(variant, { combination: text, combinationString: text, isActive: true, updatedAt: now });
    kept.add(variant.id);
  }
  for (const variant of own) {
    if (!kept.has(variant.id) && variant.isActive) Object.assign(variant, { isActive: false, updatedAt: now });
  }
}

function variantRow(tables, product, id, optionIdsKey, text, now, barCode = null) {
  const row = { id, productId: product.id, combination: text, combinationString: text, optionIdsKey, isActive: true, barCode, image: null, createdAt: now, updatedAt: now };
  linkOne(row, 'product', tables, 'catalog_products', 'productId');
  linkDown(row, 'products_variants_barcodes', () => (tables.catalog_products_variants_barcodes ?? []).filter((barcode) => barcode.variantId === row.id));
  return row;
}

/** Adds the catalogue's tables to `tables`; brands, categories and suppliers must be there. */
export function seedCatalog(tables, { B1, B2, at }) {
  const business = { B1, B2 };
  Object.assign(tables, {
    catalog_products: [],
    catalog_products_suppliers: [],
    catalog_products_images: [],
    catalog_product_attributes: [],
    catalog_product_attribute_options: [],
    catalog_product_option_images: [],
    catalog_products_variants: [],
    masterdata_dimensions: masterDimensions.map(([id, name, units]) => ({
      id,
      name,
      createdAt: at(1),
      dimension_options: units.map((unit) => ({ id: `${id}-${unit}`, dimensionId: id, name: unit, createdAt: at(1) })),
    })),
  });
  const supplierName = (id) => tables.supplier_suppliers.find((row) => row.id === id)?.name ?? '';
  seed.forEach(([id, businessKey, title, brandId, categoryId, supplierIds, attribute, options, { gallery = [], mdId = null, ...fields } = {}], index) => {
    const createdAt = at(1 + index);
    const product = linkProduct(tables, {
      id, mdId: null, businessId: business[businessKey], title, slug: slugOf(title), path: slugOf(title), brandId, categoryId,
      productTypeId: defaultProductType, image: null, dimension: null, sizeChart: null, shortDescription: null, longDescription: null,
      isActive: true, isEcommerceActive: false, hasDeal: false, deleted: false, deletedAt: null, createdAt, updatedAt: createdAt, ...fields,
    });
    tables.catalog_products.push(product);
    supplierIds.forEach((supplierId, position) => tables.catalog_products_suppliers.push(supplierLink(tables, id, supplierId, supplierName(supplierId), position + 1)));
    gallery.forEach((path, position) => tables.catalog_products_images.push(galleryRow(id, { isFeatured: position === 0, large: path })));
    const optionRows = [];
    if (attribute) {
      const row = attributeRow(tables, { productId: id, businessId: product.businessId, attribute, mdId });
      tables.catalog_product_attributes.push(row);
      for (const value of options) optionRows.push(optionRow(tables, row.id, { value }));
      tables.catalog_product_attribute_options.push(...optionRows);
    }
    const combos = optionRows.length ? optionRows.map((option) => [option]) : [[]];
    combos.forEach((combo, position) => {
      const key = combo.length ? combo[0].id : 'NONE';
      const text = combo.length ? combo[0].value : 'NONE';
      const code = `779${String(index).padStart(3, '0')}${String(position).padStart(4, '0')}`;
      tables.catalog_products_variants.push(variantRow(tables, product, `${id}-v${position + 1}`, key, text, createdAt, code));
    });
  });
}

/**
 * A product another module adds to a business's catalogue (a big supplier's
 * import): its supplier link, one dimension with the given options (none for
 * a single "NONE" variant) and its variants.
 */
export function addCatalogProduct(tables, { id = `prd-${randomUUID()}`, businessId, title, supplierId, supplierName, attribute = null, options = [], shortDescription = null, categoryId = null, brandId = null }) {
  const now = new Date().toISOString();
  const product = linkProduct(tables, {
    id, mdId: null, businessId, title, slug: slugOf(title), path: slugOf(title), brandId, categoryId,
    productTypeId: defaultProductType, image: null, dimension: null, sizeChart: null, shortDescription, longDescription: null,
    isActive: true, isEcommerceActive: false, hasDeal: false, deleted: false, deletedAt: null, createdAt: now, updatedAt: now,
  });
  tables.catalog_products.push(product);
  if (supplierId) tables.catalog_products_suppliers.push(supplierLink(tables, product.id, supplierId, supplierName ?? '', 1));
  if (options.length > 0) addProductOptions(tables, product, attribute ?? 'Variante', options);
  else deriveVariants(tables, product, now);
  return product;
}

/** Adds the options the product lacks to its first dimension (or a new one), then derives the variants. */
export function addProductOptions(tables, product, attribute, values) {
  let row = tables.catalog_product_attributes.find((entry) => entry.productId === product.id && entry.isActive);
  if (!row) {
    row = attributeRow(tables, { productId: product.id, businessId: product.businessId, attribute });
    tables.catalog_product_attributes.push(row);
  }
  const known = new Set(row.product_attribute_options.filter((option) => option.isActive).map((option) => option.value));
  for (const value of values) {
    if (!known.has(value)) tables.catalog_product_attribute_options.push(optionRow(tables, row.id, { value }));
    known.add(value);
  }
  deriveVariants(tables, product);
}

/** What the product card reads of the stock rows; run once the inventories are seeded. */
export function linkCatalogStock(tables) {
  for (const row of tables.inventory_inventories) {
    if (!('sku' in row)) row.sku = null;
    linkOne(row, 'warehouse', tables, 'inventory_warehouses', 'warehouseId');
  }
  for (const entry of tables.inventory_inventory_suppliers ?? []) {
    Object.defineProperty(entry, 'name', { enumerable: true, configurable: true, get: () => entry.rel_supplier?.name ?? '' });
  }
}

// --- Routes ------------------------------------------------------------------------

const fields = ['title', 'categoryId', 'brandId', 'shortDescription', 'longDescription', 'isActive', 'isEcommerceActive', 'productTypeId', 'sizeChart', 'dimension'];

/** The product as an answer: its own fields, without the relations that point back at it. */
function productAnswer(product) {
  const { products_variants: variants, products_suppliers: suppliers, products_images: images } = product;
  return {
    ...Object.fromEntries(['id', 'businessId', 'image', 'createdAt', 'updatedAt', 'deleted', ...fields].map((key) => [key, product[key] ?? null])),
    suppliers: suppliers.map(({ id, name, priority, supplierId }) => ({ id, name, priority, supplierId })),
    images: images.map(({ id, isFeatured, large }) => ({ id, isFeatured, large })),
    variants: variants.map(({ id, combinationString, isActive }) => ({ id, combinationString, isActive })),
  };
}

const isText = (value) => typeof value === 'string' && value.trim() !== '';

export function addCatalogRoutes(route, { openRoute, data, readJson, sendJson, pushNotification, storedFile, workflowDelayMs = 1000 }) {
  const tables = () => data().tables;
  const base = '/zelv-core/api/v1/catalog/products';
  const path = (tail) => `${base}${tail}`;
  const own = (session, id) => tables().catalog_products.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const ownVariant = (session, id) => tables().catalog_products_variants.find((row) => row.id === id && row.product?.businessId === session.businessId);
  const ownSupplier = (session, id) => tables().supplier_suppliers.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);

  /** The request's session and product, or the answer already sent. */
  function productOf(ctx, session) {
    const product = own(session, ctx.params.id);
    if (!product) {
      coreFailure(ctx, 404, 'Product not found', 'PRODUCT_NOT_FOUND');
      return {};
    }
    return { session, product };
  }

  function checkRefs(ctx, session, body) {
    if ('categoryId' in body && !tables().catalog_categories.some((row) => row.id === body.categoryId && row.businessId === session.businessId && !row.deleted)) {
      coreFailure(ctx, 400, 'categoryId must name a category of the business', 'CATEGORY_NOT_FOUND');
      return false;
    }
    if ('brandId' in body && body.brandId !== null && !tables().supplier_brands.some((row) => row.id === body.brandId && row.businessId === session.businessId && !row.deleted)) {
      coreFailure(ctx, 400, 'brandId must name a brand of the business', 'BRAND_NOT_FOUND');
      return false;
    }
    return true;
  }

  function addAttribute(product, { attribute, mdId, productAttributeOptions }) {
    const row = attributeRow(tables(), { productId: product.id, businessId: product.businessId, attribute: String(attribute).trim(), mdId });
    tables().catalog_product_attributes.push(row);
    for (const entry of Array.isArray(productAttributeOptions) ? productAttributeOptions : []) addOption(product, row, entry);
    return row;
  }

  function addOption(product, attribute, { value, optionImg, optionImage, isActive }) {
    const option = optionRow(tables(), attribute.id, { value, optionImg, isActive });
    tables().catalog_product_attribute_options.push(option);
    tables().catalog_product_option_images.push(...optionImageRows(option, product.id, optionImage));
    return option;
  }

  /** Answers at once; the change is stored after the delay, then the socket says so. */
  function startWorkflow(ctx, session, product, workflowType, change) {
    const productId = product.id;
    const workflowId = `wf-${randomUUID()}`;
    setTimeout(() => {
      const current = own(session, productId);
      if (!current) return;
      change(current);
      deriveVariants(tables(), current);
      stockNewProduct(tables(), current);
      current.updatedAt = new Date().toISOString();
      pushNotification({
        userId: session.accountId,
        businessId: session.businessId,
        type: catalogWorkflowEvent,
        title: 'Variantes actualizadas',
        payload: { productId, status: 'COMPLETED', workflowType, workflowId },
      });
    }, workflowDelayMs);
    sendJson(ctx.response, 202, { workflowId, productId, status: 'STARTED' }, ctx.cors);
  }

  // --- Products ----------------------------------------------------------------------
  route('POST', path(''), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!isText(body.title)) return coreFailure(ctx, 400, 'title is required', 'INVALID_INPUT');
    if (!Array.isArray(body.suppliers) || body.suppliers.some((entry) => !ownSupplier(session, entry?.supplierId))) {
      return coreFailure(ctx, 400, 'suppliers must list suppliers of the business', 'INVALID_INPUT');
    }
    if (!checkRefs(ctx, session, { categoryId: body.categoryId, brandId: body.brandId ?? null })) return;
    const now = new Date().toISOString();
    const product = linkProduct(tables(), {
      id: `prd-${randomUUID()}`, mdId: null, businessId: session.businessId, title: body.title.trim(), slug: slugOf(body.title), path: slugOf(body.title),
      categoryId: body.categoryId, brandId: body.brandId ?? null, productTypeId: body.productTypeId ?? defaultProductType,
      image: isText(body.image) ? body.image : null, dimension: null, sizeChart: null,
      shortDescription: body.shortDescription ?? null, longDescription: body.longDescription ?? null,
      isActive: body.isActive !== false, isEcommerceActive: body.isEcommerceActive === true, hasDeal: false,
      deleted: false, deletedAt: null, createdAt: now, updatedAt: now,
    });
    tables().catalog_products.push(product);
    for (const entry of body.suppliers) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, entry.supplierId, entry.name ?? ownSupplier(session, entry.supplierId).name, Number(entry.priority)));
    for (const image of Array.isArray(body.images) ? body.images : []) tables().catalog_products_images.push(galleryRow(product.id, image));
    for (const attribute of Array.isArray(body.attributes) ? body.attributes : []) {
      if (isText(attribute?.attribute)) addAttribute(product, attribute);
    }
    deriveVariants(tables(), product, now);
    stockNewProduct(tables(), product, now);
    sendJson(ctx.response, 201, productAnswer(product), ctx.cors);
  });

  route('PUT', path('/:id'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const body = await readJson(ctx.request);
    if ('title' in body && !isText(body.title)) return coreFailure(ctx, 400, 'title is required', 'INVALID_INPUT');
    if (!checkRefs(ctx, session, Object.fromEntries(['categoryId', 'brandId'].filter((key) => key in body).map((key) => [key, body[key]])))) return;
    for (const key of fields) if (body[key] !== undefined) product[key] = key === 'title' ? body.title.trim() : body[key];
    // null keeps the stored image, "" removes it.
    if (typeof body.image === 'string') product.image = body.image || null;
    if (Array.isArray(body.images)) {
      tables().catalog_products_images = tables().catalog_products_images.filter((row) => row.productId !== product.id);
      for (const image of body.images) tables().catalog_products_images.push(galleryRow(product.id, image));
    }
    product.updatedAt = new Date().toISOString();
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  route('DELETE', path('/:id/disable'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    Object.assign(product, { isActive: false, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  route('DELETE', path('/:id'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const now = new Date().toISOString();
    Object.assign(product, { deleted: true, deletedAt: now, isActive: false, updatedAt: now });
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  // --- Suppliers ---------------------------------------------------------------------
  const supplierEntries = (body) => (Array.isArray(body?.suppliers) ? body.suppliers : null);

  route('POST', path('/suppliers/massive'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!ownSupplier(session, body.newSupplier)) return coreFailure(ctx, 400, 'newSupplier must name a supplier of the business', 'SUPPLIER_NOT_FOUND');
    const changes = Array.isArray(body.products) ? body.products : [];
    const products = changes.map((entry) => own(session, entry?.productId));
    if (products.some((product) => !product) || changes.some((entry) => !supplierEntries(entry))) return coreFailure(ctx, 400, 'products must list products of the business with their suppliers', 'INVALID_INPUT');
    changes.forEach((entry, index) => {
      const product = products[index];
      tables().catalog_products_suppliers = tables().catalog_products_suppliers.filter((link) => link.productId !== product.id);
      for (const supplier of entry.suppliers) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, supplier.supplierId, supplier.name, Number(supplier.priority)));
    });
    sendJson(ctx.response, 201, { updated: products.length }, ctx.cors);
  });

  route('POST', path('/:id/suppliers'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const entries = supplierEntries(await readJson(ctx.request));
    if (!entries || entries.some((entry) => !ownSupplier(session, entry?.supplierId))) return coreFailure(ctx, 400, 'suppliers must list suppliers of the business', 'INVALID_INPUT');
    const held = new Set(product.products_suppliers.map((link) => link.supplierId));
    for (const entry of entries) {
      if (!held.has(entry.supplierId)) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, entry.supplierId, entry.name ?? '', Number(entry.priority)));
    }
    sendJson(ctx.response, 201, productAnswer(product).suppliers, ctx.cors);
  });

  route('PUT', path('/:id/suppliers'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const entries = supplierEntries(await readJson(ctx.request));
    if (!entries) return coreFailure(ctx, 400, 'suppliers is required', 'INVALID_INPUT');
    for (const link of product.products_suppliers) {
      const entry = entries.find((item) => item.supplierId === link.supplierId);
      if (entry) link.priority = Number(entry.priority);
    }
    sendJson(ctx.response, 200, productAnswer(product).suppliers, ctx.cors);
  });

  route('DELETE', path('/:id/suppliers/:supplierId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const { supplierId } = ctx.params;
    if (!product.products_suppliers.some((link) => link.supplierId === supplierId)) return coreFailure(ctx, 404, 'The product has no such supplier', 'SUPPLIER_NOT_FOUND');
    const reassign = ctx.url.searchParams.get('reassign') === 'true';
    tables().catalog_products_suppliers = tables().catalog_products_suppliers.filter((link) => !(link.productId === product.id && link.supplierId === supplierId));
    product.products_suppliers.forEach((link, index) => (link.priority = index + 1));
    // Re-assigning hands the stock to the supplier now first; else the stock goes with it.
    const heir = reassign ? product.products_suppliers[0]?.supplierId : undefined;
    for (const inventory of tables().inventory_inventories.filter((row) => row.productId === product.id)) {
      const entries = tables().inventory_inventory_suppliers ?? [];
      for (const entry of entries.filter((item) => item.inventoryId === inventory.id && item.supplierId === supplierId)) {
        const target = heir && entries.find((other) => other.inventoryId === inventory.id && other.supplierId === heir);
        if (heir && !target) {
          Object.assign(entry, { supplierId: heir, id: `${inventory.id}-${heir}` });
          continue;
        }
        if (target) moveStock(tables(), target, { available: entry.availableStock });
        tables().inventory_inventory_suppliers = tables().inventory_inventory_suppliers.filter((other) => other !== entry);
      }
      totalStock(tables(), inventory);
    }
    if (!reassign) {
      for (const price of tables().pricing_prices ?? []) if (price.productId === product.id && price.supplierId === supplierId) price.isActive = false;
    }
    sendJson(ctx.response, 200, productAnswer(product).suppliers, ctx.cors);
  });

  // --- Barcodes ----------------------------------------------------------------------
  route('POST', path('/:id/variants/:variantId/barcodes'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const variant = ownVariant(session, ctx.params.variantId);
    if (!variant || variant.productId !== product.id) return coreFailure(ctx, 404, 'Variant not found', 'VARIANT_NOT_FOUND');
    const { barcodes } = await readJson(ctx.request);
    if (!Array.isArray(barcodes) || barcodes.length === 0 || barcodes.some((code) => !isText(code))) return coreFailure(ctx, 400, 'barcodes must be a list of codes', 'INVALID_INPUT');
    const held = new Set(variant.products_variants_barcodes.map((row) => row.barcode));
    if (barcodes.some((code) => held.has(code.trim())) || new Set(barcodes).size !== barcodes.length) return coreFailure(ctx, 409, 'The barcode already exists', 'BARCODE_ALREADY_EXISTS');
    const rows = barcodes.map((code) => barcodeRow(tables(), { businessId: session.businessId, barcode: code.trim(), originId: product.id, variantId: variant.id }));
    tables().catalog_products_variants_barcodes.push(...rows);
    sendJson(ctx.response, 201, rows.map(({ id, barcode, type, variantId }) => ({ id, barcode, type, variantId })), ctx.cors);
  });

  route('POST', path('/variants/:id/barcodes/:barcodeId'), (ctx, session) => {
    const variant = ownVariant(session, ctx.params.id);
    const { barcodeId } = ctx.params;
    const row = variant && tables().catalog_products_variants_barcodes.find((entry) => entry.id === barcodeId && entry.variantId === variant.id);
    if (!row) return coreFailure(ctx, 404, 'Barcode not found', 'BARCODE_NOT_FOUND');
    tables().catalog_products_variants_barcodes = tables().catalog_products_variants_barcodes.filter((entry) => entry !== row);
    sendJson(ctx.response, 200, { id: row.id, deleted: true }, ctx.cors);
  });

  // --- Variant dimensions and options (workflows) ---------------------------------------
  const attributeOf = (product, id) => tables().catalog_product_attributes.find((row) => row.id === id && row.productId === product.id && row.isActive);
  const optionOf = (attribute, id) => tables().catalog_product_attribute_options.find((row) => row.id === id && row.productAttributeId === attribute.id && row.isActive);

  route('POST', path('/:id/attributes'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const { attribute } = await readJson(ctx.request);
    if (!isText(attribute?.attribute) || !Array.isArray(attribute.productAttributeOptions)) return coreFailure(ctx, 400, 'attribute needs a name and its options', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'ADD_ATTRIBUTE', (current) => addAttribute(current, attribute));
  });

  route('PUT', path('/:id/attributes/:attributeId'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    const { attributeValue } = await readJson(ctx.request);
    if (!isText(attributeValue)) return coreFailure(ctx, 400, 'attributeValue is required', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'UPDATE_ATTRIBUTE', () => (attribute.attribute = attributeValue.trim()));
  });

  route('DELETE', path('/:id/attributes/:attributeId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    startWorkflow(ctx, session, product, 'DELETE_ATTRIBUTE', () => (attribute.isActive = false));
  });

  route('POST', path('/:id/attributes/:attributeId/options'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    if (!attribute) return coreFailure(ctx, 404, 'Attribute not found', 'ATTRIBUTE_NOT_FOUND');
    const { productAttributeOption: option } = await readJson(ctx.request);
    if (!isText(option?.value)) return coreFailure(ctx, 400, 'productAttributeOption needs a value', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'ADD_OPTION', (current) => addOption(current, attribute, option));
  });

  route('PUT', path('/:id/attributes/:attributeId/options/:optionId'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    const option = attribute && optionOf(attribute, ctx.params.optionId);
    if (!option) return coreFailure(ctx, 404, 'Option not found', 'OPTION_NOT_FOUND');
    const body = await readJson(ctx.request);
    if (!isText(body.optionValue)) return coreFailure(ctx, 400, 'optionValue is required', 'INVALID_INPUT');
    startWorkflow(ctx, session, product, 'UPDATE_OPTION', () => {
      option.value = body.optionValue.trim();
      if (typeof body.optionImg === 'string') option.optionImg = body.optionImg || null;
      if (Array.isArray(body.optionImage)) {
        tables().catalog_product_option_images = tables().catalog_product_option_images.filter((row) => row.productAttributeOptionsId !== option.id);
        tables().catalog_product_option_images.push(...optionImageRows(option, product.id, body.optionImage));
      }
    });
  });

  route('DELETE', path('/:id/attributes/:attributeId/options/:optionId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const attribute = attributeOf(product, ctx.params.attributeId);
    const option = attribute && optionOf(attribute, ctx.params.optionId);
    if (!option) return coreFailure(ctx, 404, 'Option not found', 'OPTION_NOT_FOUND');
    startWorkflow(ctx, session, product, 'DELETE_OPTION', () => (option.isActive = false));
  });

  // --- The image store's public files ---------------------------------------------------
  openRoute('GET', '/images/*name', (ctx) => {
    const { name } = ctx.params;
    const file = storedFile(name) ?? (demoPictures.has(name) ? { type: 'image/png', bytes: demoPictures.get(name) } : null);
    if (!file) return notFound(ctx);
    // Only pictures are served as what they are; anything else comes back as plain bytes.
    const type = /^image\/(png|jpeg|gif|webp)$/.test(file.type ?? '') ? file.type : 'application/octet-stream';
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': type, 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-store' });
    ctx.response.end(file.bytes);
  });

}

/** A barcode row with the relations the sale reads follow. */
export function barcodeRow(tables, { businessId, barcode, type = 'product', originId, variantId, looseId = null, id = `bc-${randomUUID()}` }) {
  const row = { id, businessId, barcode, type, originId, variantId, looseId };
  linkOne(row, 'rel_product', tables, 'catalog_products', 'originId');
  linkOne(row, 'products_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'rel_loose', tables, 'inventory_loose_products', 'looseId');
  return row;
}
