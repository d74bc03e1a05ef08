// Signs in through the real window against the fake back office, as the page
// does: the REST command for sign-in, the session keys in the settings store,
// a GraphQL list, a BFF list, and a notification pushed over the socket.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { callBridge, closeQuor, openQuor } from './support/quor-window.mjs';
import { dataOf, envelopeOf, settingsStore as store, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';

describe('the window against the fake back office', () => {
  let quor;
  let office;
  let user;

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('signs in by the store keys and reads the user record', async () => {
    const { driver } = quor;
    const signedIn = await signIn(driver, office.url);
    assert.ok(signedIn.tokens.accessToken && signedIn.tokens.refreshToken);
    user = signedIn.user;
    assert.equal(user.type, 'owner');
    const [stored] = JSON.parse((await store(driver, 'get', { key: 'token' })).value);
    assert.equal(stored, signedIn.tokens.accessToken);
  });

  it('reads a GraphQL list through execute_graphql_query', async () => {
    const where = { fieldName: 'deleted', operation: '_eq', variableName: '$deleted', variableValue: false, type: 'Boolean' };
    const answer = dataOf(
      await callBridge(quor.driver, 'execute_graphql_query', {
        params: {
          queryName: 'getBrands',
          tableName: 'supplier_brands',
          fields: ['id', 'name'],
          operators: [
            { operator: 'where', ...where },
            { operator: 'whereAggregate', ...where },
            { operator: 'order_by', fieldName: 'name', value: 'asc' },
            { operator: 'limit', variableValue: 3 },
            { operator: 'offset', variableValue: 0 },
          ],
          variables: { businessId: user.businessId, deleted: false },
          hasPagination: true,
          hasBusiness: true,
        },
        environment: 'production',
        boUrl: `${office.url}/api/hproxy`,
      }),
    );
    assert.deepEqual(answer.data.supplier_brands.map((brand) => brand.name), ['Arcor', 'Bagley', 'La Serenísima']);
    assert.equal(answer.data.supplier_brands_aggregate.aggregate.count, 4);
  });

  it('hands a large answer to the page whole, every character as sent and its keys in byte order', async () => {
    // About 20 MB, rows whose texts hold what a JSON text must escape, and what it need not.
    const text = 'comillas " barra \\ salto \n tab \t control \u0001 separador \u2028 ñandú € 😀 </script>';
    const rows = Array.from({ length: 100_000 }, (_, index) => ({ zona: index, alias: `${text} ${index}`, monto: index + 0.25, Árbol: null }));
    // Set in the office itself: its test controls take no body this large.
    office.backOffice.requestLog.fail({ method: 'POST', path: '/api/hproxy', answer: { status: 200, body: { data: { people_buyers: rows } } } });
    const reply = await callBridge(quor.driver, 'execute_graphql_query', {
      params: { queryName: 'getBuyers', tableName: 'people_buyers', fields: ['id'], operators: [], variables: { businessId: user.businessId }, hasPagination: false, hasBusiness: true },
      environment: 'production',
      boUrl: `${office.url}/api/hproxy`,
    });
    const answered = dataOf(reply).data.people_buyers;
    assert.equal(answered.length, rows.length);
    assert.deepEqual(Object.keys(answered[0]), ['alias', 'monto', 'zona', 'Árbol']);
    assert.deepEqual(answered, rows);
  });

  it('reads a BFF list through rest_get, with the business of the store', async () => {
    const list = dataOf(
      await callBridge(quor.driver, 'rest_get', {
        url: `${office.url}/api/v1/warehouses`,
        params: { page: 1, limit: 2, sort_by: 'name', sort_order: 'ASC' },
        headers: null,
      }),
    );
    assert.equal(list.total, 3);
    assert.deepEqual(list.data.map((warehouse) => warehouse.name), ['Depósito Avellaneda', 'Local Centro']);
  });

  it('answers an expired sign-in with the marker the page signs out on', async () => {
    await fetch(`${office.url}/__test/expire-access-tokens`, { method: 'POST' });
    const envelope = envelopeOf(await callBridge(quor.driver, 'rest_get', { url: `${office.url}/api/v1/auth/me`, params: null, headers: null }));
    assert.match(envelope.error.message, /HTTP 401 — Token de autorización no válido/);
    // Sign in again for what follows.
    await signIn(quor.driver, office.url);
  });

  it('sees a notification pushed over the messaging socket arrive in the window', async () => {
    const { driver } = quor;
    const [token] = JSON.parse((await store(driver, 'get', { key: 'token' })).value);
    const socketUrl = `${office.url.replace(/^http/, 'ws')}/api/messaging/ws?${new URLSearchParams({ business_id: user.businessId, user_id: user.id, token })}`;
    const opened = await driver.executeAsyncScript(
      `const [url, done] = arguments;
       window.__e2eMessages = [];
       const socket = new WebSocket(url);
       socket.onmessage = (event) => window.__e2eMessages.push(JSON.parse(event.data));
       socket.onopen = () => { socket.send(JSON.stringify({ type: 'ping' })); done('open'); };
       socket.onerror = () => done('error');`,
      socketUrl,
    );
    assert.equal(opened, 'open');
    // The pong first: the socket has gone both ways before the push, so the
    // answers come in this order however slowly the window runs.
    const messages = () => driver.executeScript('return window.__e2eMessages');
    await waitFor(async () => (await messages()).length > 0, windowWaitMs, 'the answer to the ping');
    assert.deepEqual((await messages())[0], { type: 'pong' });
    const pushed = await fetch(`${office.url}/__test/notifications`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ userId: user.id, businessId: user.businessId, type: 'order.created', title: 'Nueva venta' }),
    }).then((response) => response.json());
    assert.equal(pushed.delivered, 1);
    const notification = await waitFor(
      async () => (await messages()).find((message) => message.notificationId),
      windowWaitMs,
      'the pushed notification',
    );
    assert.equal(notification.notificationId, pushed.message.notificationId);
  });
});
