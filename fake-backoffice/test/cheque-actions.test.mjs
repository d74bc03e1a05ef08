import assert from 'node:assert/strict';
import test, { describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const chequeQuery = 'query ($id: String) { treasury_treasury_checks(where: {id: {_eq: $id}}) { id status posession customReceiver reasonCancellation deliveredAt rel_deposit { amount remainingAmount status collections { allocatedAmount collection_allocations { originId amount } } } } }';
const orderQuery = 'query ($id: String) { orders_orders(where: {id: {_eq: $id}}) { id currentRemainingAmount } }';

describe('hand-over and cancel of a cheque', () => {
  const handle = freshBackOfficeEachTest({ before: test.before, beforeEach: test.beforeEach, after: test.after });
  const put = (path, body) => handle.office.request('PUT', `/zelv-core/api/v1/treasury/checks${path}`, { token: handle.token, body });
  const read = async (query, variables) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const cheque = async (id) => (await read(chequeQuery, { id })).treasury_treasury_checks[0];

  it('hands a cheque in possession over once, keeping who received it', async () => {
    const answer = await put('/chk-libre', { name: 'Carlos Paz', mail: 'carlos@correo.com' });
    assert.equal(answer.body.isFailure, false);
    const row = await cheque('chk-libre');
    assert.equal(row.posession, 'delivered');
    assert.deepEqual(row.customReceiver, { name: 'Carlos Paz', mail: 'carlos@correo.com', phone: null });
    assert.ok(row.deliveredAt);
    assert.equal((await put('/chk-libre', { name: 'Otra persona' })).body.errorCode, 'INVALID_CHECK_STATUS');
    assert.equal((await put('/chk-solo', { name: '  ' })).body.isFailure, true, 'a name is required');
  });

  it('cancels the split collection\'s cheque taking 600,00 from one order, with its reason', async () => {
    const before = Number((await read(orderQuery, { id: 'ord-2001' })).orders_orders[0].currentRemainingAmount);
    const answer = await put('/chk-mixto/cancel', { orders: [{ orderId: 'ord-2001', amount: '600,00' }], purchases: null, reasonCancellation: 'Sin fondos' });
    assert.equal(answer.body.isFailure, false);
    const row = await cheque('chk-mixto');
    assert.deepEqual([row.status, row.posession, row.reasonCancellation], ['cancelled', 'cancelled', 'Sin fondos']);
    const [round] = row.rel_deposit.collections;
    assert.equal(round.allocatedAmount, '400.00');
    // The cheque's 600,00 never came: the collection keeps the cash's 400,00, all of it allocated,
    // so nothing of the rejected cheque can be allocated again.
    assert.deepEqual([row.rel_deposit.amount, row.rel_deposit.remainingAmount, row.rel_deposit.status], ['400.00', '0.00', 'completed']);
    assert.deepEqual(round.collection_allocations.map((entry) => [entry.originId, entry.amount]), [['ord-2001', '100.00'], ['ord-2003', '300.00']]);
    const after = Number((await read(orderQuery, { id: 'ord-2001' })).orders_orders[0].currentRemainingAmount);
    assert.equal(Math.round((after - before) * 100), 60000, 'the order owes the 600,00 again');
    assert.equal((await put('/chk-mixto/cancel', {})).body.errorCode, 'ALREADY_CANCELLED');
  });

  it('cancels a collection paid only by the cheque as a whole, its order owing it all again', async () => {
    const before = Number((await read(orderQuery, { id: 'ord-2006' })).orders_orders[0].currentRemainingAmount);
    assert.equal((await put('/chk-solo/cancel', { orders: null, purchases: null })).body.isFailure, false);
    const deposit = (await cheque('chk-solo')).rel_deposit;
    assert.equal(deposit.status, 'cancelled');
    const after = Number((await read(orderQuery, { id: 'ord-2006' })).orders_orders[0].currentRemainingAmount);
    assert.equal(Math.round((after - before) * 100), 45000, 'the order owes the 450,00 again');
  });

  it('cancels a collection the cheque paid alone even with nothing allocated', async () => {
    assert.equal((await put('/chk-libre/cancel', {})).body.isFailure, false);
    const deposit = (await cheque('chk-libre')).rel_deposit;
    assert.equal(deposit.status, 'cancelled');
  });

  it('refuses a de-allocation the allocations cannot give, writing nothing', async () => {
    const cases = [
      ['more than the order holds', { orders: [{ orderId: 'ord-2003', amount: '300,01' }] }],
      ['an order the collection does not pay', { orders: [{ orderId: 'ord-2002', amount: '10,00' }] }],
      ['a negative amount', { orders: [{ orderId: 'ord-2001', amount: '-10,00' }] }],
      ['a round of a payment the cheque did not pay', { purchases: [{ purchaseId: 'dpy-ms-1', amount: '10,00' }] }],
    ];
    for (const [name, body] of cases) assert.equal((await put('/chk-mixto/cancel', body)).body.isFailure, true, name);
    assert.equal((await cheque('chk-mixto')).status, 'not-expired');
  });
});
