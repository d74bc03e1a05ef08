// Employees and their access. The GraphQL tables people_employees (one row per
// employee of a business, linked to its account by userId) and auth_users (the
// accounts, read as of now with their link to the reading business); the core
// service's employee signup, update and enable/disable switch, and the
// bookable resource a bookable signup adds (served by reservations.mjs).
//
// This file holds the routes; seed rows in users-seed.mjs, the tables' rules
// and body checks in users-rules.mjs.

import { randomUUID } from 'node:crypto';
import { membershipIn, mayWrite } from './access-rights.mjs';
import { readOpeningAmount } from './cash-desks.mjs';
import { answeringRefusals, coreFailure, refuse } from './handler-kit.mjs';
import { passOn } from './http-util.mjs';
import { hashPassword } from './passwords.mjs';
import { readCommission, readPassword, readPaths, reservableItem, text } from './users-rules.mjs';

export function addUserRoutes(route, { data, account, readJson, sendJson }) {
  const tables = () => data().tables;
  const employees = () => tables().people_employees;

  /** Whether the user may write users of its business (owners, or "w" on "/usuarios"); answered 403 when not. */
  const mayManageUsers = (ctx, session) => mayWrite(ctx, session, account, '/usuarios', 'Not allowed to manage users');

  function readShops(value, businessId) {
    const shops = tables().inventory_warehouses.filter((row) => row.businessId === businessId && !row.deleted).map((row) => row.id);
    if (!Array.isArray(value) || value.length === 0 || !value.every((id) => shops.includes(id))) {
      refuse(400, 'assignedWarehouses must name at least one shop of the business');
    }
    return [...new Set(value)];
  }

  function readBaseSalary(value) {
    if (value === undefined) return undefined;
    const amount = readOpeningAmount(value);
    if (amount === undefined) refuse(400, 'baseSalary must be an amount like "1.234,50"');
    return amount;
  }

  function refuseTakenEmail(email, exceptId) {
    if (data().accounts.some((entry) => entry.email === email && entry.id !== exceptId)) refuse(409, 'E-mail already registered', 'DUPLICATE_EMAIL');
  }

  // Signups of other kinds (clients with store access) belong to their own module.
  route('POST', '/zelv-core/api/v1/auth/local/signup', answeringRefusals(async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (body.type !== 'employee') return passOn;
    if (!mayManageUsers(ctx, session)) return;
    if (body.businessId !== session.businessId) refuse(403, 'businessId is not the business of the session', 'ACCESS_DENIED');
    const name = text(body.name, 'name');
    const lastName = text(body.lastName, 'lastName');
    const email = text(body.email, 'email').toLowerCase();
    const password = readPassword(body.password);
    const paths = readPaths(body.paths);
    const assignedWarehouses = readShops(body.assignedWarehouses, session.businessId);
    const commission = readCommission(body.commission, 'commission');
    const baseSalary = readBaseSalary(body.baseSalary) ?? '0.00';
    const isReservable = body.isReservable === true;
    const serviceCommission = isReservable ? readCommission(body.reservableItem?.commission, 'reservableItem.commission') : 0;
    refuseTakenEmail(email);

    const now = new Date().toISOString();
    const newAccount = {
      id: `usr-${randomUUID()}`,
      email,
      name,
      lastName,
      memberships: [{ businessId: session.businessId, type: 'employee', paths, assignedWarehouses }],
      has2fa: false,
      paths: [],
      assignedWarehouses: [],
      passwordHash: hashPassword(password),
      createdAt: now,
      updatedAt: now,
    };
    const employee = {
      id: `emp-${randomUUID()}`,
      userId: newAccount.id,
      businessId: session.businessId,
      name,
      lastName,
      email,
      avatar: null,
      baseSalary,
      commission,
      assignedWarehouses,
      isActive: true,
      isReservable,
      lastLogin: null,
      createdAt: now,
      updatedAt: now,
      deletedAt: null,
      employees_phones: [],
    };
    data().accounts.push(newAccount);
    employees().push(employee);
    if (isReservable) {
      const customAtribute = body.reservableItem?.customAtribute;
      tables().reservation_reservable_items.push(
        reservableItem({
          businessId: session.businessId,
          employee,
          warehouseId: assignedWarehouses[0],
          commission: serviceCommission,
          customAtribute: customAtribute && typeof customAtribute === 'object' ? customAtribute : {},
          createdAt: now,
        }),
      );
    }
    sendJson(ctx.response, 201, { id: newAccount.id, email, name, lastName, type: 'employee', employee }, ctx.cors);
  }));

  // A user's own profile edit (no type "employee") belongs to the configuration module.
  route('PUT', '/zelv-core/api/v1/auth/update/:id', answeringRefusals(async (ctx, session) => {
    if ((await readJson(ctx.request)).type !== 'employee') return passOn;
    if (!mayManageUsers(ctx, session)) return;
    const target = account(ctx.params.id);
    const membership = target && membershipIn(target, session.businessId);
    if (!membership || membership.type !== 'employee') refuse(404, 'Employee not found', 'EMPLOYEE_NOT_FOUND');
    const body = await readJson(ctx.request);
    const name = text(body.name, 'name');
    const lastName = text(body.lastName, 'lastName');
    const email = text(body.email, 'email').toLowerCase();
    const paths = readPaths(body.paths);
    const assignedWarehouses = readShops(body.assignedWarehouses, session.businessId);
    const commission = readCommission(body.commission, 'commission');
    const baseSalary = readBaseSalary(body.baseSalary);
    const passwordHash = body.newPassword === undefined ? undefined : hashPassword(readPassword(body.newPassword));
    refuseTakenEmail(email, target.id);

    const now = new Date().toISOString();
    Object.assign(target, { name, lastName, email, updatedAt: now }, passwordHash ? { passwordHash } : {});
    Object.assign(membership, { paths, assignedWarehouses });
    const employee = employees().find((row) => row.userId === target.id && row.businessId === session.businessId);
    if (employee) {
      Object.assign(employee, { name, lastName, email, commission, assignedWarehouses, updatedAt: now }, baseSalary ? { baseSalary } : {});
    }
    sendJson(ctx.response, 200, { id: target.id, email, name, lastName, type: 'employee', employee }, ctx.cors);
  }));

  // The core service flips the employee's active state; the page sends no body.
  route('PUT', '/zelv-core/api/v1/people/employees/:id', (ctx, session) => {
    if (!mayManageUsers(ctx, session)) return;
    const row = employees().find((item) => item.id === ctx.params.id && item.businessId === session.businessId);
    if (!row) return coreFailure(ctx, 404, 'Employee not found', 'EMPLOYEE_NOT_FOUND');
    Object.assign(row, { isActive: !row.isActive, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, row, ctx.cors);
  });
}
