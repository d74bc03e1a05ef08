import assert from 'node:assert/strict';
import test, { describe, it } from 'node:test';
import { freshBackOfficeEachTest } from './support.mjs';

const cash = (amount) => ({ checkoutFeeId: 'cf-efectivo', checkoutFeeName: 'Efectivo', checkoutFeeMdId: 'mdcf-efectivo', checkoutFeePercentage: 0, amount, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: amount, checkInfo: [] });
const advance = (fields = {}) => ({ warehouseId: 'wh-centro', employeeId: 'emp-carolina', totalCommission: 200, reservationIds: ['rsv-comision-ana', 'rsv-comision-lucia'], paymentMethods: [cash('200,00')], ...fields });

describe('commission advances', () => {
  const handle = freshBackOfficeEachTest({ before: test.before, beforeEach: test.beforeEach, after: test.after });
  const post = (body) => handle.office.request('POST', '/zelv-core/api/v1/people/commission-advance', { token: handle.token, body });
  const unpaid = async () =>
    (await handle.office.request('GET', '/api/v1/reservations?reservableItemId=ri-carolina&status=completed&isCommissionPaid=false', { token: handle.token, headers: { businessId: 'biz-almacen' } })).body.data.map((row) => [row.id, row.commissionAmount]);

  it('lists the bookable employee\'s unpaid commissions and pays both in one payment from the open desk', async () => {
    assert.deepEqual(await unpaid(), [['rsv-comision-ana', '150.00'], ['rsv-comision-lucia', '50.00']]);
    const refused = [
      ['a total that is not their sum', advance({ totalCommission: 150 })],
      ['a shop without an open desk', advance({ warehouseId: 'wh-deposito' })],
      ['lines short of the total', advance({ paymentMethods: [cash('100,00')] })],
    ];
    for (const [name, body] of refused) assert.equal((await post(body)).body.isFailure, true, name);
    const paid = await post(advance());
    assert.equal(paid.status, 201);
    assert.deepEqual(await unpaid(), []);
    assert.equal((await post(advance())).body.isFailure, true, 'paid once');
  });
});
