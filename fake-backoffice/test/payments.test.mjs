import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const hooks = { before, beforeEach, after };
const disbursementsQuery = `query ($id: String) { disbursements_disbursements(where: {id: {_eq: $id}}) {
  id amount remainingAmount status paymentMethods proofOfPayment rel_supplier { name }
  disbursement_payables { id status allocatedAmount payable_allocations { origin originId amount status } }
  rel_purchases { id currentRemainingAmount } rel_purchases_initial_debts { id currentRemainingAmount } } }`;
const depositsQuery = `query ($id: String) { collections_deposits(where: {id: {_eq: $id}}) {
  id amount remainingAmount status buyerType rel_buyer { name } collections { id status }
  rel_buyer_orders { id status currentRemainingAmount } rel_buyer_debts { id remainingAmount } } }`;
const chequesQuery = '{ treasury_treasury_checks { id checkNumber origin posession amount disbursementId depositId rel_bank { name } } }';
const deskQuery = '{ treasury_treasury_cash_desk(where: {status: {_eq: "open"}}) { warehouseId debitAmount creditAmount treasury_cash_desk_records { type origin originId amount paymentMethod } } }';

const cents = (value) => Math.round(Number(value) * 100);
const line = (checkoutFeeId, checkoutFeeName, amount, checkInfo = []) => ({
  checkoutFeeName, checkoutFeeId, checkoutFeeMdId: checkoutFeeId === 'cf-cheque' ? 'sCVbcgYBHRjCN8' : `md-${checkoutFeeId}`, checkoutFeePercentage: 0, amount, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: amount, checkInfo,
});
const ownCheque = { checkNumber: '777', checkType: 'paper-check', amount: '50,00', bankMdId: 'bank-nacion', bank: 'Banco de la Nación Argentina', dueDate: '2030-01-10T03:00:00.000Z', checkId: null };
const thirdParty = { checkNumber: '40012345', checkType: 'paper-check', amount: '350,00', bankMdId: 'bank-galicia', bank: 'Banco Galicia', dueDate: '2030-01-10T03:00:00.000Z', checkId: 'chk-350' };
const supplierPayment = (fields = {}) => ({
  supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', amount: '1.000,00',
  paymentMethods: [line('cf-efectivo', 'Efectivo', '600,00'), line('cf-cheque', 'Cheque', '400,00', [thirdParty, ownCheque])], ...fields,
});

describe('supplier payments and collections', () => {
  const handle = freshBackOfficeEachTest(hooks);
  const read = async (query, variables) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });

  it('reads the demo payments with their supplier debt: Distribuidora Norte owes 1.800,00', async () => {
    const { disbursements_disbursements: rows } = await read(disbursementsQuery, { id: 'dsb-dn-1' });
    const [payment] = rows;
    assert.equal(payment.rel_supplier.name, 'Distribuidora Norte');
    const owed = [...payment.rel_purchases, ...payment.rel_purchases_initial_debts].reduce((sum, entry) => sum + cents(entry.currentRemainingAmount), 0);
    assert.equal(owed, 180000);
    assert.deepEqual(payment.disbursement_payables[0].payable_allocations[0], { origin: 'PURCHASE', originId: 'pur-dn-1', amount: '1499.50', status: 'allocated' });
    const statuses = (await read('{ disbursements_disbursements { status } collections_deposits { status } }'));
    assert.deepEqual(new Set(statuses.disbursements_disbursements.map((row) => row.status)), new Set(['completed', 'allocated', 'pending', 'canceled']));
    assert.deepEqual(new Set(statuses.collections_deposits.map((row) => row.status)), new Set(['completed', 'allocated', 'pending', 'cancelled']));
  });

  it('registers a payment of cash and two cheques: the received cheque is given away, the own one becomes a row, the desk pays out', async () => {
    const answer = await core('POST', '/disbursement/disbursements', supplierPayment());
    assert.equal(answer.status, 201);
    assert.equal(answer.body.isFailure, false);
    const [payment] = (await read(disbursementsQuery, { id: answer.body.id })).disbursements_disbursements;
    assert.equal(payment.amount, '1000.00');
    assert.equal(payment.status, 'pending');
    assert.deepEqual(payment.paymentMethods[1].checkInfo.map((cheque) => [cheque.checkNumber, cheque.amount]), [['40012345', '350.00'], ['777', '50.00']]);
    const cheques = (await read(chequesQuery)).treasury_treasury_checks;
    assert.deepEqual(cheques.filter((row) => row.disbursementId === answer.body.id).map((row) => [row.checkNumber, row.origin, row.posession]), [
      ['40012345', 'third-party', 'delivered'],
      ['777', 'self-issued', 'delivered'],
    ]);
    const centro = (await read(deskQuery)).treasury_treasury_cash_desk.find((desk) => desk.warehouseId === 'wh-centro');
    // The seeded shift paid out 950,00 before this payment.
    assert.equal(centro.debitAmount, '1950.00');
    assert.deepEqual(centro.treasury_cash_desk_records.filter((row) => row.originId === answer.body.id).map((row) => [row.type, row.origin, row.paymentMethod, row.amount]), [
      ['out', 'disbursement', 'Efectivo', '600.00'],
      ['out', 'disbursement', 'Cheque', '400.00'],
    ]);
    const again = await core('POST', '/disbursement/disbursements', supplierPayment());
    assert.equal(again.body.isFailure, true, 'a cheque given away cannot be given twice');
  });

  it('refuses amounts not above 0, lines that do not add up and cheques that do not cover their line', async () => {
    const cases = [
      ['zero', { amount: '0,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '0,00')] }],
      ['negative', { amount: '-500,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '-500,00')] }],
      ['lines short', { paymentMethods: [line('cf-efectivo', 'Efectivo', '900,00')] }],
      ['cheques short', { paymentMethods: [line('cf-efectivo', 'Efectivo', '600,00'), line('cf-cheque', 'Cheque', '400,00', [ownCheque])] }],
      ['no lines', { paymentMethods: [] }],
    ];
    for (const [name, fields] of cases) {
      const answer = await core('POST', '/disbursement/disbursements', supplierPayment(fields));
      assert.equal(answer.body.isFailure, true, name);
    }
    const collection = await core('POST', '/collection/deposits', { buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-centro', amount: '-1,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '-1,00')] });
    assert.equal(collection.body.isFailure, true);
    assert.equal((await read('{ disbursements_disbursements { id } }')).disbursements_disbursements.length, 4);
  });

  it('registers a collection for a shop whose desk is closed: it stands, and no desk sees it', async () => {
    const answer = await core('POST', '/collection/deposits', {
      buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-palermo', amount: '2.000,00', createdBy: 'usr-owner',
      paymentMethods: [line('cf-cheque', 'Cheque', '2.000,00', [{ ...ownCheque, amount: '2.000,00', checkNumber: '888' }])],
    });
    assert.equal(answer.status, 201);
    const [deposit] = (await read(depositsQuery, { id: answer.body.id })).collections_deposits;
    assert.equal(deposit.rel_buyer.name, 'Ana');
    assert.deepEqual(deposit.rel_buyer_debts.map((debt) => debt.remainingAmount), [99.25]);
    assert.ok(deposit.rel_buyer_orders.some((order) => order.id === 'ord-2001' && order.currentRemainingAmount === '1591.25'));
    const cheque = (await read(chequesQuery)).treasury_treasury_checks.find((row) => row.depositId === answer.body.id);
    assert.deepEqual([cheque.origin, cheque.posession, cheque.amount], ['third-party', 'in-possession', '2000.00']);
    const desks = (await read(deskQuery)).treasury_treasury_cash_desk;
    assert.ok(desks.every((desk) => !desk.treasury_cash_desk_records.some((row) => row.originId === answer.body.id)));
  });

  it('cancelling a payment gives its allocations back and its cheques; cancelling a round frees its amount', async () => {
    assert.equal((await core('PUT', '/disbursement/disbursements/dsb-ms-1/cancel')).status, 200);
    const [payment] = (await read(disbursementsQuery, { id: 'dsb-ms-1' })).disbursements_disbursements;
    assert.deepEqual([payment.status, payment.remainingAmount, payment.disbursement_payables[0].status], ['canceled', '10000.00', 'canceled']);
    const purchase = payment.rel_purchases.find((row) => row.id === 'pur-paga');
    assert.equal(purchase.currentRemainingAmount, 8000);
    const cheques = (await read(chequesQuery)).treasury_treasury_checks;
    assert.deepEqual(cheques.filter((row) => ['chk-dado', 'chk-propio'].includes(row.id)).map((row) => row.posession), ['in-possession', 'cancelled']);
    assert.equal((await core('PUT', '/disbursement/disbursements/dsb-ms-1/cancel')).status, 409);

    assert.equal((await core('PUT', '/disbursement/payables/dpy-dn-1/cancel')).status, 200);
    const [dn] = (await read(disbursementsQuery, { id: 'dsb-dn-1' })).disbursements_disbursements;
    assert.deepEqual([dn.status, dn.remainingAmount], ['pending', '1499.50']);
    assert.equal(dn.rel_purchases.find((row) => row.id === 'pur-dn-1').currentRemainingAmount, 3000);

    assert.equal((await core('PUT', '/collection/deposits/dep-1/cancel')).status, 200);
    const [club] = (await read(depositsQuery, { id: 'dep-1' })).collections_deposits;
    assert.equal(club.status, 'cancelled');
    assert.equal(club.rel_buyer_debts.find((debt) => debt.id === 'idb-club-1').remainingAmount, 25000);
    assert.equal((await core('PUT', '/collection/collections/col-jorge/cancel')).status, 409);
  });
});
