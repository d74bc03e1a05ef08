import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const cash = (amount) => ({ checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-efectivo', checkoutFeeMdId: 'md-efectivo', checkoutFeePercentage: 0, amount, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: amount, checkInfo: [] });
const paymentQuery = `query ($id: String) { disbursements_disbursements(where: {id: {_eq: $id}}) { remainingAmount status disbursement_payables { id amount status payable_allocations { origin originId amount status } } } }`;
const depositQuery = `query ($id: String) { collections_deposits(where: {id: {_eq: $id}}) { remainingAmount status collections { amount status collection_allocations { origin originId amount } } } }`;
const norteDebts = '{ purchase_purchases(where: {id: {_eq: "pur-dn-2"}}) { currentRemainingAmount effectivePayables paymentStatus purchases_payables { amount status transactionInfo } } purchase_purchases_initial_debt(where: {id: {_eq: "pid-dn-1"}}) { currentRemainingAmount effectivePayables status purchases_payables { amount status transactionInfo } } }';
const anaDebts = '{ orders_orders(where: {id: {_eq: "ord-2001"}}) { currentRemainingAmount paymentStatus } collections_initial_debts(where: {id: {_eq: "idb-ana-1"}}) { remainingAmount effectiveCollection status collections_initial_debt_collections { amount status transactionInfo } } }';

describe('allocation rounds', () => {
  const handle = freshBackOfficeEachTest({ before, beforeEach, after });
  const read = async (query, variables) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });
  const newPayment = async () => (await core('POST', '/disbursement/disbursements', { supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', amount: '1.000,00', paymentMethods: [cash('1.000,00')] })).body.id;
  const allocate = (disbursementId, allocations) => core('POST', '/disbursement/payables', { supplierId: 'sup-distrinorte', disbursementId, allocations });

  it('pays a purchase and an initial debt in one round, completes what reaches 0, and a cancelled round gives it back', async () => {
    const id = await newPayment();
    const answer = await allocate(id, [{ amount: '200,25', origin: 'purchase', originId: 'pur-dn-2' }, { amount: '50,00', origin: 'debt', originId: 'pid-dn-1' }]);
    assert.equal(answer.status, 201);
    const [payment] = (await read(paymentQuery, { id })).disbursements_disbursements;
    assert.deepEqual([payment.remainingAmount, payment.status], ['749.75', 'allocated']);
    assert.deepEqual(payment.disbursement_payables[0].payable_allocations.map((entry) => [entry.origin, entry.originId, entry.amount]), [['PURCHASE', 'pur-dn-2', '200.25'], ['DEBT', 'pid-dn-1', '50.00']]);
    let debts = await read(norteDebts);
    assert.deepEqual([debts.purchase_purchases[0].currentRemainingAmount, debts.purchase_purchases[0].paymentStatus], [0, 'paid']);
    assert.deepEqual(debts.purchase_purchases[0].purchases_payables.map((entry) => [entry.amount, entry.status, entry.transactionInfo.disbursementId]), [['200.25', 'paid', id]]);
    assert.deepEqual([debts.purchase_purchases_initial_debt[0].currentRemainingAmount, debts.purchase_purchases_initial_debt[0].effectivePayables, debts.purchase_purchases_initial_debt[0].status], [49.25, 50, 'pending']);

    await core('PUT', `/disbursement/payables/${payment.disbursement_payables[0].id}/cancel`);
    debts = await read(norteDebts);
    assert.equal(debts.purchase_purchases[0].currentRemainingAmount, 200.25);
    assert.equal(debts.purchase_purchases_initial_debt[0].currentRemainingAmount, 99.25);
    assert.equal(debts.purchase_purchases_initial_debt[0].purchases_payables[0].status, 'canceled');
    assert.equal((await read(paymentQuery, { id })).disbursements_disbursements[0].remainingAmount, '1000.00');
  });

  it('completes a payment allocated to its last cent', async () => {
    const id = (await core('POST', '/disbursement/disbursements', { supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', amount: '99,25', paymentMethods: [cash('99,25')] })).body.id;
    await allocate(id, [{ amount: '99,25', origin: 'debt', originId: 'pid-dn-1' }]);
    const [payment] = (await read(paymentQuery, { id })).disbursements_disbursements;
    assert.deepEqual([payment.remainingAmount, payment.status], ['0.00', 'completed']);
    assert.equal((await read(norteDebts)).purchase_purchases_initial_debt[0].status, 'completed');
  });

  for (const [name, allocations, code] of [
    ['more than the purchase owes', [{ amount: '200,26', origin: 'purchase', originId: 'pur-dn-2' }], 'AMOUNT_EXCEEDS_DEBT'],
    ['more than the payment has left', [{ amount: '1.000,00', origin: 'purchase', originId: 'pur-dn-1' }, { amount: '0,01', origin: 'debt', originId: 'pid-dn-1' }], 'AMOUNT_EXCEEDS_PAYMENT'],
    ['an amount of 0', [{ amount: '0,00', origin: 'purchase', originId: 'pur-dn-2' }], 'INVALID_INPUT'],
    ['a negative amount', [{ amount: '-5,00', origin: 'purchase', originId: 'pur-dn-2' }], 'INVALID_INPUT'],
    ['another supplier\'s purchase', [{ amount: '10,00', origin: 'purchase', originId: 'pur-hoy' }], 'NOT_FOUND'],
    ['no allocation', [], 'INVALID_INPUT'],
  ]) {
    it(`refuses ${name} and moves nothing`, async () => {
      const id = await newPayment();
      const answer = await allocate(id, allocations);
      assert.deepEqual([answer.body.isFailure, answer.body.errorCode], [true, code]);
      const [payment] = (await read(paymentQuery, { id })).disbursements_disbursements;
      assert.deepEqual([payment.remainingAmount, payment.disbursement_payables.length], ['1000.00', 0]);
      assert.equal((await read(norteDebts)).purchase_purchases[0].currentRemainingAmount, 200.25);
    });
  }

  it('spreads a client\'s 2.000,00 over her order and her initial debt, the round stating its total', async () => {
    const id = (await core('POST', '/collection/deposits', { buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-centro', amount: '2.000,00', createdBy: 'usr-owner', paymentMethods: [cash('2.000,00')] })).body.id;
    const body = { createdAt: new Date().toISOString(), createdBy: 'usr-owner', depositId: id, buyerId: 'buy-ana', amount: '1.690,50', allocations: [{ amount: '1.591,25', origin: 'order', originId: 'ord-2001' }, { amount: '99,25', origin: 'debt', originId: 'idb-ana-1' }] };
    assert.equal((await core('POST', '/collection/collections', { ...body, amount: '1.690,00' })).body.isFailure, true);
    assert.equal((await core('POST', '/collection/collections', body)).status, 201);
    const [deposit] = (await read(depositQuery, { id })).collections_deposits;
    assert.deepEqual([deposit.remainingAmount, deposit.status, deposit.collections[0].amount], ['309.50', 'allocated', '1690.50']);
    const debts = await read(anaDebts);
    assert.deepEqual([debts.orders_orders[0].currentRemainingAmount, debts.orders_orders[0].paymentStatus], ['0.00', 'paid']);
    const [debt] = debts.collections_initial_debts;
    assert.deepEqual([debt.remainingAmount, debt.effectiveCollection, debt.status, debt.collections_initial_debt_collections.at(-1).transactionInfo.depositId], [0, 99.25, 'completed', id]);
  });
});
