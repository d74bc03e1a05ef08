// Seed rows of the catalogue: the demo products with their suppliers,
// dimensions and options, the dimension master data and the demo pictures.

import { attributeRow, defaultProductType, galleryRow, linkProduct, optionRow, supplierLink, variantRow } from './catalog-rules.mjs';
import { slugOf } from './categories.mjs';
import { stripedPng } from './striped-png.mjs';

// --- Demo pictures -----------------------------------------------------------------

export const demoPictures = new Map([
  ['biz-almacen/product/delantal-frente.png', stripedPng([30, 64, 120], [230, 236, 245])],
  ['biz-almacen/product/delantal-espalda.png', stripedPng([150, 40, 40], [245, 230, 225])],
  ['biz-almacen/product/cafe.png', stripedPng([90, 60, 40], [220, 200, 170])],
]);

// --- Seed ------------------------------------------------------------------------

/**
 * [id, business, title, brand, category, suppliers, dimension name, options, fields].
 * The options' order makes the variant ids (`{id}-v1`, ...) and their demo barcodes.
 */
export const seed = [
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

export const masterDimensions = [
  ['md-dim-weight', 'weight', ['g', 'kg']],
  ['md-dim-volume', 'volume', ['ml', 'lts']],
  ['md-dim-length', 'length', ['cm', 'm']],
  ['md-dim-color', 'color', []],
];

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
