// Seed rows of the stock: every demo shop's inventories with their entries
// per supplier, one history row of each origin, the loose cheese and the
// barcodes built from the demo codes (the alfajor box sits on two variants).

import { B1, barcodeRow, linkInventory, linkShopStock, linkVariantStock, looseRow } from './inventory-rules.mjs';
import { linkPrice, price } from './pricing-rules.mjs';
import { linkOne } from './relations.mjs';


/**
 * [inventory, shop, product, combination, minimum, [supplier, priority, stock, reserved]...].
 * Minimums sit near the stock, so the minimum-stock view has rows of every tone.
 */
const stockRows = [
  ['inv-1', 'wh-centro', 'prd-yogur', 'Frutilla', 10, ['sup-distrinorte', 1, 3, 0]],
  ['inv-2', 'wh-centro', 'prd-leche', 'NONE', 5, ['sup-distrinorte', 1, 30, 0], ['sup-mayorista', 2, 20, 0]],
  ['inv-3', 'wh-palermo', 'prd-alfajor', 'Chocolate', 8, ['sup-mayorista', 1, 4, 0]],
  ['inv-4', 'wh-palermo', 'prd-fideos', 'NONE', 6, ['sup-distrinorte', 1, 0, 0]],
  ['inv-5', 'wh-centro', 'prd-queso', 'NONE', 6, ['sup-distrinorte', 1, 7, 0]],
  ['inv-6', 'wh-deposito', 'prd-galletitas', 'Integrales', 20, ['sup-mayorista', 1, 12, 0]],
  ['inv-7', 'wh-centro', 'prd-alfajor', 'Chocolate', 10, ['sup-mayorista', 1, 24, 0]],
  ['inv-8', 'wh-centro', 'prd-alfajor', 'Blanco', 10, ['sup-mayorista', 1, 12, 0]],
  ['inv-9', 'wh-centro', 'prd-agua', 'NONE', 12, ['sup-distrinorte', 1, 30, 0]],
  ['inv-10', 'wh-centro', 'prd-galletitas', 'Clásicas', 8, ['sup-mayorista', 1, 18, 3]],
  ['inv-11', 'wh-centro', 'prd-dulce', 'NONE', 4, ['sup-distrinorte', 1, 10, 0]],
  ['inv-12', 'wh-palermo', 'prd-leche', 'NONE', 5, ['sup-distrinorte', 1, 20, 0]],
  ['inv-13', 'wh-centro', 'prd-fideos', 'NONE', 15, ['sup-distrinorte', 1, 40, 0]],
  ['inv-14', 'wh-centro', 'prd-cafe', '1kg', 5, ['sup-distrinorte', 1, 10, 0]],
  ['inv-15', 'wh-centro', 'prd-cafe', '500g', 5, ['sup-distrinorte', 1, 6, 0]],
];

/** The code printed on the alfajor box: both flavours carry it. */
export const sharedBoxCode = '7790000099990';
/** The cheese counter's code: the loose cheese. */
export const looseCheeseCode = '2000000000017';
function variantOf(tables, productId, combination) {
  return tables.catalog_products_variants.find((variant) => variant.productId === productId && variant.combination === combination);
}

/** The demo transfer of Local Centro's milk that was sent and then cancelled (transfers.mjs seeds it). */
export const cancelledDemoTransfer = '9d2c4e6a-8b0f-4a17-b3d5-0f1e2c3a4b06';

function seedTransactions(at) {
  const rows = [
    ['inv-2', 'IN', 'PURCHASE', 'pur-ayer', 50, at(5)],
    ['inv-2', 'OUT', 'ORDER', 'ord-1', 2, at(10)],
    ['inv-2', 'OUT', 'TRANSFER', cancelledDemoTransfer, 5, at(11)],
    ['inv-2', 'IN', 'CANCELLED_TRANSFER', cancelledDemoTransfer, 5, at(12)],
    ['inv-5', 'OUT', 'LOOSE_PRODUCT', 'ord-1', 1, at(12)],
    ['inv-7', 'ADJUSTMENT', 'BULK', 'bulk-demo', 4, at(13)],
  ];
  return rows.map(([inventoryId, type, origin, originId, quantity, createdAt], index) => ({ id: `itx-${index + 1}`, businessId: B1, inventoryId, type, origin, originId, quantity, createdAt }));
}

/** Builds the stock tables; run after the prices and promotions. */
export function seedStock(tables, at) {
  // The coffee, weighed by its "Peso", at round costs so its loose price can be worked by hand:
  // the 1kg's 1.000,00 gives a final cost of 1.089,00 and a price of 1.524,60.
  for (const [variantId, baseCost] of [['prd-cafe-v2', 1000], ['prd-cafe-v1', 550]]) {
    const variant = tables.catalog_products_variants.find((row) => row.id === variantId);
    const index = tables.pricing_prices.findIndex((row) => row.variantId === variantId);
    if (variant && index >= 0) tables.pricing_prices[index] = linkPrice(tables, price(tables.pricing_prices[index].id, variant, 'sup-distrinorte', baseCost, at));
  }
  const inventories = [];
  const suppliers = [];
  tables.inventory_inventories = inventories;
  tables.inventory_inventory_suppliers = suppliers;
  tables.inventory_inventory_transactions = seedTransactions(at);
  tables.inventory_InventoryBulk = [{ id: 'bulk-demo', businessId: B1, warehouseId: 'wh-centro', createdAt: at(13), inventories: ['inv-7'], totalProcessed: 1, totalRequested: 1 }];
  const supplierName = (id) => tables.supplier_suppliers.find((row) => row.id === id)?.name ?? null;
  for (const [id, warehouseId, productId, combination, minStockValue, ...entries] of stockRows) {
    const product = tables.catalog_products.find((entry) => entry.id === productId);
    const row = {
      id, businessId: B1, warehouseId, productId, combinationString: combination, minStockValue, isActive: true, deleted: false,
      sku: `${productId.slice(4, 7).toUpperCase()}-${id.slice(4)}`, brandId: product.brandId, categoryId: product.categoryId, categoryParentId: null, categoryRootId: product.categoryId,
      oversoldStock: 0, reservedStockBy: [], oversoldStockBy: [], lastBulkId: id === 'inv-7' ? 'bulk-demo' : null,
      variantId: variantOf(tables, productId, combination)?.id ?? null,
    };
    inventories.push(row);
    entries.forEach(([supplierId, priority, stock, reserved]) =>
      suppliers.push(linkOne({
        id: `${id}-${supplierId}`, businessId: B1, inventoryId: id, supplierId, name: supplierName(supplierId), priority, isActive: true,
        stock, reservedStock: reserved, availableStock: stock - reserved, oversoldStock: 0,
      }, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId')),
    );
  }
  // Three cookies held by Ana's order; two jars of dulce sold beyond the stock.
  Object.assign(inventories.find((row) => row.id === 'inv-10'), { reservedStockBy: [{ id: 'rsb-1', origin: 'ORDER', originId: 'ord-1', quantity: 3 }] });
  Object.assign(inventories.find((row) => row.id === 'inv-11'), { oversoldStock: 2, oversoldStockBy: [{ id: 'osb-1', origin: 'ORDER', originId: 'ord-1', quantity: 2 }] });
  Object.assign(suppliers.find((entry) => entry.id === 'inv-11-sup-distrinorte'), { oversoldStock: 2 });
  for (const row of inventories) linkInventory(tables, row);

  // A shop's valuation reads its inventories through the shop.
  for (const shop of tables.inventory_warehouses) linkShopStock(tables, shop);

  tables.inventory_inventory_loose_products = [
    looseRow(tables, {
      id: 'loose-queso', businessId: B1, warehouseId: 'wh-centro', inventoryId: 'inv-5', productId: 'prd-queso', variantId: 'prd-queso-v1', supplierId: 'sup-distrinorte',
      priceId: 'prc-prd-queso-v1', brandId: 'br-laserenisima', categoryId: 'cat-lacteos', categoryParentId: null, categoryRootId: 'cat-lacteos', combinationString: 'NONE',
      stockType: 'kg', stockUnitValue: 1, stock: 4.5, availableStock: 4.5, reservedStock: 0, reservedStockBy: [], minStockValue: 1,
      unitType: 'g', unitValue: 100, basePrice: 6000, baseUnitPrice: 600, marginRate: 58.33, marginValue: 350, unitPrice: 950, priceType: 'price', hasCustomPrice: true,
      isActive: true, createdAt: at(12), updatedAt: at(12),
    }),
  ];

  for (const variant of tables.catalog_products_variants) linkVariantStock(tables, variant);

  tables.catalog_products_variants_barcodes = [
    ...tables.catalog_products_variants
      .filter((variant) => variant.product.businessId === B1)
      .map((variant) => barcodeRow(tables, `bc-${variant.id}`, variant.barCode, 'product', variant.productId, variant.id)),
    barcodeRow(tables, 'bc-box-chocolate', sharedBoxCode, 'product', 'prd-alfajor', 'prd-alfajor-v1'),
    barcodeRow(tables, 'bc-box-blanco', sharedBoxCode, 'product', 'prd-alfajor', 'prd-alfajor-v2'),
    // A loose product's code names the loose product; the counter reads it through `rel_loose`.
    barcodeRow(tables, 'bc-loose-queso', looseCheeseCode, 'loose', 'loose-queso', 'prd-queso-v1', 'loose-queso'),
  ];
}
