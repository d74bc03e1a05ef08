// The stock tables' rules: every stock change goes through `moveStock`, which
// writes the history row; an inventory's totals are its suppliers' entries
// added up; the relations the sale, price and catalogue reads follow.

import { randomUUID } from 'node:crypto';
import { linkPrice, price } from './pricing-rules.mjs';
import { linkMany, linkOne } from './relations.mjs';

/** The demo business, whose barcodes the seed and the loose products' calls add. */
export const B1 = 'biz-almacen';

/** A link back up a relation the other row already follows down: kept out of the row's keys, so the tables never serialise in a circle. */
export function linkBack(row, field, tables, table, key) {
  linkOne(row, field, tables, table, key);
  Object.defineProperty(row, field, { enumerable: false });
  return row;
}

export const sum = (values) => values.reduce((total, value) => total + value, 0);
export const count = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** Re-adds an inventory's stock from its suppliers' entries. */
export function totalStock(tables, inventory) {
  const entries = tables.inventory_inventory_suppliers.filter((entry) => entry.inventoryId === inventory.id);
  for (const entry of entries) entry.stock = count(entry.availableStock) + count(entry.reservedStock);
  inventory.stock = sum(entries.map((entry) => entry.stock));
  inventory.availableStock = sum(entries.map((entry) => entry.availableStock));
  inventory.reservedStock = sum(entries.map((entry) => entry.reservedStock));
}

/**
 * The one way a supplier entry's stock changes: moves its free (`available`) and
 * reserved (`reserved`) counts by the given units and re-adds its inventory.
 * When the units it holds change and `why` names the origin ({origin, originId},
 * optionally `type` and `at`), the stock history gets its row: IN or OUT with
 * the units moved, or an ADJUSTMENT with the signed difference. A reservation
 * only splits the same units, so it leaves no row.
 */
export function moveStock(tables, entry, { available = 0, reserved = 0 }, why) {
  entry.availableStock = count(entry.availableStock) + available;
  entry.reservedStock = count(entry.reservedStock) + reserved;
  const inventory = tables.inventory_inventories.find((row) => row.id === entry.inventoryId);
  if (inventory) totalStock(tables, inventory);
  const moved = available + reserved;
  if (!why || moved === 0) return;
  const type = why.type ?? (moved > 0 ? 'IN' : 'OUT');
  tables.inventory_inventory_transactions.push({
    id: `itx-${randomUUID()}`, businessId: entry.businessId, inventoryId: entry.inventoryId, type, origin: why.origin, originId: why.originId,
    quantity: type === 'ADJUSTMENT' ? moved : Math.abs(moved), createdAt: why.at ?? new Date().toISOString(),
  });
}

/** The inventory's entry of the supplier, opened (empty, last in priority) when the inventory has none. */
export function supplierEntry(tables, inventory, supplierId) {
  const found = tables.inventory_inventory_suppliers.find((row) => row.inventoryId === inventory.id && row.supplierId === supplierId);
  if (found) return found;
  const supplier = tables.supplier_suppliers.find((row) => row.id === supplierId);
  const priorities = tables.inventory_inventory_suppliers.filter((row) => row.inventoryId === inventory.id).map((row) => row.priority);
  const entry = linkOne({
    id: `${inventory.id}-${supplierId}`, businessId: inventory.businessId, inventoryId: inventory.id, supplierId, name: supplier?.name ?? null, priority: Math.max(0, ...priorities) + 1, isActive: true,
    stock: 0, reservedStock: 0, availableStock: 0, oversoldStock: 0,
  }, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  tables.inventory_inventory_suppliers.push(entry);
  return entry;
}

/** Adds `quantity` arrived units to the shop's stock of the supplier (a purchase, a transfer), with their history row. */
export function receiveStock(tables, inventoryId, supplierId, quantity, why) {
  if (quantity <= 0) return;
  const inventory = tables.inventory_inventories.find((row) => row.id === inventoryId);
  if (!inventory) return;
  moveStock(tables, supplierEntry(tables, inventory, supplierId), { available: quantity }, why);
}
/** An inventory's relations and its totals from its supplier entries. */
export function linkInventory(tables, row) {
  linkMany(row, 'inventory_suppliers', tables, 'inventory_inventory_suppliers', 'inventoryId');
  linkMany(row, 'inventory_transactions', tables, 'inventory_inventory_transactions', 'inventoryId');
  linkOne(row, 'rel_product', tables, 'catalog_products', 'productId');
  linkBack(row, 'rel_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'warehouse', tables, 'inventory_warehouses', 'warehouseId');
  totalStock(tables, row);
}

/** What a variant reads of the stock: its inventories, loose products and running offers. */
export function linkVariantStock(tables, variant) {
  variant.combinationString = variant.combination;
  variant.image = null;
  linkMany(variant, 'rel_inventories', tables, 'inventory_inventories', 'variantId');
  linkMany(variant, 'rel_loose', tables, 'inventory_inventory_loose_products', 'variantId');
  Object.defineProperty(variant, 'offers_variants', {
    enumerable: true,
    configurable: true,
    get: () =>
      (tables.coupon_offers_variants ?? [])
        .filter((row) => row.variantId === variant.id)
        .map((row) =>
          // The offer itself, so a read can keep only variants whose offer is running; not
          // enumerable, so a dump of the table does not walk from the offer back to its variants.
          Object.defineProperty({ offerId: row.promotionId }, 'offer', {
            get: () => (tables.coupon_offers ?? []).find((offer) => offer.id === row.promotionId) ?? null,
          }),
        ),
  });
}

/**
 * What a product the shop creates needs to be stocked, labelled and valued:
 * each active variant gets a stock row in every shop of the business (an
 * entry per supplier of the product, stock 0) and a price from each supplier
 * (base cost 0 until one is set on "/precios"). Rows already there stay, so a
 * variant added later gets its own and nothing else moves.
 */
export function stockNewProduct(tables, product, now = new Date().toISOString()) {
  const shops = tables.inventory_warehouses.filter((shop) => shop.businessId === product.businessId && !shop.deleted);
  const links = tables.catalog_products_suppliers.filter((link) => link.productId === product.id);
  const variants = tables.catalog_products_variants.filter((variant) => variant.productId === product.id && variant.isActive);
  for (const variant of variants) {
    if (!Object.hasOwn(variant, 'rel_inventories')) {
      linkVariantStock(tables, variant);
      linkMany(variant, 'rel_prices', tables, 'pricing_prices', 'variantId');
    }
    for (const shop of shops) {
      if (tables.inventory_inventories.some((row) => row.variantId === variant.id && row.warehouseId === shop.id)) continue;
      const row = {
        id: `inv-${randomUUID()}`, businessId: product.businessId, warehouseId: shop.id, productId: product.id, variantId: variant.id, combinationString: variant.combination,
        minStockValue: 0, isActive: true, deleted: false, sku: null, brandId: product.brandId ?? null, categoryId: product.categoryId ?? null, categoryParentId: null,
        categoryRootId: product.categoryId ?? null, oversoldStock: 0, reservedStockBy: [], oversoldStockBy: [], lastBulkId: null,
      };
      tables.inventory_inventories.push(row);
      for (const link of links) {
        tables.inventory_inventory_suppliers.push(linkOne({
          id: `${row.id}-${link.supplierId}`, businessId: product.businessId, inventoryId: row.id, supplierId: link.supplierId, name: link.name ?? null, priority: link.priority,
          isActive: true, stock: 0, reservedStock: 0, availableStock: 0, oversoldStock: 0,
        }, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId'));
      }
      linkInventory(tables, row);
    }
    for (const link of links) {
      if (tables.pricing_prices.some((row) => row.variantId === variant.id && row.supplierId === link.supplierId)) continue;
      tables.pricing_prices.push(linkPrice(tables, price(`prc-${variant.id}-${link.supplierId}`, variant, link.supplierId, 0, () => now)));
    }
  }
}

export function linkShopStock(tables, shop) {
  Object.defineProperty(shop, 'inventories', { enumerable: false, configurable: true, get: () => tables.inventory_inventories.filter((row) => row.warehouseId === shop.id) });
}

export function barcodeRow(tables, id, code, type, originId, variantId, looseId = null) {
  const row = { id, businessId: B1, barcode: code, type, originId, variantId, looseId };
  linkOne(row, 'rel_product', tables, 'catalog_products', type === 'loose' ? 'productIdOfLoose' : 'originId');
  if (type === 'loose') row.productIdOfLoose = tables.inventory_inventory_loose_products?.find((loose) => loose.id === looseId)?.productId ?? null;
  linkOne(row, 'products_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'rel_loose', tables, 'inventory_inventory_loose_products', 'looseId');
  return row;
}

export function looseRow(tables, row) {
  linkOne(row, 'product', tables, 'catalog_products', 'productId');
  linkOne(row, 'rel_product', tables, 'catalog_products', 'productId');
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_price', tables, 'pricing_prices', 'priceId');
  linkOne(row, 'rel_brand', tables, 'supplier_brands', 'brandId');
  linkBack(row, 'inventory', tables, 'inventory_inventories', 'inventoryId');
  linkMany(row, 'inventory_loose_product_transactions', tables, 'inventory_inventory_loose_product_transactions', 'looseProductId');
  return row;
}

/** Reads a multipart body's "file" part: its name and text, or undefined. */
export function multipartFile(contentType, bytes) {
  const boundary = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType ?? '');
  if (!boundary) return undefined;
  const text = bytes.toString('latin1');
  for (const part of text.split(`--${boundary[1] ?? boundary[2]}`)) {
    const [head, ...rest] = part.split('\r\n\r\n');
    if (!/name="file"/i.test(head)) continue;
    const name = /filename="([^"]*)"/i.exec(head)?.[1] ?? '';
    const type = /content-type:\s*([^\r\n]+)/i.exec(head)?.[1]?.trim() ?? '';
    const content = Buffer.from(rest.join('\r\n\r\n').replace(/\r\n$/, ''), 'latin1').toString('utf8');
    return { name, type, content };
  }
  return undefined;
}

export const whole = (value) => Number.isSafeInteger(value) && value >= 0;
export const text = (value) => typeof value === 'string' && value.trim() !== '';
