import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('configuration, big suppliers and reports', () => {
  let office;
  let token;
  const core = (method, path, body, bearer = token) => office.request(method, `/zelv-core/api/v1${path}`, { token: bearer, body });
  const me = async () => (await office.request('GET', '/api/v1/auth/me', { token })).body.user;
  const graphql = async (query) => (await office.request('POST', '/api/hproxy', { token, body: { query, variables: { businessId: 'biz-almacen' } } })).body.data;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('changes the profile, asking the current password only for a new e-mail or password', async () => {
    assert.equal((await core('PUT', '/auth/update/usr-owner', { type: 'owner', lastName: 'Gómez' })).status, 200);
    assert.equal((await me()).lastName, 'Gómez');
    const refused = await core('PUT', '/auth/update/usr-owner', { type: 'owner', email: 'laura@quor.com.ar' });
    assert.equal(refused.body.errorCode, 'INVALID_PASSWORD');
    await core('PUT', '/auth/update/usr-owner', { type: 'owner', email: 'laura@quor.com.ar', oldPassword: 'demo1234', avatar: 'biz-almacen/user/a.png' });
    assert.deepEqual([(await me()).email, (await me()).avatar], ['laura@quor.com.ar', 'biz-almacen/user/a.png']);
    assert.equal((await core('PUT', '/auth/update/usr-employee', { type: 'owner', name: 'x' })).status, 403);
  });

  it('edits the business and flips overselling, as the GraphQL row shows', async () => {
    await core('PUT', '/people/business/update', { name: 'Don Pepe', logo: null, businessEmail: 'a@b.com', legalName: null, phone: null });
    assert.equal((await me()).businessName, 'Don Pepe');
    const read = async () => (await graphql('query q { people_business { name business_configs { allowOverselling } } }')).people_business[0];
    assert.equal((await read()).business_configs[0].allowOverselling, false);
    assert.equal((await core('PUT', '/people/business/biz-almacen/overselling')).body.allowOverselling, true);
    assert.equal((await read()).business_configs[0].allowOverselling, true);
    const employee = (await office.signIn('empleado@quor.com.ar')).accessToken;
    assert.equal((await core('PUT', '/people/business/biz-almacen/overselling', undefined, employee)).status, 403);
  });

  it('makes a whitelisted business a big supplier', async () => {
    assert.equal((await core('POST', '/big-supplier/convert', { type: 'wholesaler' })).status, 403);
    await office.request('POST', '/__test/big-suppliers/whitelist', { body: { businessId: 'biz-almacen' } });
    assert.equal((await core('POST', '/big-supplier/convert', { type: 'nope' })).status, 400);
    assert.equal((await core('POST', '/big-supplier/convert', { type: 'wholesaler' })).body.isAlreadyBigSupplier, true);
    await core('PATCH', '/big-supplier/deactivate');
    await core('PATCH', '/big-supplier/update-type', { type: 'manufacturer' });
    assert.deepEqual((await core('GET', '/big-supplier/whitelist-status')).body, {
      isWhitelisted: true,
      isAlreadyBigSupplier: true,
      bigSupplierId: 'bs-biz-almacen',
      bigSupplierIsActive: false,
      bigSupplierType: 'manufacturer',
    });
  });

  it('serves the month reports: 1.000 last month and 1.250 this month', async () => {
    const month = new Date().getMonth() + 1;
    const previous = month === 1 ? 12 : month - 1;
    const { orders_view_total_by_month: rows } = await graphql('query q { orders_view_total_by_month { month total } }');
    assert.equal(rows.find((row) => row.month === month).total, '1250.00');
    assert.equal(rows.find((row) => row.month === previous).total, '1000.00');
    const { inventory_inventories: stock } = await graphql('query q { inventory_inventories(where: {availableStock: {_gte: 1}}) { id rel_product { title } } }');
    assert.equal(stock.length, 14, 'every demo inventory but the empty one');
  });
});
