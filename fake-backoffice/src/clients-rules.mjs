// The client tables' rules: the GraphQL rows built from the tables at read
// time (`clientViews`), so a write shows in the next read, and the checks of
// a posted client.

import { refuse } from './handler-kit.mjs';
import { longEnough } from './passwords.mjs';

export const buyerTypes = new Set(['retail', 'wholesaler']);
export const identificationTypes = new Set(['dni', 'cuit', 'cuil', 'passport']);
export const taxConditions = new Set(['RESPONSABLE_INSCRIPTO', 'MONOTRIBUTO', 'EXENTO', 'CONSUMIDOR_FINAL']);
export const emailPattern = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;
export const userView = (account) =>
  account ? { id: account.id, email: account.email, name: account.name ?? null, lastName: account.lastName ?? null, isActive: account.isActive !== false, isEmailVerified: false, authProviders: ['local'], createdAt: account.createdAt ?? null, updatedAt: account.updatedAt ?? null } : null;

/** Rows by their `buyerId`, grouped once when first asked for. */
export function groupedByBuyer(readRows) {
  let byBuyer;
  return (buyerId) => {
    if (!byBuyer) {
      byBuyer = new Map();
      for (const row of readRows() ?? []) {
        const group = byBuyer.get(row.buyerId);
        if (group) group.push(row);
        else byBuyer.set(row.buyerId, [row]);
      }
    }
    return byBuyer.get(buyerId) ?? [];
  };
}

/** Rows by id, the first of each id, built once when first asked for. */
export function indexedById(readRows) {
  let byId;
  return (id) => {
    if (!byId) {
      byId = new Map();
      for (const row of readRows()) if (!byId.has(row.id)) byId.set(row.id, row);
    }
    return byId.get(id);
  };
}

/**
 * Readers of the GraphQL rows of clients and initial debts with their
 * relations, from tables already limited to the session's business. A
 * client's row is its stored row seen through its relations: a relation is
 * worked out when a read asks for it, and each table is grouped once per read
 * (a filter per client made a read cost clients x rows).
 */
export function clientViews(tables, clientAccounts) {
  const account = indexedById(() => clientAccounts);
  const relations = new Map([
    ['buyer_businesses', groupedByBuyer(() => tables.people_buyer_businesses)],
    ['buyers_addresses', groupedByBuyer(() => tables.people_buyers_addresses)],
    ['buyers_phones', groupedByBuyer(() => tables.people_buyers_phones)],
    // The orders the order screens read and the wizard writes: one record each, so a debt agrees everywhere.
    ['rel_orders', groupedByBuyer(() => tables.orders_orders ?? [])],
    ['rel_debts', groupedByBuyer(() => tables.collections_initial_debts)],
    ['rel_list', () => null],
  ]);
  const buyerView = {
    get: (buyer, key) => {
      if (key === 'rel_user') return userView(account(buyer.userId));
      const relation = relations.get(key);
      return relation ? relation(buyer.id) : buyer[key];
    },
  };
  const plainBuyer = indexedById(() => tables.people_buyers);
  return {
    people_buyers: () => tables.people_buyers.map((buyer) => new Proxy(buyer, buyerView)),
    collections_initial_debts: () =>
      tables.collections_initial_debts.map((debt) => ({ ...debt, rel_buyer: plainBuyer(debt.buyerId) ?? null, rel_user: null })),
  };
}


export const text = (value) => (typeof value === 'string' ? value.trim() : '');

/** The parts of a creation or edit body that both share, checked; throws a 400 problem. */
export function clientFields(body, { partial = false } = {}) {
  const fields = {};
  for (const key of ['name', 'lastName']) {
    if (partial && body[key] === undefined) continue;
    if (!text(body[key])) refuse(400, `${key} is required`, 'REQUIRED_FIELD');
    fields[key] = text(body[key]);
  }
  if (!partial || body.buyerType !== undefined) {
    if (!buyerTypes.has(body.buyerType)) refuse(400, 'buyerType must be retail or wholesaler', 'INVALID_INPUT');
    fields.buyerType = body.buyerType;
  }
  if (body.identificationType !== undefined) {
    if (!identificationTypes.has(body.identificationType)) refuse(400, 'unknown identificationType', 'INVALID_INPUT');
    fields.identificationType = body.identificationType;
  }
  if (body.identificationNumber !== undefined) fields.identificationNumber = text(body.identificationNumber) || null;
  if (body.taxCondition !== undefined) {
    if (!taxConditions.has(body.taxCondition)) refuse(400, 'unknown taxCondition', 'INVALID_INPUT');
    fields.taxCondition = body.taxCondition;
  }
  if (body.email !== undefined && body.email !== null && body.email !== '') {
    if (!emailPattern.test(text(body.email))) refuse(400, 'invalid email', 'INVALID_EMAIL');
    fields.email = text(body.email).toLowerCase();
  }
  if (body.avatar !== undefined) fields.avatar = typeof body.avatar === 'string' && body.avatar ? body.avatar : null;
  if (body.address !== undefined) {
    if (body.address !== null && !Array.isArray(body.address)) refuse(400, 'address must be a list or null', 'INVALID_INPUT');
    for (const entry of body.address ?? []) {
      for (const key of ['street', 'streetNumber', 'postalCode', 'city', 'state', 'country']) {
        if (!text(entry?.[key])) refuse(400, `address.${key} is required`, 'REQUIRED_FIELD');
      }
    }
    fields.address = body.address ?? [];
  }
  if (body.phones !== undefined) {
    if (!Array.isArray(body.phones) || body.phones.some((entry) => !text(entry?.phone))) refuse(400, 'each phone needs a number', 'INVALID_INPUT');
    if (body.phones.filter((entry) => entry.default).length > 1) refuse(400, 'only one default phone', 'INVALID_INPUT');
    fields.phones = body.phones;
  }
  return fields;
}

export function checkPassword(password) {
  if (!longEnough(password)) refuse(400, 'password must have at least 8 characters', 'INVALID_INPUT');
}
