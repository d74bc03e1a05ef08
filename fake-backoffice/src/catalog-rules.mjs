// The catalogue tables' rules: a product's relations read at query time, its
// dimension and option rows, the variants derived from the active options,
// the products another module adds (bulk upload, big suppliers) and the
// barcode rows.

import { randomUUID } from 'node:crypto';
import { slugOf } from './categories.mjs';
import { moveStock, stockNewProduct, totalStock } from './inventory-rules.mjs';
import { linkOne } from './relations.mjs';

export const catalogWorkflowEvent = 'catalog.attribute_workflow.completed';

export const defaultProductType = 'cl70hf4ql000hkwxt2cuggccf';
export function sortedByPriority(rows) {
  return [...rows].sort((a, b) => a.priority - b.priority);
}

/**
 * A relation from a row down to the rows that point back at it. It is left
 * out of JSON (not enumerable), so a whole table still serialises without
 * running in circles; the GraphQL answers read it all the same.
 */
export function linkDown(row, field, get) {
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

export function galleryRow(productId, { isFeatured = false, small, medium, large }) {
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

export function optionImageRows(option, productId, images) {
  return (Array.isArray(images) ? images : []).map((image) => {
    const path = image.image ?? image.large;
    return { id: `oimg-${randomUUID()}`, productId, productAttributeOptionsId: option.id, isFeatured: Boolean(image.isFeatured), small: image.small ?? path, medium: image.medium ?? path, large: path };
  });
}

export function cartesian(lists) {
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

export function variantRow(tables, product, id, optionIdsKey, text, now, barCode = null) {
  const row = { id, productId: product.id, combination: text, combinationString: text, optionIdsKey, isActive: true, barCode, image: null, createdAt: now, updatedAt: now };
  linkOne(row, 'product', tables, 'catalog_products', 'productId');
  linkDown(row, 'products_variants_barcodes', () => (tables.catalog_products_variants_barcodes ?? []).filter((barcode) => barcode.variantId === row.id));
  return row;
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
export const fields = ['title', 'categoryId', 'brandId', 'shortDescription', 'longDescription', 'isActive', 'isEcommerceActive', 'productTypeId', 'sizeChart', 'dimension'];

/** The product as an answer: its own fields, without the relations that point back at it. */
export function productAnswer(product) {
  const { products_variants: variants, products_suppliers: suppliers, products_images: images } = product;
  return {
    ...Object.fromEntries(['id', 'businessId', 'image', 'createdAt', 'updatedAt', 'deleted', ...fields].map((key) => [key, product[key] ?? null])),
    suppliers: suppliers.map(({ id, name, priority, supplierId }) => ({ id, name, priority, supplierId })),
    images: images.map(({ id, isFeatured, large }) => ({ id, isFeatured, large })),
    variants: variants.map(({ id, combinationString, isActive }) => ({ id, combinationString, isActive })),
  };
}

export const isText = (value) => typeof value === 'string' && value.trim() !== '';
/** A barcode row with the relations the sale reads follow. */
export function barcodeRow(tables, { businessId, barcode, type = 'product', originId, variantId, looseId = null, id = `bc-${randomUUID()}` }) {
  const row = { id, businessId, barcode, type, originId, variantId, looseId };
  linkOne(row, 'rel_product', tables, 'catalog_products', 'originId');
  linkOne(row, 'products_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'rel_loose', tables, 'inventory_loose_products', 'looseId');
  return row;
}
