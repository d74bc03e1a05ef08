import assert from 'node:assert/strict';
import test, { describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const line = (checkoutFeeId, checkoutFeeName, amount, checkInfo = [], checkoutFeeMdId = null) => ({ checkoutFeeId, checkoutFeeName, checkoutFeeMdId, checkoutFeePercentage: 0, amount, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: amount, checkInfo });
const ownCheque = { checkNumber: '777001', checkType: 'paper-check', amount: '200,00', bankMdId: 'bank-nacion', bank: 'Banco Nación', dueDate: '2026-12-30T12:00:00', checkId: null };
const expense = (fields = {}) => ({
  warehouseId: 'wh-centro', typeId: 'mde-servicios', mdId: 'mde-servicios', type: 'Servicios', amount: '500,00',
  paymentMethods: [line('cf-efectivo', 'Efectivo', '300,00'), line('cf-cheque', 'Cheque', '200,00', [ownCheque], 'sCVbcgYBHRjCN8')],
  ...fields,
});
const deskQuery = '{ treasury_treasury_cash_desk(where: {status: {_eq: "open"}}) { id warehouseId treasury_cash_desk_records { type origin originId amount paymentMethod } } }';

describe('expenses', () => {
  const handle = freshBackOfficeEachTest({ before: test.before, beforeEach: test.beforeEach, after: test.after });
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });
  const read = async (query) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query } })).body.data;

  it('pays an expense in cash and an own cheque from the open desk, and refuses a shop without one', async () => {
    const refused = await core('POST', '/treasury/expenses', expense({ warehouseId: 'wh-deposito' }));
    assert.deepEqual([refused.body.isFailure, refused.body.errorCode], [true, 'CASH_DESK_CLOSED']);
    const created = await core('POST', '/treasury/expenses', expense());
    assert.equal(created.status, 201);
    const { treasury_treasury_expenses: [row] } = await read(`{ treasury_treasury_expenses(where: {id: {_eq: "${created.body.id}"}}) { amount type rel_user { name } paymentMethods } }`);
    assert.deepEqual([row.amount, row.type, row.rel_user.name], ['500.00', 'Servicios', 'Laura']);
    const cheque = row.paymentMethods[1].checkInfo[0];
    const { treasury_treasury_checks: [issued] } = await read(`{ treasury_treasury_checks(where: {id: {_eq: "${cheque.checkId}"}}) { origin posession expenseId rel_expense { type } } }`);
    assert.deepEqual(issued, { origin: 'self-issued', posession: 'delivered', expenseId: created.body.id, rel_expense: { type: 'Servicios' } });
    const centro = (await read(deskQuery)).treasury_treasury_cash_desk.find((desk) => desk.warehouseId === 'wh-centro');
    assert.deepEqual(centro.treasury_cash_desk_records.filter((entry) => entry.originId === created.body.id).map((entry) => [entry.type, entry.paymentMethod, entry.amount]), [
      ['out', 'Efectivo', '300.00'],
      ['out', 'Cheque', '200.00'],
    ]);
  });

  it('refuses amounts that are not above 0 or lines that do not add up', async () => {
    for (const [name, fields] of [
      ['negative', { amount: '-500,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '-500,00')] }],
      ['zero', { amount: '0,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '0,00')] }],
      ['short lines', { paymentMethods: [line('cf-efectivo', 'Efectivo', '300,00')] }],
      ['cheques short of their line', { paymentMethods: [line('cf-efectivo', 'Efectivo', '300,00'), line('cf-cheque', 'Cheque', '200,00', [{ ...ownCheque, amount: '100,00' }], 'sCVbcgYBHRjCN8')] }],
    ]) {
      assert.equal((await core('POST', '/treasury/expenses', expense(fields))).body.isFailure, true, name);
    }
  });

  it('edits an expense: the desk gets the old payment back and pays the new one', async () => {
    const edited = await core('PUT', '/treasury/expenses/exp-limpieza', { typeId: 'mde-limpieza', type: 'Limpieza', amount: '600,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '600,00')] });
    assert.equal(edited.body.isFailure, false);
    const centro = (await read(deskQuery)).treasury_treasury_cash_desk.find((desk) => desk.warehouseId === 'wh-centro');
    assert.deepEqual(centro.treasury_cash_desk_records.filter((entry) => entry.originId === 'exp-limpieza').map((entry) => [entry.type, entry.origin, entry.amount]), [
      ['out', 'expense', '450.00'],
      ['in', 'expense-adjustment', '450.00'],
      ['out', 'expense', '600.00'],
    ]);
  });

  it('an edit that names again the cheque the expense was paid with keeps it; one that leaves it out cancels it', async () => {
    const stored = { checkNumber: '00012002', checkType: 'paper-check', amount: '15.000,00', bankMdId: 'bank-nacion', bank: 'Banco de la Nación Argentina', dueDate: '2027-01-05T12:00:00', checkId: 'chk-gasto' };
    const cheque = async () => (await read('{ treasury_treasury_checks(where: {id: {_eq: "chk-gasto"}}) { status posession expenseId } }')).treasury_treasury_checks[0];
    const kept = await core('PUT', '/treasury/expenses/exp-servicios', { typeId: 'mde-servicios', type: 'Servicios', description: 'Luz, gas y agua', amount: '15.000,00', paymentMethods: [line('cf-cheque', 'Cheque', '15.000,00', [stored], 'sCVbcgYBHRjCN8')] });
    assert.equal(kept.body.isFailure, false);
    assert.deepEqual(await cheque(), { status: 'not-expired', posession: 'delivered', expenseId: 'exp-servicios' });
    const { treasury_treasury_expenses: [row] } = await read('{ treasury_treasury_expenses(where: {id: {_eq: "exp-servicios"}}) { description paymentMethods } }');
    assert.deepEqual([row.description, row.paymentMethods[0].checkInfo.map((entry) => [entry.checkNumber, entry.checkId])], ['Luz, gas y agua', [['00012002', 'chk-gasto']]]);
    // Another expense cannot take it.
    assert.equal((await core('POST', '/treasury/expenses', expense({ amount: '15.000,00', paymentMethods: [line('cf-cheque', 'Cheque', '15.000,00', [stored], 'sCVbcgYBHRjCN8')] }))).body.isFailure, true);
    await core('PUT', '/treasury/expenses/exp-servicios', { typeId: 'mde-servicios', type: 'Servicios', amount: '15.000,00', paymentMethods: [line('cf-efectivo', 'Efectivo', '15.000,00')] });
    assert.equal((await cheque()).status, 'cancelled');
  });

  it('closes a desk opened with 0,00 and a 500,00 expense at -500,00', async () => {
    const opened = await core('POST', '/treasury/cashdesks/open', { warehouseId: 'wh-palermo', openedAmount: '0,00' });
    assert.equal((await core('POST', '/treasury/expenses', expense({ warehouseId: 'wh-palermo', paymentMethods: [line('cf-efectivo', 'Efectivo', '500,00')] }))).status, 201);
    const closed = await core('PUT', `/treasury/cashdesks/${opened.body.id}/close`);
    assert.deepEqual([closed.body.creditAmount, closed.body.debitAmount, closed.body.closedAmount], ['0.00', '500.00', '-500.00']);
  });
});
