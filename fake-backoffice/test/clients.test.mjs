import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

// As the page's client list asks: active in the business, relations of the business, their sums.
const buyersQuery = `query getBuyers ($businessId: String!) { people_buyers(where:{ ,buyer_businesses: {businessId: {_eq: $businessId}, isActive: {_eq: true}}} ) {
  id name isDefault buyer_businesses { buyerType isActive } buyers_addresses { street streetNumber } buyers_phones { phone default }
  rel_orders(where: {businessId: {_eq: $businessId}}) { id status currentRemainingAmount }
  rel_orders_aggregate(where: {businessId: {_eq: $businessId}, status: {_neq: "cancelled"}}) { aggregate { sum { currentRemainingAmount } } }
  rel_debts_aggregate(where: {businessId: {_eq: $businessId}}) { aggregate { count sum { remainingAmount } } }
  rel_user { email isActive }
} people_buyers_aggregate(where:{buyer_businesses: {businessId: {_eq: $businessId}}}) { aggregate { count } } }`;

describe('clients', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token, body });
  const buyers = async () => {
    const answer = await office.request('POST', '/api/hproxy', { token, body: { query: buyersQuery, variables: { businessId: 'biz-almacen' } } });
    assert.equal(answer.status, 200, answer.text);
    return answer.body.data;
  };
  const byName = async (name) => (await buyers()).people_buyers.find((row) => row.name === name);
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('lists the demo clients with their debts summed from orders (cancelled ones left out) and initial debts', async () => {
    const data = await buyers();
    assert.ok(data.people_buyers.some((row) => row.name === 'Cliente' && row.isDefault));
    assert.ok(!data.people_buyers.some((row) => row.name === 'Constructora'), 'a client of the other business is not listed');
    const ana = await byName('Ana');
    // The very orders the order screens show: 3.000,00 left on ord-2007 and 1.591,25 on ord-2001.
    assert.deepEqual(ana.rel_orders.map((row) => row.id).sort(), ['ord-2001', 'ord-2003', 'ord-2007']);
    assert.equal(ana.rel_orders_aggregate.aggregate.sum.currentRemainingAmount, 4591.25);
    assert.deepEqual(ana.rel_debts_aggregate.aggregate, { count: 1, sum: { remainingAmount: 99.25 } });
    const jorge = await byName('Jorge');
    assert.equal(jorge.rel_orders.length, 1);
    assert.equal(jorge.rel_orders_aggregate.aggregate.sum.currentRemainingAmount, null, 'his only order is cancelled');
  });

  it('creates a client with address and phone, disables it (it leaves the list) and enables it again', async () => {
    const created = await core('POST', '/people/buyers', {
      name: 'Rosa', lastName: 'Díaz', businessId: 'biz-almacen', buyerType: 'retail', identificationType: 'dni', identificationNumber: '33444555', taxCondition: 'CONSUMIDOR_FINAL', type: 'buyer', avatar: null,
      address: [{ street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'Buenos Aires', state: 'CABA', country: 'Argentina' }],
      phones: [{ phone: '11 5555-0000', default: true }],
    });
    assert.equal(created.status, 201, created.text);
    const rosa = await byName('Rosa');
    assert.deepEqual(rosa.buyers_addresses, [{ street: 'Thames', streetNumber: '1650' }]);
    assert.deepEqual(rosa.buyers_phones, [{ phone: '11 5555-0000', default: true }]);
    assert.equal((await core('PUT', `/people/buyers/${rosa.id}`, { businessId: 'biz-almacen' })).status, 200);
    assert.equal(await byName('Rosa'), undefined);
    await core('PUT', `/people/buyers/${rosa.id}`, { businessId: 'biz-almacen' });
    assert.ok(await byName('Rosa'));
    assert.equal((await core('PUT', `/people/buyers/${rosa.id}`, { businessId: 'biz-ferreteria' })).body.errorCode, 'ACCESS_DENIED');
  });

  it('an initial debt above 0 shows in the next read; 0 and unreadable amounts are refused', async () => {
    const ana = await byName('Ana');
    for (const amount of ['0', '0,00', '1.5', 'abc', 1500]) {
      assert.equal((await core('POST', '/collection/initial-debt', { buyerId: ana.id, buyerType: 'retail', amount })).body.errorCode, 'INVALID_INPUT', String(amount));
    }
    const added = await core('POST', '/collection/initial-debt', { buyerId: ana.id, buyerType: 'retail', amount: '1.500,50' });
    assert.equal(added.status, 201);
    assert.equal(added.body.amount, 1500.5);
    assert.equal((await byName('Ana')).rel_debts_aggregate.aggregate.sum.remainingAmount, 1599.75);
  });

  it('a signup with store access keeps only a salted hash of the password', async () => {
    const body = { name: 'Tomás', lastName: 'Paz', businessId: 'biz-almacen', buyerType: 'wholesaler', type: 'buyer', taxCondition: 'MONOTRIBUTO', identificationType: 'cuit', address: null, avatar: null, email: 'tomas@paz.com.ar', password: 'secreta123' };
    assert.equal((await core('POST', '/auth/local/signup', { ...body, password: 'corta' })).body.errorCode, 'INVALID_INPUT');
    assert.equal((await core('POST', '/auth/local/signup', body)).status, 201);
    assert.equal((await core('POST', '/auth/local/signup', body)).body.errorCode, 'DUPLICATE_EMAIL');
    assert.deepEqual((await byName('Tomás')).rel_user, { email: 'tomas@paz.com.ar', isActive: true });
    assert.ok(!JSON.stringify(office.backOffice.data).includes('secreta123'));
  });

  it('an edit replaces the addresses and telephones and refuses a password for a retail client', async () => {
    const ana = await byName('Ana');
    assert.equal((await core('PATCH', `/people/buyers/${ana.id}`, { password: 'secreta123', buyerType: 'retail' })).body.errorCode, 'INVALID_INPUT');
    const edited = await core('PATCH', `/people/buyers/${ana.id}`, { name: 'Ana María', lastName: 'Pérez', email: 'ana@correo.com.ar', buyerType: 'wholesaler', address: [], phones: [{ phone: '221 400', default: false }] });
    assert.equal(edited.status, 200, edited.text);
    const after = await byName('Ana María');
    assert.deepEqual([after.buyer_businesses[0].buyerType, after.buyers_addresses, after.buyers_phones], ['wholesaler', [], [{ phone: '221 400', default: false }]]);
  });

  it('serves the Places stand-in script, which calls the page back', async () => {
    const script = await fetch(`${office.url}/maps/api/js?libraries=places&callback=__ready`).then((answer) => answer.text());
    assert.match(script, /Autocomplete/);
    assert.match(script, /Thames 1650/);
  });
});

describe('a large client table', () => {
  it('lists generated clients with their relations beside the demo ones', async () => {
    const office = await startBackOffice({ extraClients: 3 });
    try {
      const token = (await office.signIn()).accessToken;
      const answer = await office.request('POST', '/api/hproxy', { token, body: { query: buyersQuery, variables: { businessId: 'biz-almacen' } } });
      assert.equal(answer.status, 200, answer.text);
      const generated = answer.body.data.people_buyers.filter((row) => row.id.startsWith('buy-gen-'));
      assert.equal(generated.length, 3);
      assert.equal(generated[0].buyers_phones.length, 1);
      assert.equal(answer.body.data.people_buyers_aggregate.aggregate.count, 8, 'the five demo clients of the shop and the three generated');
    } finally {
      await office.close();
    }
  });
});
