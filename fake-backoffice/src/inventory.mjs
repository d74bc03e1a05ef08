// What the sale screens read of the stock: inventories per shop with the
// stock of each supplier (`inventory_inventory_suppliers`), a loose product
// sold by weight, and the barcode table built from the demo codes, one of
// which (the alfajor box) sits on two variants.

import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';

/** [inventory, shop, product, combination, [supplier, priority, stock]...] */
const stockRows = [
  ['inv-1', 'wh-centro', 'prd-yogur', 'Frutilla', ['sup-distrinorte', 1, 3]],
  ['inv-2', 'wh-centro', 'prd-leche', 'NONE', ['sup-distrinorte', 1, 30], ['sup-mayorista', 2, 20]],
  ['inv-3', 'wh-palermo', 'prd-alfajor', 'Chocolate', ['sup-mayorista', 1, 4]],
  ['inv-4', 'wh-palermo', 'prd-fideos', 'NONE', ['sup-distrinorte', 1, 0]],
  ['inv-5', 'wh-centro', 'prd-queso', 'NONE', ['sup-distrinorte', 1, 7]],
  ['inv-6', 'wh-deposito', 'prd-galletitas', 'Integrales', ['sup-mayorista', 1, 12]],
  ['inv-7', 'wh-centro', 'prd-alfajor', 'Chocolate', ['sup-mayorista', 1, 24]],
  ['inv-8', 'wh-centro', 'prd-alfajor', 'Blanco', ['sup-mayorista', 1, 12]],
  ['inv-9', 'wh-centro', 'prd-agua', 'NONE', ['sup-distrinorte', 1, 30]],
  ['inv-10', 'wh-centro', 'prd-galletitas', 'Clásicas', ['sup-mayorista', 1, 15]],
  ['inv-11', 'wh-centro', 'prd-dulce', 'NONE', ['sup-distrinorte', 1, 10]],
  ['inv-12', 'wh-palermo', 'prd-leche', 'NONE', ['sup-distrinorte', 1, 20]],
  ['inv-13', 'wh-centro', 'prd-fideos', 'NONE', ['sup-distrinorte', 1, 40]],
];

/** The code printed on the alfajor box: both flavours carry it. */
export const sharedBoxCode = '7790000099990';
/** The cheese counter's code: the loose cheese. */
export const looseCheeseCode = '2000000000017';

const sum = (values) => values.reduce((total, value) => total + value, 0);

/** Re-adds an inventory's stock from its suppliers' entries. */
export function totalStock(tables, inventory) {
  const entries = tables.inventory_inventory_suppliers.filter((entry) => entry.inventoryId === inventory.id);
  inventory.availableStock = sum(entries.map((entry) => entry.availableStock));
  inventory.reservedStock = sum(entries.map((entry) => entry.reservedStock));
}

function variantOf(tables, productId, combination) {
  return tables.catalog_products_variants.find((variant) => variant.productId === productId && variant.combination === combination);
}

/** Extends the demo inventories and variants with what a sale reads; run after the prices and promotions. */
export function seedSaleStock(tables) {
  const inventories = tables.inventory_inventories;
  const suppliers = [];
  tables.inventory_inventory_suppliers = suppliers;
  for (const [id, warehouseId, productId, combination, ...entries] of stockRows) {
    let row = inventories.find((inventory) => inventory.id === id);
    if (!row) {
      const product = tables.catalog_products.find((entry) => entry.id === productId);
      row = { id, businessId: B1, warehouseId, productId, combinationString: combination, minStockValue: 0, isActive: true, deleted: false,
        rel_product: { id: product.id, title: product.title, image: null, deleted: product.deleted } };
      inventories.push(row);
    }
    row.variantId = variantOf(tables, productId, combination)?.id ?? null;
    entries.forEach(([supplierId, priority, stock]) =>
      suppliers.push(linkOne({ id: `${id}-${supplierId}`, inventoryId: id, supplierId, priority, availableStock: stock, reservedStock: 0, isActive: true }, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId')),
    );
  }
  for (const row of inventories) {
    linkMany(row, 'inventory_suppliers', tables, 'inventory_inventory_suppliers', 'inventoryId');
    if (row.variantId === undefined) row.variantId = variantOf(tables, row.productId, row.combinationString)?.id ?? null;
    totalStock(tables, row);
  }

  tables.inventory_loose_products = [
    linkOne(
      linkOne(
        { id: 'loose-queso', businessId: B1, warehouseId: 'wh-centro', productId: 'prd-queso', variantId: 'prd-queso-v1', supplierId: 'sup-distrinorte',
          stockType: 'kg', availableStock: 4.5, unitType: 'g', unitValue: 100, unitPrice: 950, baseUnitPrice: 600, isActive: true },
        'rel_supplier', tables, 'supplier_suppliers', 'supplierId',
      ),
      'product', tables, 'catalog_products', 'productId',
    ),
  ];

  for (const variant of tables.catalog_products_variants) {
    variant.combinationString = variant.combination;
    variant.image = null;
    linkMany(variant, 'rel_inventories', tables, 'inventory_inventories', 'variantId');
    linkMany(variant, 'rel_loose', tables, 'inventory_loose_products', 'variantId');
    Object.defineProperty(variant, 'offers_variants', {
      enumerable: true,
      configurable: true,
      get: () =>
        (tables.coupon_offers_variants ?? [])
          .filter((row) => row.variantId === variant.id)
          .map((row) => ({ offerId: row.promotionId })),
    });
  }

  const barcode = (id, code, type, originId, variantId, looseId = null) => {
    const row = { id, businessId: B1, barcode: code, type, originId, variantId, looseId };
    linkOne(row, 'rel_product', tables, 'catalog_products', 'originId');
    linkOne(row, 'products_variant', tables, 'catalog_products_variants', 'variantId');
    linkOne(row, 'rel_loose', tables, 'inventory_loose_products', 'looseId');
    return row;
  };
  tables.catalog_products_variants_barcodes = [
    ...tables.catalog_products_variants
      .filter((variant) => variant.product.businessId === B1)
      .map((variant) => barcode(`bc-${variant.id}`, variant.barCode, 'product', variant.productId, variant.id)),
    barcode('bc-box-chocolate', sharedBoxCode, 'product', 'prd-alfajor', 'prd-alfajor-v1'),
    barcode('bc-box-blanco', sharedBoxCode, 'product', 'prd-alfajor', 'prd-alfajor-v2'),
    barcode('bc-loose-queso', looseCheeseCode, 'loose', 'prd-queso', 'prd-queso-v1', 'loose-queso'),
  ];
}
