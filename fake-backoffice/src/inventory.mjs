// The stock of every shop: inventories (`inventory_inventories`) with their
// stock per supplier (`inventory_inventory_suppliers`), their history
// (`inventory_inventory_transactions`) and bulk edits (`inventory_InventoryBulk`),
// the loose products (`inventory_inventory_loose_products`), the barcodes built from the demo codes (the alfajor box sits on
// two variants) and the core service's inventory, loose-product and shop calls.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { coreFailureIn, listPage, sendList } from './handler-kit.mjs';
import { linkPrice, price } from './pricing.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';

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

/** A link back up a relation the other row already follows down: kept out of the row's keys, so the tables never serialise in a circle. */
function linkBack(row, field, tables, table, key) {
  linkOne(row, field, tables, table, key);
  Object.defineProperty(row, field, { enumerable: false });
  return row;
}

const sum = (values) => values.reduce((total, value) => total + value, 0);
const count = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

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
function supplierEntry(tables, inventory, supplierId) {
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

/** An inventory's relations and its totals from its supplier entries. */
function linkInventory(tables, row) {
  linkMany(row, 'inventory_suppliers', tables, 'inventory_inventory_suppliers', 'inventoryId');
  linkMany(row, 'inventory_transactions', tables, 'inventory_inventory_transactions', 'inventoryId');
  linkOne(row, 'rel_product', tables, 'catalog_products', 'productId');
  linkBack(row, 'rel_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'warehouse', tables, 'inventory_warehouses', 'warehouseId');
  totalStock(tables, row);
}

/** What a variant reads of the stock: its inventories, loose products and running offers. */
function linkVariantStock(tables, variant) {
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

function linkShopStock(tables, shop) {
  Object.defineProperty(shop, 'inventories', { enumerable: false, configurable: true, get: () => tables.inventory_inventories.filter((row) => row.warehouseId === shop.id) });
}

function barcodeRow(tables, id, code, type, originId, variantId, looseId = null) {
  const row = { id, businessId: B1, barcode: code, type, originId, variantId, looseId };
  linkOne(row, 'rel_product', tables, 'catalog_products', type === 'loose' ? 'productIdOfLoose' : 'originId');
  if (type === 'loose') row.productIdOfLoose = tables.inventory_inventory_loose_products?.find((loose) => loose.id === looseId)?.productId ?? null;
  linkOne(row, 'products_variant', tables, 'catalog_products_variants', 'variantId');
  linkOne(row, 'rel_loose', tables, 'inventory_inventory_loose_products', 'looseId');
  return row;
}

function looseRow(tables, row) {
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

const whole = (value) => Number.isSafeInteger(value) && value >= 0;
const text = (value) => typeof value === 'string' && value.trim() !== '';

export function addInventoryRoutes(route, { openRoute, data, readJson, sendJson, pushNotification }) {
  const tables = () => data().tables;
  const fail = coreFailureIn({ isFailure: true, statusCode: true });
  const core = (path) => `/zelv-core/api/v1${path}`;
  const shopOf = (session, id) => tables().inventory_warehouses.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  // What the next inventory CSV ends in; a test sets it through /__test/inventory-csv.
  let csvOutcome = null;

  // --- Stock edits ---------------------------------------------------------------
  route('POST', core('/inventory/inventories/bulk'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!shopOf(session, body.warehouseId)) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    if (!Array.isArray(body.inventories) || body.inventories.length === 0) return fail(ctx, 400, 'inventories must be a non-empty list', 'INVALID_INPUT');
    // Everything is checked before anything is written, so a refused edit changes nothing.
    const plan = [];
    for (const row of body.inventories) {
      const inventory = tables().inventory_inventories.find((entry) => entry.id === row?.id && entry.businessId === session.businessId && entry.warehouseId === body.warehouseId);
      if (!inventory) return fail(ctx, 404, `Inventory ${row?.id} not found in this warehouse`, 'INVENTORY_NOT_FOUND');
      if (!whole(row.minStockValue)) return fail(ctx, 400, 'minStockValue must be a whole number of at least 0', 'INVALID_INPUT');
      for (const sent of Array.isArray(row.suppliers) ? row.suppliers : []) {
        const entry = tables().inventory_inventory_suppliers.find((candidate) => candidate.id === sent?.id && candidate.inventoryId === inventory.id);
        if (!entry) return fail(ctx, 404, `Supplier entry ${sent?.id} not found`, 'INVENTORY_NOT_FOUND');
        if (!whole(sent.stock)) return fail(ctx, 400, 'stock must be a whole number of at least 0', 'INVALID_INPUT');
        // Taking stock below what is reserved is refused; adding to an entry already below it is not.
        if (sent.stock < entry.reservedStock && sent.stock < entry.stock) return fail(ctx, 400, 'stock below the reserved stock', 'INSUFFICIENT_STOCK');
        plan.push({ inventory, entry, stock: sent.stock });
      }
      plan.push({ inventory, minStockValue: row.minStockValue });
    }
    const bulk = { id: `bulk-${randomUUID()}`, businessId: session.businessId, warehouseId: body.warehouseId, createdAt: new Date().toISOString(), inventories: body.inventories.map((row) => row.id), totalProcessed: body.inventories.length, totalRequested: body.inventories.length };
    for (const step of plan) {
      if (step.entry) {
        moveStock(tables(), step.entry, { available: step.stock - step.entry.stock }, { type: 'ADJUSTMENT', origin: 'BULK', originId: bulk.id, at: bulk.createdAt });
      } else {
        step.inventory.minStockValue = step.minStockValue;
        step.inventory.lastBulkId = bulk.id;
      }
    }
    tables().inventory_InventoryBulk.push(bulk);
    sendJson(ctx.response, 201, { id: bulk.id, totalProcessed: bulk.totalProcessed, isFailure: false }, ctx.cors);
  });

  route('POST', core('/inventory/inventories/upload-csv'), async (ctx, session) => {
    const file = multipartFile(ctx.request.headers['content-type'], ctx.request.bufferedBody ?? Buffer.alloc(0));
    if (!file || !file.content.trim()) return fail(ctx, 400, 'a CSV file is required in the field "file"', 'INVALID_INPUT');
    const rows = Math.max(file.content.trim().split(/\r?\n/).length - 1, 0);
    const outcome = csvOutcome ?? { type: 'inventory.csv.processed', successCount: rows, failureCount: 0 };
    csvOutcome = null;
    // The file is taken at once; its end comes later over the socket, like the real service's.
    sendJson(ctx.response, 201, { message: 'El archivo está siendo procesado', isFailure: false }, ctx.cors);
    setTimeout(() => {
      const { type, ...payload } = outcome;
      pushNotification({ userId: session.accountId, businessId: session.businessId, type, title: 'CSV de inventario', level: type.endsWith('failed') ? 'error' : 'info', payload: { fileName: file.name, ...payload } });
    }, 400);
  });

  // A supplier entry holding less than it has reserved (units promised beyond the stock), which no call of the page makes.
  openRoute('POST', '/__test/inventory-entry', async (ctx) => {
    const { id, stock, reservedStock } = await readJson(ctx.request);
    const entry = tables().inventory_inventory_suppliers.find((row) => row.id === id);
    if (!entry || !whole(stock) || !whole(reservedStock)) return fail(ctx, 400, 'id, stock and reservedStock are required', 'INVALID_INPUT');
    moveStock(tables(), entry, { available: stock - reservedStock - count(entry.availableStock), reserved: reservedStock - count(entry.reservedStock) });
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });

  openRoute('POST', '/__test/inventory-csv', async (ctx) => {
    const { failed = false, successCount = 0, failureCount = 0 } = await readJson(ctx.request);
    csvOutcome = failed ? { type: 'inventory.csv.failed' } : { type: 'inventory.csv.processed', successCount, failureCount };
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });

  // --- Loose products -------------------------------------------------------------
  const looseRows = () => tables().inventory_inventory_loose_products;
  /** A route on one loose product of the session's business (`/inventory/loose-products/:id` and `tail`); another business's is not found. */
  const looseRoute = (method, tail, handle) =>
    route(method, core(`/inventory/loose-products/:id${tail}`), async (ctx, session) => {
      const id = ctx.params.id;
      const row = looseRows().find((candidate) => candidate.id === id && candidate.businessId === session.businessId);
      if (!row) return fail(ctx, 404, 'Loose product not found', 'LOOSE_PRODUCT_NOT_FOUND');
      await handle(ctx, row);
    });
  const amounts = ['basePrice', 'baseUnitPrice', 'marginValue', 'unitPrice'];
  const readAmounts = (body) => {
    const read = {};
    for (const key of amounts) {
      const value = readAmountText(body[key]);
      if (value === undefined) return { error: `${key} must be an amount like "1.234,50"` };
      read[key] = Number(value);
    }
    if (!(typeof body.unitValue === 'number' && body.unitValue > 0)) return { error: 'unitValue must be a number above 0' };
    if (!(typeof body.minStockValue === 'number' && body.minStockValue >= 0)) return { error: 'minStockValue must be a number of at least 0' };
    if (!text(body.unitType)) return { error: 'unitType is required' };
    if (!['price', 'cost'].includes(body.priceType)) return { error: 'priceType must be "price" or "cost"' };
    return { read };
  };

  route('POST', core('/inventory/loose-products'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    const inventory = tables().inventory_inventories.find((row) => row.id === body.inventoryId && row.businessId === session.businessId);
    if (!inventory || inventory.warehouseId !== body.warehouseId) return fail(ctx, 404, 'Inventory not found', 'INVENTORY_NOT_FOUND');
    if (!tables().inventory_inventory_suppliers.some((entry) => entry.inventoryId === inventory.id && entry.supplierId === body.supplierId)) return fail(ctx, 404, 'Supplier entry not found', 'INVENTORY_NOT_FOUND');
    if (looseRows().some((row) => row.inventoryId === inventory.id && row.supplierId === body.supplierId)) return fail(ctx, 409, 'This inventory and supplier already have a loose product', 'DUPLICATE_ITEM');
    const { read, error } = readAmounts(body);
    if (error) return fail(ctx, 400, error, 'INVALID_INPUT');
    if (!(typeof body.stockUnitValue === 'number' && body.stockUnitValue > 0) || !text(body.stockType)) return fail(ctx, 400, 'stockUnitValue and stockType are required', 'INVALID_INPUT');
    const now = new Date().toISOString();
    const row = looseRow(tables(), {
      id: `loose-${randomUUID()}`, businessId: session.businessId, warehouseId: inventory.warehouseId, inventoryId: inventory.id, productId: inventory.productId, variantId: inventory.variantId,
      supplierId: body.supplierId, priceId: body.priceId ?? null, brandId: inventory.brandId, categoryId: inventory.categoryId, categoryParentId: inventory.categoryParentId, categoryRootId: inventory.categoryRootId,
      combinationString: inventory.combinationString, isActive: true, stock: 0, availableStock: 0, reservedStock: 0, reservedStockBy: [],
      minStockValue: body.minStockValue, stockType: body.stockType, stockUnitValue: body.stockUnitValue, unitType: body.unitType, unitValue: body.unitValue,
      ...read, marginRate: Number(body.marginRate) || 0, priceType: body.priceType, hasCustomPrice: Boolean(body.hasCustomPrice), createdAt: now, updatedAt: now,
    });
    looseRows().push(row);
    // The counter scans the loose product by its own code.
    const code = `2${String(looseRows().length).padStart(12, '0')}`;
    tables().catalog_products_variants_barcodes.push(barcodeRow(tables(), `bc-${row.id}`, code, 'loose', row.id, row.variantId, row.id));
    sendJson(ctx.response, 201, { id: row.id, isFailure: false }, ctx.cors);
  });

  looseRoute('PUT', '', async (ctx, row) => {
    const body = await readJson(ctx.request);
    const { read, error } = readAmounts(body);
    if (error) return fail(ctx, 400, error, 'INVALID_INPUT');
    Object.assign(row, read, { unitType: body.unitType, unitValue: body.unitValue, minStockValue: body.minStockValue, marginRate: Number(body.marginRate) || 0, hasCustomPrice: Boolean(body.hasCustomPrice), priceType: body.priceType, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  looseRoute('PUT', '/status', async (ctx, row) => {
    const { isActive } = await readJson(ctx.request);
    if (typeof isActive !== 'boolean') return fail(ctx, 400, 'isActive must be true or false', 'INVALID_INPUT');
    row.isActive = isActive;
    sendJson(ctx.response, 200, { id: row.id, isActive, isFailure: false }, ctx.cors);
  });

  looseRoute('POST', '/open', async (ctx, row) => {
    if (!row.isActive) return fail(ctx, 409, 'The loose product is not active', 'INVALID_INPUT');
    const { extraQuantity } = await readJson(ctx.request);
    if (!(typeof extraQuantity === 'number' && extraQuantity >= 0)) return fail(ctx, 400, 'extraQuantity must be a number of at least 0', 'INVALID_INPUT');
    // One package leaves the supplier's stock and becomes loose stock, plus what it weighed over.
    const entry = tables().inventory_inventory_suppliers.find((candidate) => candidate.inventoryId === row.inventoryId && candidate.supplierId === row.supplierId);
    if (!entry || entry.availableStock < 1) return fail(ctx, 409, 'No package left to open', 'INSUFFICIENT_STOCK');
    moveStock(tables(), entry, { available: -1 });
    const added = count(row.stockUnitValue) + extraQuantity;
    row.stock = Math.round((count(row.stock) + added) * 1000) / 1000;
    row.availableStock = Math.round((count(row.availableStock) + added) * 1000) / 1000;
    sendJson(ctx.response, 201, { id: row.id, stock: row.stock, isFailure: false }, ctx.cors);
  });

  // --- Shops ---------------------------------------------------------------------
  // The BFF's list: `search` in the name, `id` a comma-separated choice, sorted and paged.
  route('GET', '/api/v1/warehouses', (ctx, session) => {
    const query = ctx.url.searchParams;
    let rows = tables().inventory_warehouses.filter((row) => (row.businessId === undefined || row.businessId === session.businessId) && !row.deleted);
    const search = query.get('search');
    if (search) rows = rows.filter((row) => row.name.toLowerCase().includes(search.toLowerCase()));
    const ids = query.get('id');
    if (ids) rows = rows.filter((row) => ids.split(',').includes(row.id));
    const list = listPage(rows, query);
    if (query.get('include') === 'inventories') list.data = list.data.map((row) => ({ ...row, inventories: [] }));
    sendList(ctx, list);
  });

  const readAddress = (address) => {
    if (address === undefined || address === null) return { address: null };
    if (typeof address !== 'object' || !text(address.street)) return { error: 'address needs a street' };
    if (!text(address.postalCode)) return { error: 'address needs a postal code' };
    const keys = ['street', 'streetNumber', 'postalCode', 'city', 'state', 'country', 'uf'];
    return { address: Object.fromEntries(keys.map((key) => [key, typeof address[key] === 'string' ? address[key] : ''])) };
  };

  route('POST', core('/inventory/warehouses'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!text(body.name)) return fail(ctx, 400, 'name is required', 'INVALID_INPUT');
    const { address, error } = readAddress(body.address);
    if (error) return fail(ctx, 400, error, 'INVALID_INPUT');
    const row = { id: `wh-${randomUUID()}`, businessId: session.businessId, name: body.name.trim(), phone: typeof body.phone === 'string' ? body.phone : '', address, isStore: true, isEcommerceActive: false, deleted: false, createdAt: new Date().toISOString() };
    linkShopStock(tables(), row);
    tables().inventory_warehouses.push(row);
    sendJson(ctx.response, 201, { ...row, isFailure: false }, ctx.cors);
  });

  route('PUT', core('/inventory/warehouses/:id'), async (ctx, session) => {
    const row = shopOf(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    const body = await readJson(ctx.request);
    if (!text(body.name)) return fail(ctx, 400, 'name is required', 'INVALID_INPUT');
    const { address, error } = readAddress(body.address);
    if (error) return fail(ctx, 400, error, 'INVALID_INPUT');
    Object.assign(row, { name: body.name.trim(), phone: typeof body.phone === 'string' ? body.phone : row.phone, isEcommerceActive: Boolean(body.isEcommerceActive) }, body.address === undefined ? {} : { address });
    sendJson(ctx.response, 200, { ...row, isFailure: false }, ctx.cors);
  });

  route('DELETE', core('/inventory/warehouses/:id'), (ctx, session) => {
    const row = shopOf(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    row.deleted = true;
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });
}
