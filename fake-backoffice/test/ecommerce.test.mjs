import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('online stores', { concurrency: 1 }, () => {
  let office;
  let owner;
  const core = (method, path, body, token = owner) => office.request(method, `/zelv-core/api/v1/ecommerce${path}`, { token, body });
  before(async () => {
    office = await startBackOffice();
  });
  after(() => office.close());

  it('activates the first store with the business slug, then creates one per free shop', async () => {
    await office.request('POST', '/__test/reset');
    owner = (await office.signIn()).accessToken;
    assert.deepEqual((await core('GET', '/stores')).body, { data: [] });
    assert.deepEqual((await core('GET', '/config')).body.data, { slug: 'almacen-don-pepe', hasStores: false });
    const activated = await core('POST', '/activate', { templateId: 'bold' });
    assert.equal(activated.status, 201);
    assert.equal(activated.body.data.slug, 'almacen-don-pepe');
    assert.equal((await core('POST', '/activate', { templateId: 'bold' })).status, 409);
    assert.equal((await core('PUT', `/stores/${activated.body.data.id}`, { ecommerceWarehouseId: 'wh-centro' })).status, 200);
    const shops = (await core('GET', '/warehouses')).body.data;
    const used = shops.filter((shop) => shop.ecommerceStoreId);
    assert.deepEqual(used.map((shop) => shop.id), ['wh-centro']);
    assert.equal((await core('POST', '/stores', { name: 'Otra', slug: 'otra', templateId: 'fresh', warehouseId: used[0].id })).status, 409);
    const free = shops.find((shop) => !shop.ecommerceStoreId);
    assert.equal((await core('POST', '/stores', { name: 'Otra', slug: 'almacen-don-pepe', templateId: 'fresh', warehouseId: free.id })).status, 409);
    assert.equal((await core('POST', '/stores', { name: 'Otra', slug: 'Otra!', templateId: 'fresh', warehouseId: free.id })).status, 400);
    const created = await core('POST', '/stores', { name: 'Otra', slug: 'otra', templateId: 'fresh', warehouseId: free.id });
    assert.equal(created.status, 201, created.text);
  });

  it('updates any subset of a store, toggles it and keeps other businesses out', async () => {
    await office.request('POST', '/__test/reset');
    owner = (await office.signIn()).accessToken;
    const { id } = (await core('POST', '/activate', {})).body.data;
    const updated = await core('PUT', `/stores/${id}`, { promoBannerText: '', navItems: { items: [] }, isActive: false, businessId: 'biz-ferreteria' });
    assert.equal(updated.body.data.promoBannerText, '');
    assert.equal(updated.body.data.isActive, true, 'only the toggle switches visibility');
    assert.equal(updated.body.data.businessId, 'biz-almacen');
    assert.equal((await core('PUT', `/stores/${id}/toggle`, { isActive: false })).body.data.isActive, false);
    assert.equal((await core('GET', '/stores/st-ferreteria')).status, 404);
  });

  it('serves an uploaded store image at the path resolved against its signed URL', async () => {
    await office.request('POST', '/__test/reset');
    owner = (await office.signIn()).accessToken;
    const [slot] = (await office.request('POST', '/zelv-core/api/v1/files', { token: owner, body: [{ type: 'ecommerce', operation: 'upload', isFeatured: false, mimeType: 'image/png' }] })).body;
    await fetch(slot.signedUrl, { method: 'PUT', body: new Uint8Array([137, 80, 78, 71]), headers: { 'Content-Type': 'image/png' } });
    const address = new URL(slot.path, slot.signedUrl);
    address.search = '';
    const served = await fetch(address);
    assert.equal(served.status, 200);
    assert.equal(served.headers.get('content-type'), 'image/png');
    assert.deepEqual([...new Uint8Array(await served.arrayBuffer())], [137, 80, 78, 71]);
  });

  it('answers a shop\'s payment set-up and carries the integrations in the user record', async () => {
    await office.request('POST', '/__test/reset');
    const { tempToken } = await office.signIn('socio@quor.com.ar');
    await office.request('POST', '/api/v1/auth/business', { token: tempToken, body: { businessId: 'biz-ferreteria' } });
    const { accessToken } = (await office.request('POST', '/api/v1/auth/verifycode', { body: { code: 12345, businessId: 'biz-ferreteria', userId: 'usr-multi' } })).body;
    const setup = (id) => office.request('GET', `/api/v1/integrations/payment/warehouses/${id}/setup`, { token: accessToken });
    const [entry] = (await setup('wh-tornillo')).body.data.providers;
    assert.deepEqual(entry.account, { alias: 'Cuenta principal', mpUserId: 987001 });
    assert.equal(entry.pos.id, 'mpp-rosario-1');
    const me = (await office.request('GET', '/api/v1/auth/me', { token: accessToken })).body.user;
    assert.deepEqual(me.people_business_integrations[0].accounts, [{ mpUserId: 987001, status: 'connected' }]);
    const store = (await core('GET', '/stores/st-ferreteria', undefined, accessToken)).body.data;
    assert.equal(store.mercadopagoConfig.enabled, true);
  });
});
