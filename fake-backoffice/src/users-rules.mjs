// The employee tables' rules: `auth_users` as one business reads it, the
// bookable resource a bookable employee gets, and the checks of the rights,
// commission and password the page sends.

import { randomUUID } from 'node:crypto';
import { refuse } from './handler-kit.mjs';
import { longEnough, minPasswordLength } from './passwords.mjs';
import { membershipIn, rightsOf } from './access-rights.mjs';

export const rights = new Set(['r', 'w', 'd']);

export function reservableItem({ businessId, employee, warehouseId, commission, customAtribute, createdAt }) {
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

export const text = (value, field) => {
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

export function readCommission(value, field) {
  if (value === undefined || value === null) return 0;
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || value > 100) refuse(400, `${field} must be a number from 0 to 100`);
  return value;
}

export function readPassword(value) {
  if (!longEnough(value)) refuse(400, `the password needs at least ${minPasswordLength} characters`);
  return value;
}
