import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { deskTotals, readOpeningAmount } from '../src/cash-desks.mjs';
import { startBackOffice } from './support.mjs';

const openDeskQuery =
  'query getCashDesks ($businessId: String!, $warehouseId: String, $status: String) { treasury_treasury_cash_desk(where:{warehouseId: { _eq: $warehouseId }, status: { _eq: $status }, businessId: {_eq: $businessId}}, order_by: {closedAt: desc}) { id status openAmount openedAt rel_user_open { name lastName } } }';

describe('cash desks', () => {
  let office;
  let token;
  const core = (method, path, body, bearer = token) => office.request(method, `/zelv-core/api/v1/treasury/cashdesks${path}`, { token: bearer, body });
  const openDesk = async (warehouseId) =>
    (
      await office.request('POST', '/api/hproxy', {
        token,
        body: { query: openDeskQuery, variables: { businessId: 'biz-almacen', warehouseId, status: 'open' } },
      })
    ).body.data.treasury_treasury_cash_desk;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('reads the open desk of a shop, with its opener', async () => {
    const [desk] = await openDesk('wh-centro');
    assert.equal(desk.id, 'cd-centro-1');
    assert.deepEqual(desk.rel_user_open, { name: 'Laura', lastName: 'Giménez' });
    assert.deepEqual(await openDesk('wh-palermo'), [], 'Palermo holds only a closed desk');
  });

  it('lets only who may write on "/tesoreria/caja" open or close a desk', async () => {
    // empleado@ only reads the desks ("r").
    const employee = (await office.signIn('empleado@quor.com.ar')).accessToken;
    const opened = await core('POST', '/open', { warehouseId: 'wh-palermo', openedAmount: '10' }, employee);
    const closed = await core('PUT', '/cd-centro-1/close', undefined, employee);
    for (const answer of [opened, closed]) {
      assert.equal(answer.status, 403);
      assert.equal(answer.body.errorCode, 'INSUFFICIENT_PERMISSIONS');
    }
    assert.deepEqual(await openDesk('wh-palermo'), [], 'nothing opened');
    assert.equal((await openDesk('wh-centro'))[0]?.id, 'cd-centro-1', 'still open');
  });

  it('opens a desk with an Argentine amount text, once per shop, then closes it', async () => {
    const opened = await core('POST', '/open', { warehouseId: 'wh-palermo', openedAmount: '1.234,50' });
    assert.equal(opened.status, 201);
    assert.equal(opened.body.openAmount, '1234.50');
    const [desk] = await openDesk('wh-palermo');
    assert.equal(desk.id, opened.body.id);
    assert.equal((await core('POST', '/open', { warehouseId: 'wh-palermo', openedAmount: '10' })).body.errorCode, 'INVALID_CASH_OPERATION');

    const closed = await core('PUT', `/${desk.id}/close`);
    assert.equal(closed.status, 200);
    assert.equal(closed.body.status, 'closed');
    assert.deepEqual(await openDesk('wh-palermo'), []);
    assert.equal((await core('PUT', `/${desk.id}/close`)).body.errorCode, 'CASH_DESK_CLOSED');
  });

  it('closes a desk with the sums of its movements', async () => {
    const closed = await core('PUT', '/cd-centro-1/close');
    assert.equal(closed.status, 200);
    assert.deepEqual([closed.body.creditAmount, closed.body.debitAmount, closed.body.closedAmount], ['7950.00', '950.00', '17000.00']);
    const cases = [
      ['opened with 0,00 and a 500,00 expense', '0.00', [['out', '500.00']], ['0.00', '500.00', '-500.00']],
      ['no movements', '250.50', [], ['0.00', '0.00', '250.50']],
      ['cents add up exactly', '0.10', [['in', '0.20'], ['in', '0.10'], ['out', '0.05']], ['0.30', '0.05', '0.35']],
    ];
    for (const [name, openAmount, rows, expected] of cases) {
      const totals = deskTotals({ openAmount, treasury_cash_desk_records: rows.map(([type, amount]) => ({ type, amount })) });
      assert.deepEqual([totals.creditAmount, totals.debitAmount, totals.closedAmount], expected, name);
    }
  });

  it('refuses what it cannot do, with a code', async () => {
    const cases = [
      ['POST', '/open', { warehouseId: 'wh-tornillo', openedAmount: '10' }, 404, 'WAREHOUSE_NOT_FOUND'],
      ['POST', '/open', { warehouseId: 'wh-deposito', openedAmount: '1234.5' }, 400, 'INVALID_INPUT'],
      ['PUT', '/cd-unknown/close', undefined, 404, 'CASH_DESK_NOT_FOUND'],
    ];
    for (const [method, path, body, status, code] of cases) {
      const answer = await core(method, path, body);
      assert.equal(answer.status, status, path);
      assert.equal(answer.body.errorCode, code, path);
    }
    assert.equal((await core('PUT', '/cd-centro-1/close', undefined, 'not-a-token')).status, 401);
  });

  it('reads the amounts the page writes', () => {
    for (const [text, amount] of [['1.234,50', '1234.50'], ['0', '0.00'], ['1234,5', '1234.50'], ['1.000.000', '1000000.00']]) {
      assert.equal(readOpeningAmount(text), amount, text);
    }
    for (const text of ['', '1234.5', '-10', '1,234', 'abc', 12]) assert.equal(readOpeningAmount(text), undefined, String(text));
  });
});
