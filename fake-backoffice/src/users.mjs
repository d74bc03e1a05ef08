// Employees and their access. The GraphQL tables people_employees (one row per
// employee of a business, linked to its account by userId) and auth_users (the
// accounts, read as of now with their link to the reading business); the core
// service's employee signup, update and enable/disable switch, and the
// bookable resource a bookable signup adds (served by reservations.mjs).

import { randomUUID } from 'node:crypto';
import { membershipIn, mayWrite, rightsOf } from './access-rights.mjs';
import { readOpeningAmount } from './cash-desks.mjs';
import { answeringRefusals, coreFailure, refuse } from './handler-kit.mjs';
import { passOn } from './http-util.mjs';
import { hashPassword, longEnough, minPasswordLength } from './passwords.mjs';

const B1 = 'biz-almacen';
const rights = new Set(['r', 'w', 'd']);

/** Employee accounts this module adds to the demo data (the demo password signs them in). */
export function seedEmployeeAccounts() {
  return [
    {
      id: 'usr-carolina',
      email: 'nutricion@quor.com.ar',
      name: 'Carolina',
      lastName: 'Méndez',
      memberships: [
        {
          businessId: B1,
          type: 'employee',
          paths: [
            { path: '/reservas/administrar', permissions: ['r', 'w'] },
            { path: '/clientes/administrar', permissions: ['r'] },
          ],
          assignedWarehouses: ['wh-palermo'],
        },
      ],
      has2fa: false,
      paths: [],
      assignedWarehouses: [],
    },
  ];
}

/** Demo employees of "Almacén Don Pepe", one per employee account of the demo data. */
export function seedEmployees(at) {
  const employee = (id, userId, fields) => ({
    id,
    userId,
    businessId: B1,
    avatar: null,
    baseSalary: '0.00',
    commission: 0,
    assignedWarehouses: ['wh-centro'],
    isActive: true,
    isReservable: false,
    lastLogin: null,
    createdAt: at(6),
    updatedAt: at(6),
    deletedAt: null,
    employees_phones: [],
    ...fields,
  });
  return [
    employee('emp-pablo', 'usr-employee', {
      name: 'Pablo',
      lastName: 'Ríos',
      email: 'empleado@quor.com.ar',
      baseSalary: '650000.00',
      commission: 2.5,
      lastLogin: at(14, 9),
      employees_phones: [
        { id: 'emp-pablo-tel-1', employeeId: 'emp-pablo', phone: '+54 9 11 5555-0101', default: true, createdAt: at(6), updatedAt: at(6) },
      ],
    }),
    employee('emp-martin', 'usr-multi', {
      name: 'Martín',
      lastName: 'Sosa',
      email: 'socio@quor.com.ar',
      baseSalary: '480000.00',
      commission: 1,
      createdAt: at(7),
      updatedAt: at(7),
    }),
    employee('emp-carolina', 'usr-carolina', {
      name: 'Carolina',
      lastName: 'Méndez',
      email: 'nutricion@quor.com.ar',
      baseSalary: '320000.00',
      commission: 0,
      assignedWarehouses: ['wh-palermo'],
      isReservable: true,
      createdAt: at(8),
      updatedAt: at(8),
    }),
  ];
}

function reservableItem({ businessId, employee, warehouseId, commission, customAtribute, createdAt }) {
  return {
    id: `ri-${randomUUID()}`,
    businessId,
    name: `${employee.name} ${employee.lastName}`,
    description: null,
    category: null,
    commission,
    customAtribute,
    maxConcurrent: 1,
    linkedEmployeeId: employee.id,
    warehouseId,
    isEnabled: true,
    isRemoved: false,
    createdAt,
    updatedAt: createdAt,
  };
}

/** The bookable resource of the demo's bookable employee, open weekday mornings and Saturday. */
export function seedReservables(at) {
  const [carolina] = seedEmployees(at).filter((row) => row.isReservable);
  const item = {
    ...reservableItem({
      businessId: B1,
      employee: carolina,
      warehouseId: 'wh-palermo',
      commission: 15,
      customAtribute: { Especialidad: 'Nutrición deportiva' },
      createdAt: at(8),
    }),
    id: 'ri-carolina',
  };
  const slot = (dayOfWeek, startTime, endTime, isEnabled = true) => ({
    id: `slot-carolina-${dayOfWeek}-${startTime.replace(':', '')}`,
    businessId: B1,
    reservableItemId: item.id,
    serviceId: null,
    dayOfWeek,
    startTime,
    endTime,
    isEnabled,
    maxConcurrent: 1,
    effectiveFrom: null,
    effectiveTo: null,
    createdAt: at(8),
    updatedAt: at(8),
  });
  return {
    items: [item],
    slots: [
      ...[1, 2, 3, 4, 5].map((day) => slot(day, '09:00', '13:00')),
      slot(2, '16:00', '19:00'),
      slot(4, '16:00', '19:00', false),
      slot(6, '10:00', '12:00'),
    ],
  };
}


/** auth_users as one business reads it: its members, each with only its link to that business. */
export function authUserRows(accounts, businessId) {
  return accounts.flatMap((account) => {
    const membership = membershipIn(account, businessId);
    if (!membership) return [];
    const createdAt = account.createdAt ?? '2025-03-01T10:00:00.000Z';
    return [
      {
        id: account.id,
        email: account.email,
        name: account.name,
        lastName: account.lastName,
        authProviders: ['local'],
        isActive: account.isActive ?? true,
        isEmailVerified: true,
        createdAt,
        updatedAt: account.updatedAt ?? createdAt,
        users_businesses: [
          {
            id: `${account.id}:${businessId}`,
            userId: account.id,
            businessId,
            type: membership.type,
            paths: membership.type === 'owner' ? [] : rightsOf(account, membership).paths,
            isActive: true,
            has2fa: Boolean(account.has2faFor?.includes(businessId)),
            authPhone: null,
            createdAt,
            updatedAt: account.updatedAt ?? createdAt,
          },
        ],
      },
    ];
  });
}

const text = (value, field) => {
  if (typeof value !== 'string' || !value.trim()) refuse(400, `${field} is required`);
  return value.trim();
};

/** Rights as the page sends them (modules with id and alias too) reduced to {path, permissions}. */
export function readPaths(paths) {
  if (!Array.isArray(paths)) refuse(400, 'paths must be a list');
  return paths.map((entry) => {
    if (typeof entry?.path !== 'string' || !Array.isArray(entry.permissions) || !entry.permissions.every((letter) => rights.has(letter))) {
      refuse(400, 'each path needs a path and permissions among r, w, d');
    }
    return { path: entry.path, permissions: [...new Set(entry.permissions)] };
  });
}

function readCommission(value, field) {
  if (value === undefined || value === null) return 0;
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || value > 100) refuse(400, `${field} must be a number from 0 to 100`);
  return value;
}

function readPassword(value) {
  if (!longEnough(value)) refuse(400, `the password needs at least ${minPasswordLength} characters`);
  return value;
}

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
