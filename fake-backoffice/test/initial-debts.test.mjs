import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const owedByNorte = 'query q { supplier_suppliers(where: {id: {_eq: "sup-distrinorte"}}) { rel_purchases { currentRemainingAmount } rel_purchases_initial_debts { id currentRemainingAmount } } }';

describe('supplier initial debts', () => {
  const handle = freshBackOfficeEachTest({ before, beforeEach, after });
  const core = (method, path, body) => handle.office.request(method, `/zelv-core/api/v1${path}`, { token: handle.token, body });
  const graphql = async (query, variables = {}) => (await handle.office.request('POST', '/api/hproxy', { token: handle.token, body: { query, variables } })).body.data;
  const debt = (fields = {}) => ({ businessId: 'biz-almacen', supplierId: 'sup-mayorista', warehouseId: 'wh-centro', totalAmount: '1.234,50', ...fields });

  it('seeds Distribuidora Norte owing 1.800,00 with its 99,25 read from the debts table', async () => {
    const [norte] = (await graphql(owedByNorte)).supplier_suppliers;
    assert.deepEqual(norte.rel_purchases_initial_debts, [{ id: 'pid-dn-1', currentRemainingAmount: 99.25 }]);
    const owed = [...norte.rel_purchases, ...norte.rel_purchases_initial_debts].reduce((sum, row) => sum + Math.round(row.currentRemainingAmount * 100), 0);
    assert.equal(owed, 180000);
    const { purchase_purchases_initial_debt: rows } = await graphql('query q { purchase_purchases_initial_debt { id status rel_supplier { name } rel_warehouse { name } purchases_payables { transactionInfo } } }');
    assert.deepEqual(rows.map((row) => [row.id, row.status, row.rel_supplier.name]), [['pid-dn-1', 'pending', 'Distribuidora Norte']]);
  });

  it('registers a debt that its supplier then owes', async () => {
    const answer = await core('POST', '/purchase/initial-debt', debt({ observations: { message: ' Cuenta vieja ', createdAt: '2026-12-16T10:00:00.000Z', createdByName: 'Laura', createdBy: 'usr-owner' } }));
    assert.equal(answer.status, 201);
    const { purchase_purchases_initial_debt: [row] } = await graphql('query q($id: String) { purchase_purchases_initial_debt(where: {id: {_eq: $id}}) { totalAmount currentRemainingAmount effectivePayables status observations rel_supplier { name } } }', { id: answer.body.id });
    assert.deepEqual({ ...row, observations: row.observations.message }, { totalAmount: 1234.5, currentRemainingAmount: 1234.5, effectivePayables: 0, status: 'pending', observations: 'Cuenta vieja', rel_supplier: { name: 'Mayorista Sur' } });
  });

  for (const [name, fields, code] of [
    ['an amount of 0', { totalAmount: '0,00' }, 'INVALID_INPUT'],
    ['a negative amount', { totalAmount: '-500,00' }, 'INVALID_INPUT'],
    ['a dot-decimal amount', { totalAmount: '1234.50' }, 'INVALID_INPUT'],
    ['another business\'s supplier', { supplierId: 'sup-herramientas' }, 'SUPPLIER_NOT_FOUND'],
    ['no shop', { warehouseId: undefined }, 'WAREHOUSE_NOT_FOUND'],
  ]) {
    it(`refuses ${name} and keeps nothing`, async () => {
      const answer = await core('POST', '/purchase/initial-debt', debt(fields));
      assert.equal(answer.body.isFailure, true);
      assert.equal(answer.body.errorCode, code);
      assert.equal(handle.office.backOffice.data.tables.purchase_purchases_initial_debt.length, 1);
    });
  }
});
