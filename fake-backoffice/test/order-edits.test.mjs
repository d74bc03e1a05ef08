import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const line = (id, finalPrice, fields = {}) => ({ id, productId: `prod-${id}`, inventoryId: `inv-${id}`, quantity: 1, basePrice: finalPrice, finalPrice, ...fields });

/** A small open order of the demo business: two counted lines of 1000.00 and 500.00, a loose one of 250.00. */
const openOrder = (fields = {}) => ({
  id: 'ord-edit',
  businessId: 'biz-almacen',
  warehouseId: 'wh-centro',
  status: 'pending',
  shippingStatus: 'pending',
  listType: null,
  listAppliedValue: '0.00',
  discountPercentage: 0,
  shippingPrice: '0.00',
  initialPayment: '0.00',
  totalPaymentMethodFees: '0.00',
  taxes: [],
  observations: [],
  order_items: [line('a', '1000.00', { planId: 'plan-1' }), line('b', '500.00')],
  loose_order_items: [line('l', '250.00', { looseProductId: 'loose-1', unitType: 'g' })],
  reservation_order_items: [],
  orders_shipping_addresses: [],
  ...fields,
});

describe('order edits', () => {
  let office;
  let token;
  const edit = (method, path, body, id = 'ord-edit') => office.request(method, `/zelv-core/api/v1/order/orders/${id}${path}`, { token, body });
  const stored = () => office.backOffice.data.tables.orders_orders.find((row) => row.id === 'ord-edit');
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  beforeEach(() => {
    const tables = office.backOffice.data.tables;
    tables.orders_orders = [...(tables.orders_orders ?? []).filter((row) => row.id !== 'ord-edit'), openOrder()];
  });
  after(() => office.close());

  it('changes the list and the discount and works the totals again', async () => {
    assert.equal((await edit('PUT', '/list', { listId: 'list-amigos', listRate: 10, listAppliedValue: '75,00', listType: 'discount' })).status, 200);
    const answer = await edit('PUT', '/discount', { discount: '167,50', discountPercentage: 10 });
    assert.deepEqual(answer.body, { isFailure: false, id: 'ord-edit', total: '1507.50', shippingStatus: 'pending' });
    assert.equal(stored().amountWithListDiscount, '1675.00');
  });

  it('adds, changes and removes lines', async () => {
    const item = { productId: 'prod-c', inventoryId: 'inv-c', quantity: 2, basePrice: '1.200,00', finalPrice: '2.400,00', planNetValue: null };
    assert.equal((await edit('POST', '/order-item', { item })).status, 200);
    assert.equal(stored().order_items.at(-1).finalPrice, '2400.00');
    assert.equal((await edit('PUT', '/order-item/b', { item: { quantity: 3, finalPrice: '1.500,00' } })).status, 200);
    assert.equal((await edit('PUT', '/loose-item/l', { item: { quantity: 250, price: '125,00', finalPrice: '112,50' } })).status, 200);
    assert.equal((await edit('DELETE', '/order-item/l')).status, 200);
    assert.equal(stored().total, '4900.00');
  });

  it('moves the delivery forward only, with its observation', async () => {
    const observation = { message: 'Sale con el flete', createdAt: '2026-12-15T12:00:00.000Z', createdByName: 'Laura', createdBy: 'usr-owner' };
    assert.equal((await edit('PUT', '/shipping/status', { newStatus: 'shipped', observation })).status, 200);
    assert.deepEqual(stored().observations, [observation]);
    assert.equal((await edit('PUT', '/shipping/status', { newStatus: 'pending', observation })).body.errorCode, 'INVALID_SHIPPING_STATUS');
    assert.equal((await edit('PUT', '/order-item/b', { item: { quantity: 1, finalPrice: '500,00' } })).body.errorCode, 'ORDER_NOT_EDITABLE', 'lines are fixed once shipped');
    const address = { street: 'Av. Corrientes', streetNumber: '1234', city: 'CABA', postalCode: 'C1043' };
    const homeDelivery = office.backOffice.data.tables.masterdata_shipping_methods.find((row) => row.name === 'home-delivery');
    assert.equal((await edit('PUT', '/shipping/info', { shippingMethod: 'home-delivery', shippingMethodId: homeDelivery.id, shippingAddress: address })).status, 200);
    assert.deepEqual(stored().orders_shipping_addresses.map(({ id, ...rest }) => rest), [address]);
  });

  it('refuses what it cannot do, with a code', async () => {
    const cases = [
      ['PUT', '/discount', { discount: '10.5', discountPercentage: 10 }, 400, 'INVALID_INPUT'],
      ['PUT', '/discount', { discount: '10,00', discountPercentage: 150 }, 400, 'INVALID_INPUT'],
      ['POST', '/order-item', { item: { productId: 'p', quantity: 0, finalPrice: '1,00' } }, 400, 'INVALID_INPUT'],
      ['PUT', '/order-item/zz', { item: { quantity: 1, finalPrice: '1,00' } }, 404, 'ORDER_ITEM_NOT_FOUND'],
      ['PUT', '/shipping/status', { newStatus: 'returned' }, 409, 'INVALID_SHIPPING_STATUS'],
    ];
    for (const [method, path, body, status, errorCode] of cases) {
      const answer = await edit(method, path, body);
      assert.deepEqual([answer.status, answer.body.errorCode, answer.body.isFailure], [status, errorCode, true], `${method} ${path}`);
    }
    await edit('DELETE', '/order-item/a');
    assert.equal((await edit('DELETE', '/order-item/b')).body.errorCode, 'LAST_ORDER_ITEM');
    assert.equal((await edit('PUT', '/discount', { discount: '0,00', discountPercentage: 0 }, 'ord-nope')).status, 404);
    stored().shippingStatus = 'delivered';
    assert.equal((await edit('PUT', '/discount', { discount: '0,00', discountPercentage: 0 })).body.errorCode, 'ORDER_NOT_EDITABLE');
  });

  it('goes through the shared log and failure switch', async () => {
    await office.request('POST', '/__test/failures', { body: { method: 'PUT', path: '/zelv-core/api/v1/order/orders/*/discount', answer: { status: 500, body: { message: 'boom' } } } });
    assert.equal((await edit('PUT', '/discount', { discount: '10,00', discountPercentage: 1 })).status, 500);
    assert.equal(stored().discountPercentage, 0, 'a failed call changes nothing');
    const log = (await office.request('GET', '/__test/requests?method=PUT&path=/zelv-core/api/v1/order/orders/*/discount')).body;
    assert.deepEqual(log.at(-1).body, { discount: '10,00', discountPercentage: 1 });
  });
});
