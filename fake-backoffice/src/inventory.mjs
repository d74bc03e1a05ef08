// The stock of every shop: inventories (`inventory_inventories`) with their
// stock per supplier (`inventory_inventory_suppliers`), their history
// (`inventory_inventory_transactions`) and bulk edits (`inventory_InventoryBulk`),
// the loose products (`inventory_inventory_loose_products`), the barcodes built from the demo codes (the alfajor box sits on
// two variants) and the core service's inventory, loose-product and shop calls.
//
// This file holds the routes; seed rows in inventory-seed.mjs, the tables'
// rules (`moveStock` among them) in inventory-rules.mjs.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { coreFailureIn, listPage, sendList } from './handler-kit.mjs';
import { barcodeRow, count, linkShopStock, looseRow, moveStock, multipartFile, text, whole } from './inventory-rules.mjs';
import { linkMany, linkOne } from './relations.mjs';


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
