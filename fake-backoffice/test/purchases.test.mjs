import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const milkCentro = 'query q { inventory_inventories(where: {id: {_eq: "inv-2"}}) { stock inventory_suppliers { supplierId availableStock } } }';

/** A line of the page's body: `quantity` units at `cost` ("125,00"). */
const line = (inventoryId, quantity, received = quantity, cost = '125,00', subtotal = '250,00') => ({
  inventoryId, combinationString: 'NONE', warehouseId: 'wh-centro', supplierId: 'sup-distrinorte', productId: 'prd-leche', priceId: null,
  baseCost: cost, costWithDiscountsWithoutTaxes: cost, purchaseQuantity: quantity, receivedQuantity: received, pendingQuantity: quantity - received,
  subtotal, appliedDiscounts: [], appliedDiscountValue: '0,00', finalCost: subtotal,
});
const purchase = (fields = {}) => ({
  businessId: 'biz-almacen', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', status: 'received', deliveryStatus: 'received',
  purchaseItems: [line('inv-2', 2)], subtotal: '250,00', taxes: null, totalAmountWithTaxes: '250,00', dueDates: [], extraDiscounts: null, initialPayment: '0', externalPurchaseId: null, ...fields,
});
const request = (fields = {}) => ({
  supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', status: 'pending', deliveryDate: '2026-12-20T00:00:00.000', total: '1.000,30',
  stockOrderItems: [{ ...line('inv-2', 4, 4, '250,00', '1.000,00'), purchaseQuantity: undefined, stockOrderQuantity: 4 }, { ...line('inv-9', 3, 3, '0,10', '0,30'), productId: 'prd-agua', purchaseQuantity: undefined, stockOrderQuantity: 3 }],
  ...fields,
});

describe('purchases, purchase requests and B2B orders', () => {
  const handle = freshBackOfficeEachTest({ before, beforeEach, after });
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });
  const graphql = async (query, variables = {}) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const tables = () => handle.office.backOffice.data.tables;
  const centroMilk = async () => {
    const [row] = (await graphql(milkCentro)).inventory_inventories;
    return [row.stock, row.inventory_suppliers.find((entry) => entry.supplierId === 'sup-distrinorte').availableStock];
  };

  it('seeds what the screens walk: the suppliers\' debts, requests in each status, B2B orders in every status', async () => {
    const { supplier_suppliers: [norte] } = await graphql('query q { supplier_suppliers(where: {id: {_eq: "sup-distrinorte"}}) { rel_purchases { id currentRemainingAmount } } }');
    assert.deepEqual(norte.rel_purchases.filter((row) => row.currentRemainingAmount > 0).map((row) => row.currentRemainingAmount), [1500.5, 200.25]);
    const { purchase_stock_orders: orders } = await graphql('query q { purchase_stock_orders { id status supplierId rel_supplier { name } } }');
    assert.deepEqual([...new Set(orders.map((row) => row.status))].sort(), ['completed', 'confirmed', 'pending', 'sent']);
    assert.ok(orders.some((row) => row.rel_supplier?.name === 'Arcor Mayorista'));
    assert.ok(orders.some((row) => row.supplierId === null), 'one names no supplier');
    assert.ok(orders.some((row) => row.supplierId && !row.rel_supplier), 'one lost its supplier');
    const { big_suppliers_big_supplier_b2b_orders: b2b } = await graphql('query q { big_suppliers_big_supplier_b2b_orders { status big_supplier { name } } }');
    assert.deepEqual(b2b.map((row) => row.status).sort(), ['approved', 'cancelled', 'completed', 'delivered', 'pending_approval', 'rejected', 'shipped']);
    const { purchase_purchases: purchases } = await graphql('query q { purchase_purchases { status deliveryStatus } }');
    assert.deepEqual([...new Set(purchases.map((row) => row.status))].sort(), ['cancelled', 'completed', 'pending', 'received']);
  });

  it('a received purchase adds its units to the shop\'s stock of the supplier; a pending one waits for "receive", whatever its lines say arrived', async () => {
    assert.deepEqual(await centroMilk(), [50, 30]);
    const received = await core('POST', '/purchase/purchases', purchase());
    assert.equal(received.status, 201, received.text);
    assert.deepEqual(await centroMilk(), [52, 32]);
    const row = tables().purchase_purchases.find((entry) => entry.id === received.body.id);
    assert.deepEqual([row.totalAmountWithTaxes, row.currentRemainingAmount, row.rel_supplier.name], [250, 250, 'Distribuidora Norte']);

    const pending = await core('POST', '/purchase/purchases', purchase({ status: 'pending', deliveryStatus: 'pending', purchaseItems: [line('inv-2', 2, 1)] }));
    assert.deepEqual(await centroMilk(), [52, 32]);
    const observations = [{ message: 'Llegó una caja golpeada', createdAt: '2026-12-16T10:00:00.000Z', createdByName: 'Laura', createdBy: 'usr-owner' }];
    assert.equal((await core('PUT', `/purchase/purchases/${pending.body.id}/receive`, { observations })).status, 200);
    assert.deepEqual(await centroMilk(), [54, 34]);
    const stored = tables().purchase_purchases.find((entry) => entry.id === pending.body.id);
    assert.deepEqual([stored.status, stored.deliveryStatus, stored.observations[0].message, stored.purchases_items[0].pendingQuantity], ['received', 'received', 'Llegó una caja golpeada', 0]);
    assert.equal((await core('PUT', `/purchase/purchases/${pending.body.id}/receive`, { observations: null })).body.errorCode, 'PURCHASE_ALREADY_RECEIVED');
  });

  it('every arrival of a purchase leaves its IN row in the stock history the inventory reads, once', async () => {
    const history = async () => (await graphql('query q { inventory_inventories(where: {id: {_eq: "inv-2"}}) { inventory_transactions { type origin originId quantity } } }'))
      .inventory_inventories[0].inventory_transactions.filter((row) => row.origin === 'PURCHASE' && row.originId !== 'pur-ayer');
    const received = await core('POST', '/purchase/purchases', purchase({ purchaseItems: [line('inv-2', 3)] }));
    const pending = await core('POST', '/purchase/purchases', purchase({ status: 'pending', deliveryStatus: 'pending', purchaseItems: [line('inv-2', 4, 1)] }));
    assert.deepEqual(await history(), [{ type: 'IN', origin: 'PURCHASE', originId: received.body.id, quantity: 3 }]);
    await core('PUT', `/purchase/purchases/${pending.body.id}/receive`, {});
    await core('PUT', `/purchase/purchases/${pending.body.id}/receive`, {});
    assert.deepEqual((await history()).map((row) => [row.originId, row.quantity]), [[received.body.id, 3], [pending.body.id, 4]]);
  });

  it('refuses a purchase it cannot record, with a code, and changes nothing', async () => {
    const before = tables().purchase_purchases.length;
    for (const [fields, code] of [
      [{ supplierId: 'sup-otro' }, 'SUPPLIER_NOT_FOUND'],
      [{ warehouseId: 'wh-tornillo' }, 'WAREHOUSE_NOT_FOUND'],
      [{ status: 'received', deliveryStatus: 'pending' }, 'INVALID_INPUT'],
      [{ purchaseItems: [] }, 'INVALID_INPUT'],
      [{ purchaseItems: [line('inv-2', 1.5, 1.5)] }, 'INVALID_INPUT'],
      [{ purchaseItems: [{ ...line('inv-2', 3), pendingQuantity: 1 }] }, 'INVALID_INPUT'],
      [{ purchaseItems: [line('inv-3', 1)] }, 'INVALID_INPUT'],
      [{ totalAmountWithTaxes: '250.00' }, 'INVALID_INPUT'],
      [{ extraAmountMargin: '-5,00' }, 'INVALID_INPUT'],
    ]) {
      const answer = await core('POST', '/purchase/purchases', purchase(fields));
      assert.deepEqual([answer.body.errorCode, answer.body.isFailure], [code, true], JSON.stringify(fields));
    }
    assert.equal(tables().purchase_purchases.length, before);
    assert.deepEqual(await centroMilk(), [50, 30]);
  });

  it('a request is made, edited while pending, sent and confirmed; a purchase from it names it', async () => {
    const created = await core('POST', '/purchase/stock-order', request({ total: '1.000,00', stockOrderItems: request().stockOrderItems.slice(0, 1) }));
    assert.equal(created.status, 201, created.text);
    const id = created.body.id;
    assert.equal((await core('PUT', `/purchase/stock-order/${id}`, request())).status, 200);
    const row = () => tables().purchase_stock_orders.find((entry) => entry.id === id);
    assert.deepEqual([row().total, row().stock_orders_items.length, row().rel_warehouse.name], [1000.3, 2, 'Local Centro']);
    assert.equal((await core('PUT', `/purchase/stock-order/${id}/send`)).status, 200);
    assert.equal((await core('PUT', `/purchase/stock-order/${id}`, request())).body.errorCode, 'STOCK_ORDER_NOT_PENDING');
    assert.equal((await core('PUT', `/purchase/stock-order/${id}/confirm`, {})).body.errorCode, 'INVALID_INPUT');
    assert.equal((await core('PUT', `/purchase/stock-order/${id}/confirm`, { deliveryDate: '2026-12-22T00:00:00.000' })).status, 200);
    assert.deepEqual([row().status, row().deliveryDate], ['confirmed', '2026-12-22T00:00:00.000']);
    const bought = await core('POST', '/purchase/purchases', purchase({ stockOrderId: id }));
    assert.equal(tables().purchase_purchases.find((entry) => entry.id === bought.body.id).stockOrderId, id);
    assert.equal(row().purchaseId, bought.body.id);
  });

  it('sending a big supplier\'s request opens an order awaiting its approval', async () => {
    const answer = await core('PUT', '/purchase/stock-order/so-arcor/send');
    const order = tables().big_suppliers_big_supplier_b2b_orders.find((entry) => entry.id === answer.body.b2bOrderId);
    assert.deepEqual([order.status, order.stockOrderId, order.total, order.big_supplier.name, order.big_supplier_b2b_order_items[0].quantity], ['pending_approval', 'so-arcor', 17400, 'Arcor Mayorista', 30]);
  });

  it('cancels a B2B order not yet shipped and says so over the socket; only a shipped one is confirmed', async () => {
    const cancel = await core('POST', '/big-supplier/orders/b2b-0002-approved/cancel', { reason: ' Ya no lo necesitamos ' });
    assert.deepEqual([cancel.status, cancel.body.correlationIds], [202, ['b2b-0002-approved']]);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const message = tables().messaging_user_notifications.at(-1).notification;
    assert.deepEqual([message.type, message.payload.b2bOrderId], ['big_supplier.b2b_order.status_changed', 'b2b-0002-approved']);
    const order = (id) => tables().big_suppliers_big_supplier_b2b_orders.find((entry) => entry.id === id);
    assert.deepEqual([order('b2b-0002-approved').status, order('b2b-0002-approved').cancelledReason], ['cancelled', 'Ya no lo necesitamos']);
    assert.equal((await core('POST', '/big-supplier/orders/b2b-0003-shipped/cancel', {})).body.errorCode, 'B2B_ORDER_NOT_CANCELLABLE');
    assert.equal((await core('POST', '/big-supplier/orders/b2b-0001-pending-approval/confirm-delivery')).body.errorCode, 'B2B_ORDER_NOT_SHIPPED');
    assert.equal((await core('POST', '/big-supplier/orders/b2b-0003-shipped/confirm-delivery')).status, 200);
    assert.equal(order('b2b-0003-shipped').status, 'delivered');
  });
});
