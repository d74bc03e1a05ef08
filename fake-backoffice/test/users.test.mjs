import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const employeesQuery =
  'query getEmployees ($businessId: String!) { people_employees(where:{businessId: {_eq: $businessId}}, order_by: {createdAt: asc}) { id userId name lastName email isActive commission baseSalary employees_phones { phone default } } }';

describe('employees', () => {
  let office;
  let token;
  const employees = async (bearer = token) =>
    (await office.request('POST', '/api/hproxy', { token: bearer, body: { query: employeesQuery, variables: { businessId: 'biz-almacen' } } })).body.data
      .people_employees;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('lists the demo employees of the business, linked to their accounts', async () => {
    const rows = await employees();
    assert.deepEqual(rows.map((row) => [row.id, row.userId, row.email]), [
      ['emp-pablo', 'usr-employee', 'empleado@quor.com.ar'],
      ['emp-martin', 'usr-multi', 'socio@quor.com.ar'],
    ]);
    assert.deepEqual(rows[0].employees_phones, [{ phone: '+54 9 11 5555-0101', default: true }]);
  });

  it('switches an employee off and on again, only within the business', async () => {
    const flip = (id, bearer = token) => office.request('PUT', `/zelv-core/api/v1/people/employees/${id}`, { token: bearer });
    assert.equal((await flip('emp-pablo')).body.isActive, false);
    assert.equal((await employees())[0].isActive, false);
    assert.equal((await flip('emp-pablo')).body.isActive, true);
    assert.equal((await flip('emp-nadie')).body.errorCode, 'EMPLOYEE_NOT_FOUND');
    assert.equal((await flip('emp-pablo', 'acc.bad')).status, 401);
  });
});
