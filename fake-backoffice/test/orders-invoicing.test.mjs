import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const orderQuery = 'query getOrder ($businessId: String!, $orderId: String) { orders_orders(where:{id: {_eq: $orderId}, businessId: {_eq: $businessId}}) { id status shippingStatus total transactions invoicePath invoicedAt invoiceHistory } }';

describe('sales orders and invoicing', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token, body });
  const readOrder = async (orderId) =>
    (await office.request('POST', '/api/hproxy', { token, body: { query: orderQuery, variables: { businessId: 'biz-almacen', orderId } } })).body.data.orders_orders[0];
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('seeds the states an order goes through with totals that add up', async () => {
    const states = {};
    for (const id of ['ord-2001', 'ord-2002', 'ord-2003', 'ord-2004']) states[id] = (await readOrder(id)).shippingStatus;
    assert.deepEqual(states, { 'ord-2001': 'pending', 'ord-2002': 'shipped', 'ord-2003': 'delivered', 'ord-2004': 'cancelled' });
    assert.equal((await readOrder('ord-2001')).total, '1591.25', '1.750 less a 10 % list on 750 less 5 %');
    assert.equal((await readOrder('ord-2005')).invoiceHistory[0].creditNote.type, 'full');
  });

  it('points the open orders\' lines at stock the shop holds, so they can be delivered', () => {
    const { orders_orders: orders, inventory_inventories: inventories } = office.backOffice.data.tables;
    for (const id of ['ord-2001', 'ord-2002', 'ord-2007']) {
      const order = orders.find((row) => row.id === id);
      for (const line of order.order_items) {
        const inventory = inventories.find((row) => row.id === line.inventoryId);
        assert.equal(inventory?.warehouseId, order.warehouseId, `${id}: ${line.productId}`);
        assert.equal(inventory.variantId, line.variantId);
      }
    }
  });

  it('cancels once and keeps each return as the next numbered transaction', async () => {
    assert.equal((await core('PUT', '/order/orders/ord-2002/cancel')).status, 200);
    assert.equal((await core('PUT', '/order/orders/ord-2002/cancel')).body.errorCode, 'ORDER_ALREADY_CANCELLED');
    const line = { product: { productId: 'prd-leche', quantity: '1', finalPrice: '100' }, recirculate: true };
    for (let round = 0; round < 2; round += 1) {
      assert.equal((await core('POST', '/order/orders/ord-2003/return', { reverseType: 'refund', removedOrderItems: [line], paymentRefundMethod: [{ amount: '100', totalAmount: '100' }] })).status, 201);
    }
    assert.deepEqual((await readOrder('ord-2003')).transactions.map((entry) => entry.version), [1, 2]);
    assert.equal((await core('POST', '/order/orders/ord-2004/return', { removedOrderItems: [line] })).body.errorCode, 'ORDER_CANCELLED');
  });

  it('lists the reservations an order charged', async () => {
    const answer = await office.request('GET', '/api/v1/reservations?orderId=ord-2007', { token });
    assert.deepEqual(answer.body.data.map((row) => row.id), ['res-ord-2007']);
  });

  it('creates the certificate without keeping the key, saves points of sale and invoices orders once', async () => {
    const address = { street: 'Av. Corrientes', streetNumber: '1234', postalCode: '1043', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: 'C' };
    const key = 'clave-fiscal-secreta';
    assert.equal((await core('POST', '/invoices/process-invoices', { orders: [{ orderId: 'ord-2001' }] })).body.errorCode, 'AFIP_NOT_CONFIGURED');
    assert.equal((await core('POST', '/people/business/biz-almacen/enable-invoice', { taxId: '2012345678', password: key, taxCondition: 'MONOTRIBUTO', address })).status, 400);
    assert.equal((await core('POST', '/people/business/biz-almacen/enable-invoice', { taxId: '20123456789', password: key, taxCondition: 'MONOTRIBUTO', address })).status, 200);
    for (const [points, status] of [
      [[{ warehouseId: 'wh-centro', pointOfSaleId: 0 }], 400],
      [[{ warehouseId: 'wh-centro', pointOfSaleId: 3 }, { warehouseId: 'wh-palermo', pointOfSaleId: 3 }], 400],
      [[{ warehouseId: 'wh-centro', pointOfSaleId: 3 }], 200],
    ]) {
      assert.equal((await core('PUT', '/people/business/biz-almacen/upsert-points-of-sale', { pointsOfSales: points })).status, status, JSON.stringify(points));
    }
    const business = office.backOffice.data.tables.people_business.find((row) => row.id === 'biz-almacen');
    assert.equal(business.business_configs[0].hasElectronicBilling, true);
    assert.ok(!JSON.stringify(business).includes(key) && !JSON.stringify(office.backOffice.requestLog.entries()).includes(key));

    const invoiced = await core('POST', '/invoices/process-invoices', { orders: [{ orderId: 'ord-2001', buyerTaxInfo: { fullName: 'Ana Pérez' } }] });
    assert.equal(invoiced.body.isFailure, false);
    const order = await readOrder('ord-2001');
    assert.match(order.invoicePath, /^http:\/\/127\.0\.0\.1:\d+\/.*ord-2001\.pdf$/);
    assert.ok(order.invoicedAt);
    assert.equal((await fetch(order.invoicePath)).headers.get('content-type'), 'application/pdf');
    assert.equal((await core('POST', '/invoices/process-invoices', { orders: [{ orderId: 'ord-2001' }] })).body.errorCode, 'ORDER_ALREADY_INVOICED');
    assert.equal((await core('POST', '/invoices/process-invoices', { orders: [{ orderId: 'ord-2008' }] })).body.errorCode, 'POINT_OF_SALE_NOT_FOUND');
  });
});
