import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const leche = { centro: 'inv-2', palermo: 'inv-12' };
const laura = { id: 'usr-owner', name: 'Laura Giménez', avatar: null };
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('goods transfers', () => {
  const handle = freshBackOfficeEachTest({ before, beforeEach, after });
  const core = (method, path, body, token = handle.token) => handle.office.request(method, `/zelv-core/api/v1/inventory/transfer${path}`, { token, body });
  const tables = () => handle.office.backOffice.data.tables;
  const entries = (inventoryId) => Object.fromEntries(tables().inventory_inventory_suppliers.filter((row) => row.inventoryId === inventoryId).map((row) => [row.supplierId, [row.availableStock, row.reservedStock]]));
  const stock = (inventoryId) => tables().inventory_inventories.find((row) => row.id === inventoryId).stock;
  const ask = async (quantity, inventoryId = leche.centro) => {
    const answer = await core('POST', '', {
      businessId: 'biz-almacen', requestedBy: laura, warehouseRequestId: 'wh-palermo', warehouseDispatchId: 'wh-centro', products: [{ productId: 'prd-leche', inventoryId, quantity }],
    });
    assert.equal(answer.status, 201, answer.text);
    return answer.body.data.transferId;
  };
  const split = (norte, sur) => ({
    ...laura,
    suppliers: [
      { id: 'inv-2-sup-distrinorte', supplierId: 'sup-distrinorte', name: 'Distribuidora Norte', inventoryId: 'inv-2', businessId: 'biz-almacen', quantity: norte, priority: 1 },
      { id: 'inv-2-sup-mayorista', supplierId: 'sup-mayorista', name: 'Mayorista Sur', inventoryId: 'inv-2', businessId: 'biz-almacen', quantity: sur, priority: 2 },
    ].filter((entry) => entry.quantity > 0),
  });

  it('seeds a transfer in every status, the approved one holding its units reserved', async () => {
    const { body } = await handle.office.request('POST', '/api/hproxy', {
      token: handle.token,
      body: { query: 'query q { inventory_inventory_transfers { status rel_warehouse_from { name } inventory_transfer_products { quantity rel_product { title } rel_inventory { inventory_suppliers { name availableStock rel_supplier { name } } } } } }' },
    });
    const rows = body.data.inventory_inventory_transfers;
    assert.deepEqual(rows.map((row) => row.status).sort(), ['approved', 'cancelled', 'completed', 'inTransit', 'rejected', 'requested']);
    assert.equal(rows.find((row) => row.status === 'requested').inventory_transfer_products[0].rel_product.title, 'Alfajor triple');
    assert.deepEqual(entries('inv-6'), { 'sup-mayorista': [8, 4] });
  });

  it('answers an employee\'s read with the transfers of the shops assigned to them, rows and count alike', async () => {
    const mine = '_or: [{warehouseDispatchId: {_in: ["wh-palermo"]}}, {warehouseRequestId: {_in: ["wh-palermo"]}}]';
    const query = `query q { inventory_inventory_transfers(where: {_and: {${mine}}}) { warehouseDispatchId warehouseRequestId } inventory_inventory_transfers_aggregate(where: {_and: {${mine}}}) { aggregate { count } } }`;
    const { body } = await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query } });
    const rows = body.data.inventory_inventory_transfers;
    assert.ok(rows.length > 0 && rows.every((row) => [row.warehouseDispatchId, row.warehouseRequestId].includes('wh-palermo')));
    assert.equal(body.data.inventory_inventory_transfers_aggregate.aggregate.count, rows.length);
    assert.ok(tables().inventory_inventory_transfers.length > rows.length, 'the depot\'s own transfer to Centro is left out');
  });

  it('walks a request of 10 milks to Palermo: reserved on approval, out in transit, in Palermo when complete, each step announced', async () => {
    const id = await ask(10);
    assert.equal((await core('PUT', `/${id}/approve`, split(6, 4))).status, 200);
    assert.deepEqual(entries(leche.centro), { 'sup-distrinorte': [24, 6], 'sup-mayorista': [16, 4] });
    assert.equal(stock(leche.centro), 50);
    assert.equal((await core('PUT', `/${id}/in-transit`, laura)).status, 200);
    assert.deepEqual([entries(leche.centro), stock(leche.centro)], [{ 'sup-distrinorte': [24, 0], 'sup-mayorista': [16, 0] }, 40]);
    const done = await core('PUT', `/${id}/complete`, laura);
    assert.deepEqual([done.status, done.body.data.status], [200, 'completed']);
    assert.deepEqual([entries(leche.palermo), stock(leche.palermo)], [{ 'sup-distrinorte': [26, 0], 'sup-mayorista': [4, 0] }, 30]);
    await pause(300);
    const events = tables().messaging_user_notifications.filter((row) => row.notification.payload?.transferId === id);
    assert.deepEqual(events.map((row) => row.notification.type), ['inventory.transfer.created', 'inventory.transfer.approved', 'inventory.transfer.in_transit', 'inventory.transfer.completed']);
    assert.equal(events.at(-1).notification.payload.warehouseDispatchId, 'wh-centro');
  });

  it('asks any quantity, but approves no more than a supplier has available', async () => {
    const id = await ask(45);
    const refused = await core('PUT', `/${id}/approve`, split(31, 14));
    assert.deepEqual([refused.status, refused.body.errorCode], [409, 'INSUFFICIENT_STOCK']);
    assert.deepEqual(entries(leche.centro), { 'sup-distrinorte': [30, 0], 'sup-mayorista': [20, 0] });
    assert.equal((await core('PUT', `/${id}/approve`, split(30, 15))).status, 200);
  });

  for (const [name, steps, expected] of [
    ['an approval whose units do not add up', [['approve', split(6, 3)]], [400, 'INVALID_INPUT']],
    ['an approval without suppliers', [['approve', { ...laura, suppliers: [] }]], [400, 'INVALID_INPUT']],
    ['a dispatch of a request not approved', [['in-transit', laura]], [409, 'TRANSFER_INVALID_STATUS']],
    ['a completion of a transfer not in transit', [['approve', split(6, 4)], ['complete', laura]], [409, 'TRANSFER_INVALID_STATUS']],
    ['a rejection once in transit', [['approve', split(6, 4)], ['in-transit', laura], ['reject', { rejecter: laura, reason: '' }]], [409, 'TRANSFER_INVALID_STATUS']],
    ['a second cancellation', [['cancel', laura], ['cancel', laura]], [409, 'TRANSFER_INVALID_STATUS']],
  ]) {
    it(`refuses ${name}`, async () => {
      const id = await ask(10);
      let last;
      for (const [step, body] of steps) last = await core('PUT', `/${id}/${step}`, body);
      assert.deepEqual([last.status, last.body.isFailure, last.body.errorCode], [expected[0], true, expected[1]]);
    });
  }

  it('lets only the requester cancel, giving back what was reserved or sent', async () => {
    const id = await ask(10);
    await core('PUT', `/${id}/approve`, split(6, 4));
    const employee = (await handle.office.signIn('empleado@quor.com.ar')).accessToken;
    assert.equal((await core('PUT', `/${id}/cancel`, laura, employee)).status, 403);
    await core('PUT', `/${id}/in-transit`, laura);
    assert.equal((await core('PUT', `/${id}/cancel`, laura)).status, 200);
    assert.deepEqual([entries(leche.centro), stock(leche.centro)], [{ 'sup-distrinorte': [30, 0], 'sup-mayorista': [20, 0] }, 50]);
    const history = tables().inventory_inventory_transactions.filter((row) => row.originId === id).map((row) => [row.type, row.origin, row.quantity]);
    assert.deepEqual(history, [['OUT', 'TRANSFER', 6], ['OUT', 'TRANSFER', 4], ['IN', 'CANCELLED_TRANSFER', 6], ['IN', 'CANCELLED_TRANSFER', 4]]);
  });

  it('rejects an approved request with "No hay razón especificada" for an empty reason and frees its units', async () => {
    const id = await ask(10);
    await core('PUT', `/${id}/approve`, split(6, 4));
    const answer = await core('PUT', `/${id}/reject`, { rejecter: laura, reason: '  ' });
    assert.equal(answer.status, 200);
    const row = tables().inventory_inventory_transfers.find((entry) => entry.id === id);
    assert.deepEqual([row.status, row.reason, row.rejectedBy.name], ['rejected', 'No hay razón especificada', 'Laura Giménez']);
    assert.deepEqual(entries(leche.centro), { 'sup-distrinorte': [30, 0], 'sup-mayorista': [20, 0] });
  });
});
