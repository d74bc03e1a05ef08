import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startBackOffice } from './support.mjs';

describe('big suppliers, the seller\'s orders and price increases', () => {
  let office;
  let seller;
  let buyer;
  const core = (method, path, body, token = seller) => office.request(method, `/zelv-core/api/v1/big-supplier${path}`, { token, body });
  const graphql = async (query, variables, token = seller) => (await office.request('POST', '/api/hproxy', { token, body: { query, variables } })).body.data;
  const tables = () => office.backOffice.data.tables;
  const order = (id) => tables().big_suppliers_big_supplier_b2b_orders.find((row) => row.id === id);

  before(async () => {
    office = await startBackOffice({ workflowDelayMs: 40 });
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    seller = (await office.signIn('mayorista@quor.com.ar')).accessToken;
    buyer = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('reads its orders by its id and takes one from approval to delivery, refusing moves from the wrong state', async () => {
    const rows = (await graphql('query ($bigSupplierId: String) { big_suppliers_big_supplier_b2b_orders(where: {bigSupplierId: {_eq: $bigSupplierId}}) { id status } }', { bigSupplierId: 'bs-arcor' })).big_suppliers_big_supplier_b2b_orders;
    assert.deepEqual(rows.map((row) => row.status).sort(), ['approved', 'cancelled', 'completed', 'delivered', 'pending_approval', 'rejected', 'shipped']);

    const id = 'b2b-0001-pending-approval';
    for (const [action, expected, status] of [
      ['ship', 409, 'pending_approval'],
      ['approve', 200, 'approved'],
      ['approve', 409, 'approved'],
      ['ship', 200, 'shipped'],
      ['reject', 409, 'shipped'],
      ['deliver', 200, 'delivered'],
      ['cancel', 409, 'delivered'],
    ]) {
      assert.equal((await core('POST', `/my-orders/${id}/${action}`)).status, expected, `${action} on ${order(id).status}`);
      assert.equal(order(id).status, status);
    }
    assert.ok(order(id).approvedAt && order(id).shippedAt && order(id).deliveredAt);
    assert.equal(order(id).deliveredBy, 'usr-mayorista');
    const told = tables().messaging_user_notifications.at(-1);
    assert.deepEqual([told.userId, told.businessId, told.notification.type, told.notification.payload], ['usr-owner', 'biz-almacen', 'big_supplier.b2b_order.status_changed', { b2bOrderId: id, status: 'delivered' }]);
  });

  it('keeps a typed reason, none for an empty body, and moves only its own orders', async () => {
    await core('POST', '/my-orders/b2b-0001-pending-approval/reject', { reason: '  Sin stock disponible ' });
    assert.deepEqual([order('b2b-0001-pending-approval').status, order('b2b-0001-pending-approval').rejectedReason], ['rejected', 'Sin stock disponible']);
    await core('POST', '/my-orders/b2b-0003-shipped/cancel', {});
    assert.deepEqual([order('b2b-0003-shipped').status, order('b2b-0003-shipped').cancelledReason], ['cancelled', null]);
    assert.equal((await core('POST', '/my-orders/b2b-0002-approved/approve', undefined, buyer)).status, 403, 'a buyer is no seller');
    assert.equal((await core('POST', '/my-orders/b2b-nope/approve')).status, 404);
  });

  it('holds a drafted, a published and a cancelled increase with their items', async () => {
    const data = await graphql(
      'query ($bigSupplierId: String) { big_suppliers_big_supplier_price_updates(where: {bigSupplierId: {_eq: $bigSupplierId}}, order_by: {createdAt: desc}) { name status big_supplier_price_update_items { newWholesalePrice big_supplier_product_variant { combinationString } } } }',
      { bigSupplierId: 'bs-arcor' },
    );
    assert.deepEqual(data.big_suppliers_big_supplier_price_updates.map((row) => [row.name, row.status, row.big_supplier_price_update_items.length]), [
      ['Aumento mayo', 'draft', 2],
      ['Golosinas abril', 'published', 4],
      ['Lista invierno', 'cancelled', 1],
    ]);
    assert.deepEqual(data.big_suppliers_big_supplier_price_updates[0].big_supplier_price_update_items.map((item) => [item.big_supplier_product_variant.combinationString, item.newWholesalePrice]), [
      ['Dulce de leche', 1155],
      ['NONE', 880],
    ]);
  });

  it('drafts an increase, publishes it once to every connected buyer and says so on the socket', async () => {
    const item = { productId: 'bsp-alfajor', variantId: 'bsp-alfajor-v1', previousBaseCost: 800, previousWholesalePrice: 1000, newBaseCost: 920, newWholesalePrice: 1150, changeType: 'percentage', changeValue: 15 };
    for (const wrong of [{ items: [] }, { items: [{ ...item, variantId: 'nope' }] }, { items: [{ ...item, newBaseCost: -1 }] }, { items: [item], scheduledAt: 'mañana' }]) {
      assert.equal((await core('POST', '/my-price-updates', wrong)).status, 400, JSON.stringify(wrong));
    }
    assert.equal((await core('POST', '/my-price-updates', { items: [item] }, buyer)).status, 403);
    const created = await core('POST', '/my-price-updates', { name: 'Aumento junio', items: [item] });
    assert.equal(created.status, 201);
    const id = created.body.data.id;

    const published = await core('POST', `/my-price-updates/${id}/publish`);
    assert.equal(published.status, 202);
    assert.equal((await core('POST', `/my-price-updates/${id}/publish`)).status, 409, 'a publication on its way is not started again');
    await sleep(120);
    const increase = tables().big_suppliers_big_supplier_price_updates.find((row) => row.id === id);
    assert.equal(increase.status, 'published');
    const event = tables().messaging_user_notifications.at(-1).notification;
    assert.deepEqual([event.type, event.userId, event.payload.priceUpdateId, event.payload.workflowId], ['big_supplier.price_update.published', 'usr-mayorista', id, published.body.data.workflowId]);

    const pending = await graphql(
      'query ($buyerBusinessId: String, $id: String) { big_suppliers_buyer_pending_price_updates(where: {buyerBusinessId: {_eq: $buyerBusinessId}, bigSupplierPriceUpdateId: {_eq: $id}}) { status affectedVariantsCount totalPriceIncrease big_supplier { name } big_supplier_price_update { name big_supplier_price_update_items { newWholesalePrice } } } }',
      { buyerBusinessId: 'biz-almacen', id },
      buyer,
    );
    assert.deepEqual(pending.big_suppliers_buyer_pending_price_updates, [
      { status: 'pending', affectedVariantsCount: 1, totalPriceIncrease: 15, big_supplier: { name: 'Arcor Mayorista' }, big_supplier_price_update: { name: 'Aumento junio', big_supplier_price_update_items: [{ newWholesalePrice: 1150 }] } },
    ]);
    assert.equal((await core('POST', `/my-price-updates/${id}/cancel`, {})).status, 409, 'a published increase stays');
  });

  it('cancels only a draft, keeping the typed reason', async () => {
    assert.equal((await core('POST', '/my-price-updates/bspu-mayo/cancel', { reason: ' Error en los precios ' })).status, 200);
    const draft = tables().big_suppliers_big_supplier_price_updates.find((row) => row.id === 'bspu-mayo');
    assert.deepEqual([draft.status, draft.cancelledReason], ['cancelled', 'Error en los precios']);
    assert.equal((await core('POST', '/my-price-updates/bspu-mayo/publish')).status, 409);
    assert.equal((await core('POST', '/my-price-updates/bspu-ppu-2/cancel', {})).status, 409);
  });
});
