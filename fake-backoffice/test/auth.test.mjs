import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('sign-in and session', () => {
  let office;
  before(async () => {
    office = await startBackOffice();
  });
  after(() => office.close());

  it('signs the owner in directly and answers the user record', async () => {
    const tokens = await office.signIn();
    assert.match(tokens.accessToken, /^acc\./);
    const me = await office.request('GET', '/api/v1/auth/me', { token: tokens.accessToken });
    assert.equal(me.status, 200);
    assert.equal(me.body.user.type, 'owner');
    assert.equal(me.body.user.businessId, 'biz-almacen');
    assert.equal(me.body.user.businessName, 'Almacén Don Pepe');
  });

  it("gives the employee the page's permission keys with letter lists, and no big-supplier status", async () => {
    const tokens = await office.signIn('empleado@quor.com.ar');
    const me = await office.request('GET', '/api/v1/auth/me', { token: tokens.accessToken });
    assert.equal(me.body.user.type, 'employee');
    assert.deepEqual(
      Object.fromEntries(me.body.user.paths.map((entry) => [entry.path, entry.permissions])),
      {
        '/inventario/productos': ['r'],
        '/clientes/administrar': ['r', 'w'],
        '/ventas/ordenes/administrar': ['r', 'w'],
        '/tesoreria/caja': ['r'],
        '/inventario/transferencia-de-mercaderia': ['r', 'w'],
      },
    );
    const status = await office.request('GET', '/zelv-core/api/v1/big-supplier/whitelist-status', { token: tokens.accessToken });
    assert.equal(status.status, 200);
    assert.equal(status.body.isAlreadyBigSupplier, false);
    const anonymous = await office.request('GET', '/zelv-core/api/v1/big-supplier/whitelist-status');
    assert.equal(anonymous.status, 401);
  });

  it('refuses a wrong password with the credentials code', async () => {
    const answer = await office.request('POST', '/api/v1/auth/local/signin', { body: { email: 'demo@quor.com.ar', password: 'nope1' } });
    assert.equal(answer.status, 401);
    assert.equal(answer.body.errorCode, 'INVALID_CREDENTIALS');
  });

  it('walks the business choice and the code of a user of two businesses', async () => {
    const first = await office.signIn('socio@quor.com.ar');
    assert.ok(first.tempToken);
    assert.deepEqual(first.assignedBusiness.map((entry) => [entry.businessId, entry.type]), [
      ['biz-almacen', 'employee'],
      ['biz-ferreteria', 'owner'],
    ]);
    const choice = await office.request('POST', '/api/v1/auth/business', { token: first.tempToken, body: { businessId: 'biz-ferreteria' } });
    assert.deepEqual(choice.body, { has2fa: true, userId: 'usr-multi', businessId: 'biz-ferreteria' });
    const wrong = await office.request('POST', '/api/v1/auth/verifycode', { body: { code: 11111, businessId: 'biz-ferreteria', userId: 'usr-multi' } });
    assert.equal(wrong.status, 400);
    const verified = await office.request('POST', '/api/v1/auth/verifycode', { body: { code: 12345, businessId: 'biz-ferreteria', userId: 'usr-multi' } });
    assert.ok(verified.body.accessToken);
    const me = await office.request('GET', '/api/v1/auth/me', { token: verified.body.accessToken });
    assert.equal(me.body.user.type, 'owner');

    const employee = await office.request('POST', '/api/v1/auth/business', { token: first.tempToken, body: { businessId: 'biz-almacen' } });
    assert.ok(employee.body.accessToken);
    const other = await office.request('POST', '/api/v1/auth/business', { token: first.tempToken, body: { businessId: 'biz-otro' } });
    assert.equal(other.status, 403);
  });

  it('renews a token once: the refresh token is spent and the old access token stops working after expiry', async () => {
    const tokens = await office.signIn();
    const renew = (refreshToken, businessId = 'biz-almacen') =>
      office.request('POST', '/api/v1/auth/refresh', { token: refreshToken, headers: { businessid: businessId }, body: {} });
    assert.equal((await renew(tokens.refreshToken, 'biz-ferreteria')).status, 401);
    const renewed = await renew(tokens.refreshToken);
    assert.equal(renewed.status, 201);
    assert.notEqual(renewed.body.refreshToken, tokens.refreshToken);
    assert.equal((await renew(tokens.refreshToken)).status, 401);

    await office.request('POST', '/__test/expire-access-tokens');
    const me = await office.request('GET', '/api/v1/auth/me', { token: renewed.body.accessToken });
    assert.equal(me.status, 401);
    assert.equal(me.body.message, 'Token de autorización no válido');
  });

  it('answers the preflight of the page origin and no other', async () => {
    const page = await fetch(`${office.url}/api/hproxy`, { method: 'OPTIONS', headers: { Origin: 'app://localhost' } });
    assert.equal(page.headers.get('access-control-allow-origin'), 'app://localhost');
    assert.match(page.headers.get('access-control-allow-headers'), /businessid/);
    const stranger = await fetch(`${office.url}/api/hproxy`, { method: 'OPTIONS', headers: { Origin: 'https://evil.example' } });
    assert.equal(stranger.headers.get('access-control-allow-origin'), null);
  });
});
