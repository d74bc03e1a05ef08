import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { pathPattern } from '../src/request-log.mjs';
import { startBackOffice } from './support.mjs';

describe('request log and failure switch', () => {
  let office;
  let token;
  const brands = '/zelv-core/api/v1/supplier/brands';
  const createBrand = (name) => office.request('POST', brands, { token, body: { name } });
  const logged = async (query) => (await office.request('GET', `/__test/requests?${new URLSearchParams(query)}`)).body;
  const failNext = (rule) => office.request('POST', '/__test/failures', { body: rule });

  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('logs a write with its business, body and status, and hides passwords', async () => {
    await office.request('POST', `${brands}?source=test`, { token, body: { name: 'Marca Prueba' }, headers: { businessid: 'biz-almacen' } });
    const [entry] = await logged({ method: 'POST', path: brands });
    assert.deepEqual(
      { method: entry.method, path: entry.path, query: entry.query, businessid: entry.businessid, body: entry.body, status: entry.status },
      { method: 'POST', path: brands, query: { source: 'test' }, businessid: 'biz-almacen', body: { name: 'Marca Prueba' }, status: 201 },
    );
    const [signIn] = await logged({ method: 'POST', path: '/api/v1/auth/local/signin' });
    assert.equal(signIn.body.password, '[oculto]');
    assert.equal(signIn.body.email, 'demo@quor.com.ar');
    assert.equal((await logged({ path: '/__test/**' })).length, 0, 'test controls are not logged');
  });

  const answers = [
    ['a 2xx failure body', { isFailure: { errorCode: 'BRAND_TAKEN', message: 'Ya existe' } }, (reply) => {
      assert.equal(reply.status, 200);
      assert.deepEqual(reply.body, { isFailure: true, errorCode: 'BRAND_TAKEN', message: 'Ya existe' });
    }],
    ['a status and body', { status: 503, body: { message: 'Servicio no disponible' } }, (reply) => {
      assert.equal(reply.status, 503);
      assert.deepEqual(reply.body, { message: 'Servicio no disponible' });
    }],
  ];
  for (const [name, answer, check] of answers) {
    it(`fails the next matching call with ${name}, changes nothing, and lets the one after through`, async () => {
      await failNext({ method: 'post', path: '/zelv-core/api/v1/supplier/*', answer });
      check(await createBrand('Marca Prueba'));
      const stored = (await office.request('GET', brands, { token })).body.map((row) => row.name);
      assert.ok(!stored.includes('Marca Prueba'), 'the failed call stored nothing');
      assert.equal((await createBrand('Marca Prueba')).status, 201);
      assert.deepEqual((await logged({ method: 'POST', path: brands })).map((entry) => entry.body.name), ['Marca Prueba', 'Marca Prueba']);
    });
  }

  it('drops the connection, as many times as asked', async () => {
    await failNext({ method: 'POST', path: brands, times: 2, answer: { drop: true } });
    await assert.rejects(createBrand('Marca Prueba'));
    await assert.rejects(createBrand('Marca Prueba'));
    assert.equal((await createBrand('Marca Prueba')).status, 201);
  });

  it('drops the connection after applying the change: the write is made once and never answered', async () => {
    await failNext({ method: 'POST', path: brands, answer: { dropAfterApplying: true } });
    await assert.rejects(createBrand('Marca Cortada'));
    const stored = (await office.request('GET', brands, { token })).body.filter((row) => row.name === 'Marca Cortada');
    assert.equal(stored.length, 1);
    const [entry] = await logged({ method: 'POST', path: brands });
    assert.equal(entry.dropped, true);
    assert.equal((await createBrand('Otra Marca')).status, 201);
  });

  it('holds a call unanswered until its caller gives up, and answers the one after it', async () => {
    await failNext({ method: 'POST', path: brands, answer: { hold: true } });
    const caller = new AbortController();
    const held = fetch(`${office.url}${brands}`, { method: 'POST', signal: caller.signal, headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' }, body: '{"name":"Marca Prueba"}' });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const [entry] = await logged({ method: 'POST', path: brands });
    assert.deepEqual([entry.held, entry.status, entry.endedAt], [true, null, undefined]);
    caller.abort();
    await assert.rejects(held);
    for (let waited = 0; !(await logged({ method: 'POST', path: brands }))[0].endedAt && waited < 5000; waited += 50) await new Promise((resolve) => setTimeout(resolve, 50));
    assert.ok((await logged({ method: 'POST', path: brands }))[0].endedAt, 'the held call ended with its caller');
    assert.equal((await createBrand('Marca Prueba')).status, 201);
  });

  it('refuses a rule without an answer, and reset clears both log and rules', async () => {
    assert.equal((await failNext({ method: 'POST', path: brands })).status, 400);
    await failNext({ method: 'POST', path: brands, answer: { status: 500, body: {} } });
    await office.request('POST', '/__test/reset');
    assert.deepEqual(await logged({}), []);
    token = (await office.signIn()).accessToken;
    assert.equal((await createBrand('Marca Prueba')).status, 201);
  });

  it('reads path patterns segment by segment', () => {
    assert.ok(pathPattern('/a/*/c').test('/a/b/c'));
    assert.ok(!pathPattern('/a/*/c').test('/a/b/x/c'));
    assert.ok(pathPattern('/a/**').test('/a/b/x/c'));
    assert.ok(!pathPattern('/a.b').test('/aXb'), 'dots are literal');
  });
});
