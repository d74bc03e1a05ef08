// Seed rows of the big supplier "Arcor Mayorista": its published B2B products
// and their price update "Golosinas abril", its own catalogue, and its
// connections with the buyers' businesses.

import { addCatalogProduct } from './catalog-rules.mjs';
import { linkHidden } from './big-suppliers-rules.mjs';
import { price } from './pricing-rules.mjs';
import { linkMany } from './relations.mjs';


const golosinas = { id: 'bsc-golosinas', name: 'Golosinas', imageUrl: null, isActive: true, parentId: null, path: 'golosinas', rootId: 'bsc-golosinas', slug: 'golosinas' };
const arcorBrand = { id: 'bsbr-arcor', name: 'Arcor', imageUrl: null, isActive: true };

/** [id, title, sku, active, attribute, description, variants: [combination, sku, baseCost, wholesale, suggested, minimum], the seller's own product] */
const arcorProducts = [
  ['bsp-alfajor', 'Alfajor triple', 'ARC-ALF3', true, 'Sabor', 'Alfajor triple bañado, caja de 6 unidades', [
    ['Chocolate', 'ARC-ALF3-CH', 800, 1000, 1500, 6],
    ['Blanco', 'ARC-ALF3-BL', 800, 1000, 1500, 6],
    ['Dulce de leche', 'ARC-ALF3-DL', 850, 1050, 1600, 6],
  ], 'prd-arcor-alfajor'],
  ['bsp-caramelos', 'Caramelos surtidos', 'ARC-CAR', true, null, 'Bolsa de 800 g', [['NONE', 'ARC-CAR-1', 600, 800, 1200, 12]], 'prd-arcor-caramelos'],
  ['bsp-turron', 'Turrón de maní', 'ARC-TUR', true, null, 'Turrón de maní de 25 g', [['NONE', 'ARC-TUR-1', 350, 0, 0, 1]], 'prd-arcor-turron'],
  ['bsp-bombones', 'Bombones surtidos', 'ARC-BOM', false, null, 'Ya no se fabrica', [['NONE', 'ARC-BOM-1', 1200, 1500, 2200, 1]], 'prd-arcor-bombones'],
];

/** The own catalogue of "Arcor Mayorista": [id, title, attribute, options, base cost]; the first four are published. */
const arcorOwnProducts = [
  ['prd-arcor-alfajor', 'Alfajor triple', 'Sabor', ['Chocolate', 'Blanco', 'Dulce de leche'], 800],
  ['prd-arcor-caramelos', 'Caramelos surtidos', null, [], 600],
  ['prd-arcor-turron', 'Turrón de maní', null, [], 350],
  ['prd-arcor-bombones', 'Bombones surtidos', null, [], 1200],
  ['prd-arcor-chupetin', 'Chupetín frutal', 'Sabor', ['Frutilla', 'Naranja'], 150],
  ['prd-arcor-chicles', 'Chicles de menta', null, [], 250],
  ['prd-arcor-gomitas', 'Gomitas frutales', null, [], 420],
  ['prd-arcor-obleas', 'Obleas rellenas', 'Sabor', ['Chocolate', 'Vainilla'], 380],
];

function productRow([id, title, sku, isActive, attribute, shortDescription, variants, linkedProductId], at, position) {
  return {
    id,
    bigSupplierId: 'bs-arcor',
    brandId: arcorBrand.id,
    categoryId: golosinas.id,
    // One hour apart, so "newest first" has one order.
    createdAt: at(2, 10 - position),
    hasVariants: variants.length > 1,
    isActive,
    linkedProductId,
    longDescription: null,
    shortDescription,
    sku,
    slug: title.toLowerCase().replaceAll(' ', '-'),
    title,
    updatedAt: at(2),
    big_supplier_brand: arcorBrand,
    big_supplier_category: golosinas,
    big_supplier_product_attributes: attribute ? [{ id: `${id}-attr`, attribute, isActive: true, mdId: null, productId: id }] : [],
    big_supplier_product_images: [],
    big_supplier_product_variants: variants.map(([combinationString, variantSku, baseCost, wholesalePrice, suggestedRetailPrice, minOrderQuantity], index) => ({
      id: `${id}-v${index + 1}`,
      baseCost,
      combinationString,
      currency: 'ARS',
      isActive: true,
      maxRetailPrice: null,
      minOrderQuantity,
      minRetailPrice: null,
      optionIdsKey: combinationString === 'NONE' ? 'NONE' : `${id}-opt${index + 1}`,
      packSize: null,
      productId: id,
      sku: variantSku,
      suggestedRetailPrice,
      wholesalePrice,
    })),
  };
}

/**
 * The B2B catalogue of "Arcor Mayorista" and the items of its price update
 * "Golosinas abril", which the buyer's pending update reads through its
 * relations. Runs once the suppliers' tables are seeded.
 */
export function seedBigSupplierCatalog(tables, at) {
  seedSellerCatalog(tables, at);
  const products = arcorProducts.map((entry, position) => productRow(entry, at, position));
  tables.big_suppliers_big_supplier_products = products;
  const variants = products.flatMap((product) => product.big_supplier_product_variants);
  for (const variant of variants) linkHidden(variant, 'big_supplier_product', () => tables.big_suppliers_big_supplier_products.find((row) => row.id === variant.productId) ?? null);
  const variant = (id) => variants.find((row) => row.id === id);
  const item = (id, priceUpdateId, variantId, previousWholesalePrice, newWholesalePrice) => {
    const row = {
      id,
      priceUpdateId,
      productId: variant(variantId).productId,
      variantId,
      previousBaseCost: variant(variantId).baseCost,
      previousWholesalePrice,
      newBaseCost: variant(variantId).baseCost,
      newWholesalePrice,
      newSuggestedRetailPrice: 0,
      changeType: 'percentage',
      changeValue: 12.5,
      status: 'pending',
      appliedAt: null,
      errorMessage: null,
      createdAt: at(12),
    };
    return linkHidden(row, 'big_supplier_product_variant', () => variants.find((entry) => entry.id === row.variantId) ?? null);
  };
  const golosinasAbril = {
    id: 'bspu-ppu-2',
    bigSupplierId: 'bs-arcor',
    name: 'Golosinas abril',
    description: 'Aumento de golosinas por costos de cacao',
    status: 'published',
    scheduledAt: null,
    publishedAt: at(12),
    appliedAt: null,
    createdBy: 'usr-mayorista',
    publishedBy: 'usr-mayorista',
    workflowId: null,
    createdAt: at(11),
    updatedAt: at(12),
    big_supplier_price_update_items: [
      item('bspui-1', 'bspu-ppu-2', 'bsp-alfajor-v1', 1000, 1125),
      item('bspui-2', 'bspu-ppu-2', 'bsp-alfajor-v2', 1000, 1125),
      item('bspui-3', 'bspu-ppu-2', 'bsp-caramelos-v1', 800, 900),
      item('bspui-4', 'bspu-ppu-2', 'bsp-turron-v1', 0, 500),
    ],
  };
  tables.big_suppliers_big_supplier_price_updates = [golosinasAbril];
  seedConnections(tables, at);
  for (const pending of tables.big_suppliers_buyer_pending_price_updates) {
    const supplierRow = () => tables.big_suppliers_big_suppliers.find((row) => row.id === pending.bigSupplierId);
    linkHidden(pending.big_supplier, 'big_supplier_buyer_businesses', () => supplierRow()?.rel_big_supplier_businesses ?? []);
    const own = tables.big_suppliers_big_supplier_price_updates.find((row) => row.id === pending.bigSupplierPriceUpdateId);
    if (own) {
      linkHidden(pending, 'big_supplier_price_update', () => own);
      pending.affectedVariantsCount = own.big_supplier_price_update_items.length;
    } else {
      pending.big_supplier_price_update.big_supplier_price_update_items = [];
    }
  }
}

/** The seller's own products, brand and category, each variant priced like the shop's (`price`). */
function seedSellerCatalog(tables, at) {
  tables.supplier_brands.push({ ...tables.supplier_brands.find((row) => row.id === 'br-arcor'), id: 'br-arcor-mayorista', businessId: 'biz-arcor' });
  tables.catalog_categories.push({ ...tables.catalog_categories.find((row) => row.id === 'cat-golosinas'), id: 'cat-arcor-golosinas', businessId: 'biz-arcor', parentId: null, rootId: null, path: 'golosinas' });
  for (const [id, title, attribute, options, baseCost] of arcorOwnProducts) {
    const product = addCatalogProduct(tables, { id, businessId: 'biz-arcor', title, attribute, options, brandId: 'br-arcor-mayorista', categoryId: 'cat-arcor-golosinas' });
    Object.assign(product, { createdAt: at(1), updatedAt: at(1) });
    for (const variant of tables.catalog_products_variants.filter((row) => row.productId === product.id)) {
      tables.pricing_prices.push(price(`prc-${variant.id}`, variant, null, baseCost, at));
      linkMany(variant, 'rel_prices', tables, 'pricing_prices', 'variantId');
    }
  }
}

/** The buyer's business as a connection row shows it. */
function buyerBusiness(tables, id) {
  const row = tables.people_business?.find((entry) => entry.id === id);
  if (!row) return null;
  return { id: row.id, name: row.name, legalName: row.legalName ?? null, businessEmail: row.businessEmail ?? null, phone: row.phone ?? null, address: row.address ?? null, taxId: row.taxId ?? row.cuit ?? null, taxCondition: row.taxCondition ?? null, logo: row.logo ?? null };
}

/**
 * The connection table is every big supplier's links, the same objects the
 * buyer's supplier rows hold, so a move shows on both sides at once.
 */
function seedConnections(tables, at) {
  const arcor = tables.big_suppliers_big_suppliers.find((row) => row.id === 'bs-arcor');
  const link = (buyerBusinessId, status, fields) => ({
    id: `bsb-bs-arcor-${buyerBusinessId}`,
    bigSupplierId: 'bs-arcor',
    buyerBusinessId,
    localSupplierId: null,
    status,
    priceUpdateMode: 'manual',
    autoAcceptOrders: false,
    paymentTermsDays: null,
    notes: null,
    requestedAt: at(8),
    approvedAt: null,
    approvedBy: null,
    createdAt: at(8),
    updatedAt: at(8),
    ...fields,
  });
  arcor.rel_big_supplier_businesses.push(
    link('biz-kiosco', 'pending', { notes: 'Queremos vender sus golosinas en el kiosco', requestedAt: at(14), createdAt: at(14) }),
    link('biz-despensa', 'rejected', { notes: 'Fuera de la zona de reparto' }),
  );
  Object.defineProperty(tables, 'big_suppliers_big_supplier_buyer_businesses', {
    enumerable: true,
    configurable: true,
    get: () =>
      tables.big_suppliers_big_suppliers.flatMap((supplier) =>
        supplier.rel_big_supplier_businesses.map((entry) => ('buyer_business' in entry ? entry : linkHidden(entry, 'buyer_business', () => buyerBusiness(tables, entry.buyerBusinessId)))),
      ),
  });
}
