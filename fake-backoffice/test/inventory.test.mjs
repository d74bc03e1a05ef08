import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const stockQuery = 'query q ($id: String) { inventory_inventories(where: {id: {_eq: $id}}) { id stock availableStock reservedStock minStockValue lastBulkId inventory_suppliers { id priority stock reservedStock availableStock } inventory_transactions { origin originId quantity } } }';

describe('stock, loose products, shops and purchases', () => {
  const handle = freshBackOfficeEachTest({ before, beforeEach, after });
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });
  const graphql = async (query, variables = {}) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const stockOf = async (id) => (await graphql(stockQuery, { id })).inventory_inventories[0];
  const bulkRow = (inventory, stocks, minStockValue = inventory.minStockValue) => ({
    id: inventory.id, minStockValue, suppliers: inventory.inventory_suppliers.map((entry, index) => ({ ...entry, stock: stocks[index] ?? entry.stock })),
  });

  it('applies a bulk edit, keeps it and records its BULK transactions', async () => {
    const [milk, cookies] = [await stockOf('inv-2'), await stockOf('inv-10')];
    assert.deepEqual([cookies.stock, cookies.reservedStock, cookies.availableStock], [18, 3, 15], 'the demo holds reserved cookies');
    const answer = await core('POST', '/inventory/inventories/bulk', { warehouseId: 'wh-centro', businessId: 'biz-almacen', inventories: [bulkRow(milk, [35]), bulkRow(cookies, [23], 9)] });
    assert.equal(answer.status, 201, answer.text);
    const after = await stockOf('inv-10');
    assert.deepEqual([after.stock, after.availableStock, after.minStockValue, after.lastBulkId], [23, 20, 9, answer.body.id]);
    assert.deepEqual(after.inventory_transactions.at(-1), { origin: 'BULK', originId: answer.body.id, quantity: 5 });
    assert.equal((await stockOf('inv-2')).stock, 55);
    const { inventory_InventoryBulk: [bulk] } = await graphql('query q ($id: String) { inventory_InventoryBulk(where: {id: {_eq: $id}}) { warehouseId totalProcessed } }', { id: answer.body.id });
    assert.deepEqual(bulk, { warehouseId: 'wh-centro', totalProcessed: 2 });
  });

  it('refuses a bulk edit that breaks a bound and changes nothing', async () => {
    const [milk, cookies] = [await stockOf('inv-2'), await stockOf('inv-10')];
    for (const [rows, code] of [
      [[bulkRow(milk, [40]), bulkRow(cookies, [2])], 'INSUFFICIENT_STOCK'],
      [[bulkRow(milk, [-1])], 'INVALID_INPUT'],
      [[bulkRow(milk, [2.5])], 'INVALID_INPUT'],
      [[{ ...bulkRow(milk, [30]), id: 'inv-3' }], 'INVENTORY_NOT_FOUND'],
    ]) {
      const answer = await core('POST', '/inventory/inventories/bulk', { warehouseId: 'wh-centro', businessId: 'biz-almacen', inventories: rows });
      assert.equal(answer.body.errorCode, code);
      assert.equal(answer.body.isFailure, true);
    }
    assert.equal((await stockOf('inv-2')).stock, 50);
  });

  it('takes an addition to an entry that holds less than it has reserved', async () => {
    await handle.office.request('POST', '/__test/inventory-entry', { body: { id: 'inv-10-sup-mayorista', stock: 1, reservedStock: 3 } });
    const cookies = await stockOf('inv-10');
    assert.deepEqual([cookies.stock, cookies.reservedStock, cookies.availableStock], [1, 3, -2]);
    const answer = await core('POST', '/inventory/inventories/bulk', { warehouseId: 'wh-centro', businessId: 'biz-almacen', inventories: [bulkRow(cookies, [2])] });
    assert.equal(answer.status, 201, answer.text);
    assert.deepEqual([(await stockOf('inv-10')).stock, (await stockOf('inv-10')).availableStock], [2, -1]);
  });

  it('takes an inventory CSV without an id and tells its end over the notifications', async () => {
    await handle.office.request('POST', '/__test/inventory-csv', { body: { successCount: 8, failureCount: 2 } });
    const form = new FormData();
    form.append('file', new Blob(['id;stock\ninv-1;4\n'], { type: 'text/csv' }), 'stock.csv');
    const response = await fetch(`${handle.office.url}/zelv-core/api/v1/inventory/inventories/upload-csv`, { method: 'POST', headers: { Authorization: `Bearer ${handle.token}` }, body: form });
    assert.equal(response.status, 201);
    assert.equal((await response.json()).id, undefined);
    await new Promise((resolve) => setTimeout(resolve, 600));
    const message = handle.office.backOffice.data.tables.messaging_user_notifications.at(-1);
    assert.equal(message.notification.type, 'inventory.csv.processed');
    assert.deepEqual([message.notification.payload.successCount, message.notification.payload.failureCount], [8, 2]);
  });

  it('creates a loose product once per inventory and supplier, opens a unit and switches it off', async () => {
    const body = {
      businessId: 'biz-almacen', warehouseId: 'wh-centro', inventoryId: 'inv-14', supplierId: 'sup-distrinorte', variantId: 'prd-cafe-v2', productId: 'prd-cafe', priceId: 'prc-prd-cafe-v2',
      basePrice: '1.524,60', unitType: 'g', unitValue: 100, baseUnitPrice: '152,46', marginRate: 10, marginValue: '15,25', unitPrice: '167,71', stockUnitValue: 1, stockType: 'kg', minStockValue: 2, priceType: 'price', hasCustomPrice: false,
    };
    const created = await core('POST', '/inventory/loose-products', body);
    assert.equal(created.status, 201, created.text);
    assert.equal((await core('POST', '/inventory/loose-products', body)).body.errorCode, 'DUPLICATE_ITEM');
    assert.equal((await core('POST', '/inventory/loose-products', { ...body, inventoryId: 'inv-15', unitPrice: '167.71' })).body.errorCode, 'INVALID_INPUT');
    const id = created.body.id;
    assert.equal((await core('POST', `/inventory/loose-products/${id}/open`, { extraQuantity: 0.25 })).body.stock, 1.25);
    assert.equal((await stockOf('inv-14')).stock, 9, 'the opened package left the supplier stock');
    assert.equal((await core('PUT', `/inventory/loose-products/${id}/status`, { isActive: false })).status, 200);
    assert.equal((await core('POST', `/inventory/loose-products/${id}/open`, { extraQuantity: 0 })).status, 409);
    const { catalog_products_variants_barcodes: codes } = await graphql('query q ($id: String) { catalog_products_variants_barcodes(where: {originId: {_eq: $id}}) { type rel_loose { unitPrice isActive } } }', { id });
    assert.deepEqual(codes, [{ type: 'loose', rel_loose: { unitPrice: 167.71, isActive: false } }]);
  });

  it('creates, edits and deletes a shop with its address', async () => {
    const address = { street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' };
    assert.equal((await core('POST', '/inventory/warehouses', { name: 'Sin código', address: { ...address, postalCode: '' } })).body.errorCode, 'INVALID_INPUT');
    const created = await core('POST', '/inventory/warehouses', { name: 'Local Norte', phone: '11 5555', address, businessId: 'biz-almacen' });
    assert.equal(created.status, 201);
    const id = created.body.id;
    assert.equal((await core('PUT', `/inventory/warehouses/${id}`, { id, name: 'Local Norte II', phone: '', isEcommerceActive: true })).body.address.street, 'Thames', 'an edit without address keeps it');
    assert.equal((await core('DELETE', `/inventory/warehouses/${id}`)).status, 200);
    assert.equal((await core('DELETE', `/inventory/warehouses/${id}`)).body.errorCode, 'WAREHOUSE_NOT_FOUND');
  });

  it('seeds unpaid purchases due yesterday, today and next week, and a paid one', async () => {
    const { purchase_purchases: rows } = await graphql('query q { purchase_purchases { id paymentStatus dueDates } }');
    const day = (offset) => {
      const date = new Date();
      date.setDate(date.getDate() + offset);
      return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
    };
    const unpaid = rows.filter((row) => row.paymentStatus !== 'paid').flatMap((row) => row.dueDates.map((entry) => entry.dueDate.slice(0, 10)));
    assert.deepEqual(unpaid.sort(), [day(-1), day(0), day(7), day(7)]);
    assert.equal(rows.filter((row) => row.paymentStatus === 'paid').length, 1);
  });
});
