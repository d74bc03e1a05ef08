import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const employeesQuery =
  'query getEmployees ($businessId: String!) { people_employees(where:{businessId: {_eq: $businessId}}, order_by: {createdAt: asc}) { id userId name lastName email isActive commission baseSalary isReservable employees_phones { phone default } } }';
const usersQuery =
  'query getUser { auth_users(where:{users_businesses: {type: {_eq: "employee"}, businessId: {_eq: "biz-almacen"}}}) { id email users_businesses { businessId type paths } } }';

const newEmployee = (fields = {}) => ({
  businessId: 'biz-almacen',
  name: 'Sofía',
  lastName: 'Luna',
  email: 'sofia@correo.com.ar',
  paths: [{ id: 'people/buyers', path: '/clientes/administrar', alias: 'Clientes', permissions: ['r'] }],
  type: 'employee',
  password: 'clave-segura-1',
  assignedWarehouses: ['wh-centro'],
  commission: 2.5,
  isReservable: false,
  baseSalary: '2.500,00',
  ...fields,
});

describe('employees and their accounts', () => {
  let office;
  let token;
  const core = (method, path, body, bearer = token) => office.request(method, `/zelv-core/api/v1${path}`, { token: bearer, body });
  const graphql = async (query, bearer = token) =>
    (await office.request('POST', '/api/hproxy', { token: bearer, body: { query, variables: { businessId: 'biz-almacen' } } })).body.data;
  const signInWith = async (email, password) => (await office.request('POST', '/api/v1/auth/local/signin', { body: { email, password } }));
  const me = async (bearer) => (await office.request('GET', '/api/v1/auth/me', { token: bearer })).body.user;
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('lists the demo employees of the business, linked to their accounts', async () => {
    const rows = (await graphql(employeesQuery)).people_employees;
    assert.deepEqual(rows.map((row) => [row.id, row.userId, row.email, row.isReservable]), [
      ['emp-pablo', 'usr-employee', 'empleado@quor.com.ar', false],
      ['emp-martin', 'usr-multi', 'socio@quor.com.ar', false],
      ['emp-carolina', 'usr-carolina', 'nutricion@quor.com.ar', true],
    ]);
    assert.deepEqual(rows[0].employees_phones, [{ phone: '+54 9 11 5555-0101', default: true }]);
    const users = (await graphql(usersQuery)).auth_users;
    assert.deepEqual(users.map((row) => row.id), ['usr-multi', 'usr-employee', 'usr-carolina'], 'the owner is no employee');
    assert.ok(users.every((row) => row.users_businesses.every((link) => link.businessId === 'biz-almacen')), 'only the link to the reading business');
  });

  it('a signed-up employee signs in with its own password and gets its rights and shops; an update changes them', async () => {
    const created = await core('POST', '/auth/local/signup', newEmployee());
    assert.equal(created.status, 201);
    assert.equal(created.body.employee.baseSalary, '2500.00');
    assert.equal((await signInWith('sofia@correo.com.ar', 'demo1234')).status, 401, 'not the demo password');
    const session = (await signInWith('sofia@correo.com.ar', 'clave-segura-1')).body;
    let user = await me(session.accessToken);
    assert.equal(user.type, 'employee');
    assert.deepEqual(user.paths, [{ path: '/clientes/administrar', permissions: ['r'] }]);
    assert.deepEqual(user.assignedWarehouses, ['wh-centro']);
    assert.ok(!JSON.stringify(office.backOffice.data).includes('clave-segura-1'), 'only a salted hash is kept');

    const update = (fields) =>
      core('PUT', `/auth/update/${created.body.id}`, { ...newEmployee(), password: undefined, baseSalary: undefined, businessId: undefined, ...fields });
    assert.equal((await update({ paths: [{ path: '/usuarios', permissions: ['r', 'w'] }], assignedWarehouses: ['wh-palermo'] })).status, 200);
    user = await me(session.accessToken);
    assert.deepEqual([user.paths, user.assignedWarehouses], [[{ path: '/usuarios', permissions: ['r', 'w'] }], ['wh-palermo']]);
    assert.equal((await signInWith('sofia@correo.com.ar', 'clave-segura-1')).status, 201, 'no newPassword keeps the password');
    await update({ newPassword: 'otra-clave-22' });
    assert.equal((await signInWith('sofia@correo.com.ar', 'clave-segura-1')).status, 401);
    assert.equal((await signInWith('sofia@correo.com.ar', 'otra-clave-22')).status, 201);
    assert.equal((await signInWith('empleado@quor.com.ar', 'demo1234')).status, 201, 'demo accounts keep the demo password');
  });

  it('a bookable signup adds its resource, which the BFF lists by employee', async () => {
    const created = await core('POST', '/auth/local/signup', newEmployee({ isReservable: true, reservableItem: { commission: 10, customAtribute: { Turno: 'Mañana' } } }));
    const employeeId = created.body.employee.id;
    const items = (await office.request('GET', `/api/v1/reservations/reservable-items?linkedEmployeeId=${employeeId}`, { token })).body;
    assert.equal(items.total, 1);
    assert.deepEqual([items.data[0].name, items.data[0].commission, items.data[0].customAtribute, items.data[0].warehouseId], ['Sofía Luna', 10, { Turno: 'Mañana' }, 'wh-centro']);
    const slots = (await office.request('GET', '/api/v1/reservations/availability-slots?reservableItemId=ri-carolina', { token })).body;
    assert.equal(slots.total, 8);
  });

  it('refuses what it must not do, with a code, and changes nothing', async () => {
    const employeeToken = (await office.signIn('empleado@quor.com.ar')).accessToken;
    const cases = [
      ['an employee without write on users', newEmployee(), employeeToken, 403, 'INSUFFICIENT_PERMISSIONS'],
      ['another business', newEmployee({ businessId: 'biz-ferreteria' }), token, 403, 'ACCESS_DENIED'],
      ['a taken e-mail', newEmployee({ email: 'Empleado@quor.com.ar' }), token, 409, 'DUPLICATE_EMAIL'],
      ['a short password', newEmployee({ password: 'corta' }), token, 400, 'INVALID_INPUT'],
      ['no shop', newEmployee({ assignedWarehouses: [] }), token, 400, 'INVALID_INPUT'],
      ['a shop of another business', newEmployee({ assignedWarehouses: ['wh-tornillo'] }), token, 400, 'INVALID_INPUT'],
      ['an unknown right', newEmployee({ paths: [{ path: '/usuarios', permissions: ['x'] }] }), token, 400, 'INVALID_INPUT'],
      ['a commission over 100', newEmployee({ commission: 150 }), token, 400, 'INVALID_INPUT'],
      ['an unreadable salary', newEmployee({ baseSalary: '2,5k' }), token, 400, 'INVALID_INPUT'],
    ];
    for (const [what, body, bearer, status, errorCode] of cases) {
      const answer = await core('POST', '/auth/local/signup', body, bearer);
      assert.deepEqual([answer.status, answer.body.errorCode], [status, errorCode], what);
    }
    assert.equal((await graphql(employeesQuery)).people_employees.length, 3);
    assert.equal((await core('PUT', '/auth/update/usr-owner', newEmployee())).body.errorCode, 'EMPLOYEE_NOT_FOUND', 'owners are not edited here');
  });

  it('switches an employee off and on again, only within the business', async () => {
    const flip = (id, bearer = token) => core('PUT', `/people/employees/${id}`, undefined, bearer);
    assert.equal((await flip('emp-pablo')).body.isActive, false);
    assert.equal((await graphql(employeesQuery)).people_employees[0].isActive, false);
    assert.equal((await flip('emp-pablo')).body.isActive, true);
    assert.equal((await flip('emp-nadie')).body.errorCode, 'EMPLOYEE_NOT_FOUND');
    assert.equal((await flip('emp-pablo', 'acc.bad')).status, 401);
  });
});
