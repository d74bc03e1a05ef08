import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { compilePath, createRoutes, listPage } from '../src/handler-kit.mjs';

/** A call as the server hands it to the routes, answering into `sent`. */
function call(method, path, token) {
  const sent = {};
  const response = { writeHead: (status) => (sent.status = status), end: (body) => (sent.body = body ? JSON.parse(body) : undefined) };
  const request = { method, headers: token ? { authorization: `Bearer ${token}` } : {} };
  return { ctx: { request, response, url: new URL(path, 'http://127.0.0.1'), cors: {} }, sent };
}

describe('the handler kit', () => {
  it('names path parameters: one segment, the rest of a path, decoded; literal text stays literal', () => {
    const cases = [
      ['/stores/:id', '/stores/st%201', { id: 'st 1' }],
      ['/pos/:storeId/:posId/point-terminal', '/pos/s1/p2/point-terminal', { storeId: 's1', posId: 'p2' }],
      ['/documents/:id.pdf', '/documents/ord-1.pdf', { id: 'ord-1' }],
      ['/uploads/*path', '/uploads/biz/product/a%20b.png', { path: 'biz/product/a b.png' }],
      ['/documents/:id.pdf', '/documents/ord-1xpdf', null],
      ['/stores/:id', '/stores/a/b', null],
      ['/stores/:id', '/stores/', null],
    ];
    for (const [path, called, params] of cases) {
      const { ctx } = call('GET', called);
      const routes = createRoutes({ session: () => undefined });
      let seen = null;
      routes.openRoute('GET', path, (request) => void (seen = request.params));
      routes.dispatch(ctx);
      assert.deepEqual(seen, params, `${path} on ${called}`);
      assert.equal(compilePath(path).names.length, (path.match(/[:*]/g) ?? []).length);
    }
  });

  it('runs a session-checked route only with a valid token and refuses others in the service\'s shape', async () => {
    const sessions = { session: (token) => (token === 'good' ? { accountId: 'usr-1', businessId: 'biz-1' } : undefined) };
    const routes = createRoutes(sessions);
    routes.route('GET', '/me', (ctx, session) => ctx.response.end(JSON.stringify(session)));
    routes.route('POST', '/gql', () => {}, { refused: (ctx) => ctx.response.end(JSON.stringify({ error: 'gateway' })) });
    const signed = call('GET', '/me', 'good');
    await routes.dispatch(signed.ctx);
    assert.deepEqual(signed.sent.body, { accountId: 'usr-1', businessId: 'biz-1' });
    for (const [method, path, body] of [['GET', '/me', { message: 'Token de autorización no válido', errorCode: 'TOKEN_INVALID' }], ['POST', '/gql', { error: 'gateway' }]]) {
      const refused = call(method, path, 'stale');
      assert.equal(await routes.dispatch(refused.ctx), true);
      assert.deepEqual(refused.sent.body, body);
    }
    assert.equal(await routes.dispatch(call('GET', '/nothing', 'good').ctx), false);
  });

  it('sorts and pages a list, counting the rows before the page', () => {
    const rows = [{ name: 'b' }, { name: 'c' }, { name: 'a' }];
    const page = (query) => listPage(rows, new URLSearchParams(query));
    assert.deepEqual(page('sort_by=name&sort_order=ASC&limit=2&page=2'), { data: [{ name: 'c' }], total: 3 });
    assert.deepEqual(page('sort_by=name&limit=2'), { data: [{ name: 'c' }, { name: 'b' }], total: 3 });
    assert.deepEqual(page('limit=x&page=y'), { data: rows, total: 3 });
  });
});
