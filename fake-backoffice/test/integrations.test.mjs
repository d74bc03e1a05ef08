import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('integrations', () => {
  let office;
  let token;
  const bff = (method, path, body) => office.request(method, `/api/v1/integrations${path}`, { token, body, headers: { businessid: 'biz-almacen' } });
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('answers the Mercado Libre status as the test sets it, and disconnects only with a session', async () => {
    const status = () => office.request('GET', '/api/v1/integrations/status?provider=mercadolibre');
    assert.deepEqual((await status()).body, { provider: 'mercadolibre', connected: false });
    await office.request('POST', '/__test/integrations/status', { body: { provider: 'mercadolibre', state: 'connected' } });
    assert.equal((await status()).body.connected, true);
    assert.equal((await office.request('POST', '/api/v1/integrations/disconnect', { body: { provider: 'mercadolibre' } })).status, 401);
    assert.equal((await bff('POST', '/disconnect', { provider: 'mercadolibre' })).status, 200);
    assert.equal((await status()).body.connected, false);
    await office.request('POST', '/__test/integrations/status', { body: { provider: 'mercadolibre', state: 'failing' } });
    const failing = await fetch(`${office.url}/api/v1/integrations/status?provider=mercadolibre`);
    assert.equal(failing.status, 500);
    assert.equal(await failing.text(), 'Internal Server Error');
  });

  it('walks a Mercado Pago account from connection to a register with a terminal', async () => {
    assert.deepEqual((await bff('GET', '/oauth/status')).body, { data: { connected: false, accountsCount: 0 } });
    assert.match((await bff('POST', '/oauth/auth-url', { businessName: 'Don Pepe' })).body.data.authUrl, /^https:\/\//);
    await office.request('POST', '/__test/mercadopago/accounts', { body: { businessId: 'biz-almacen', userId: 555 } });
    const [account] = (await bff('GET', '/oauth/accounts')).body.data;
    assert.equal(account.userId, 555);
    const [seller] = (await bff('GET', '/payment/mp-stores?mpUserId=555')).body.data;
    assert.equal(seller.linkedStoreId, null);
    const imported = await bff('POST', '/payment/import-mp-store', { mpUserId: 555, mpStoreId: seller.mpStoreId, name: seller.name, streetName: 'x', streetNumber: '1', city: 'c', state: 's', latitude: 0, longitude: 0, externalId: 'wh-centro' });
    const storeId = imported.body.data.id;
    assert.equal((await bff('GET', '/payment/mp-stores?mpUserId=555')).body.data[0].linkedStoreId, storeId);
    const created = await bff('POST', '/payment/pos', { storeId, name: 'Caja 1', warehouseId: 'wh-centro', externalId: 'wh-centro' });
    const posId = created.body.data.id;
    await bff('PATCH', `/payment/pos/${storeId}/${posId}/point-terminal`, { pointTerminalId: 'PAX_A910__SN1' });
    assert.equal((await bff('GET', `/payment/pos/${storeId}`)).body.data[0].pointTerminalId, 'PAX_A910__SN1');
    assert.equal((await bff('DELETE', '/oauth/accounts/555')).status, 409, 'an account with branches stays');
    await bff('DELETE', `/payment/stores/${storeId}`);
    assert.deepEqual((await bff('GET', `/payment/pos/${storeId}`)).body.data, []);
    assert.equal((await bff('DELETE', '/oauth/accounts/555')).status, 200);
  });
});
