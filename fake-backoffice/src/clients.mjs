// The business's clients: `people_buyers` with their business links,
// addresses and telephones, the walk-in client "Cliente Mostrador", their
// initial debts (`collections_initial_debts`), the core calls that write them
// and the signup of a client with store access. The GraphQL rows are built
// from these tables at read time (`clientViews`), so a write shows in the
// next read.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { answeringRefusals, refuse } from './handler-kit.mjs';
import { hashPassword, longEnough } from './passwords.mjs';

const buyerTypes = new Set(['retail', 'wholesaler']);
const identificationTypes = new Set(['dni', 'cuit', 'cuil', 'passport']);
const taxConditions = new Set(['RESPONSABLE_INSCRIPTO', 'MONOTRIBUTO', 'EXENTO', 'CONSUMIDOR_FINAL']);
const emailPattern = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;

/** Generated retail clients of the first business, for a large table. */
function generatedPeople(B1, count) {
  return Array.from({ length: count }, (_, index) => {
    const number = String(index + 1).padStart(5, '0');
    return [`buy-gen-${number}`, B1, `Cliente ${number}`, 'Generado', `cliente${number}@correo.com.ar`, 'dni', String(40_000_000 + index), 'CONSUMIDOR_FINAL', 'retail', false];
  });
}

/** Demo clients of "Almacén Don Pepe" (and one of the hardware shop), and `extra` generated ones. */
export function seedClients(B1, B2, at, extra = 0) {
  const people = [
    ['buy-default', B1, 'Cliente', 'Mostrador', null, 'dni', '0', 'CONSUMIDOR_FINAL', 'retail', true],
    ['buy-ana', B1, 'Ana', 'Pérez', 'ana.perez@correo.com.ar', 'dni', '30123456', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-jorge', B1, 'Jorge', 'Fernández', 'jorge.f@correo.com.ar', 'dni', '28765432', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-lucia', B1, 'Lucía', 'Martínez', 'lucia.m@correo.com.ar', 'passport', 'AAB123456', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-club', B1, 'Club Social', 'Villa Crespo', 'compras@clubvc.org.ar', 'cuit', '30-70811223-4', 'RESPONSABLE_INSCRIPTO', 'wholesaler', false],
    ['buy-obra', B2, 'Constructora', 'Litoral', 'obra@litoral.com.ar', 'cuit', '30-71555666-1', 'MONOTRIBUTO', 'wholesaler', false],
    ...generatedPeople(B1, extra),
  ];
  const buyers = [];
  const links = [];
  const addresses = [];
  const phones = [];
  people.forEach(([id, businessId, name, lastName, email, identificationType, identificationNumber, taxCondition, buyerType, isDefault], index) => {
    const createdAt = at(2 + (index % 28));
    buyers.push({ id, name, lastName, email, avatar: null, identificationType, identificationNumber, taxCondition, taxId: null, isDefault, userId: null, lastLogin: null, createdAt, updatedAt: createdAt });
    links.push({ id: `bb-${id}`, businessId, buyerId: id, buyerType, isActive: true, createdAt, updatedAt: createdAt });
    if (!isDefault) {
      addresses.push({ id: `addr-${id}`, buyerId: id, street: index % 2 ? 'Av. Rivadavia' : 'Av. Corrientes', streetNumber: String(1000 + index * 150), postalCode: `C14${index}0`, city: 'Buenos Aires', state: 'Ciudad Autónoma de Buenos Aires', country: 'Argentina', countryCode: 'AR', uf: index === 2 ? 'Piso 3, Depto B' : null });
      phones.push({ id: `ph-${id}`, buyerId: id, phone: `11 4${index}55-${1000 + index * 7}`, default: true, createdAt, updatedAt: createdAt });
    }
  });
  const initialDebts = [
    {
      id: 'idb-ana-1',
      businessId: B1,
      buyerId: 'buy-ana',
      buyerType: 'retail',
      amount: 99.25,
      remainingAmount: 99.25,
      effectiveCollection: 0,
      status: 'pending',
      observations: { message: 'Fiado anterior al sistema', createdAt: at(3, 11), createdByName: 'Laura', createdBy: 'usr-owner' },
      createdAt: at(3, 11),
      createdBy: 'usr-owner',
      updatedAt: at(3, 11),
      updatedBy: 'usr-owner',
      collections_initial_debt_collections: [],
    },
    {
      id: 'idb-club-1',
      businessId: B1,
      buyerId: 'buy-club',
      buyerType: 'wholesaler',
      amount: 25000,
      remainingAmount: 15000,
      effectiveCollection: 10000,
      status: 'pending',
      observations: null,
      createdAt: at(4, 9),
      createdBy: 'usr-owner',
      updatedAt: at(8, 9),
      updatedBy: 'usr-owner',
      collections_initial_debt_collections: [
        { id: 'idc-1', initialDebtId: 'idb-club-1', collectionId: 'col-1', amount: 10000, status: 'completed', createdAt: at(8, 9), transactionInfo: { depositId: 'dep-1' } },
      ],
    },
  ];
  return { people_buyers: buyers, people_buyer_businesses: links, people_buyers_addresses: addresses, people_buyers_phones: phones, collections_initial_debts: initialDebts };
}

const userView = (account) =>
  account ? { id: account.id, email: account.email, name: account.name ?? null, lastName: account.lastName ?? null, isActive: account.isActive !== false, isEmailVerified: false, authProviders: ['local'], createdAt: account.createdAt ?? null, updatedAt: account.updatedAt ?? null } : null;

/** Rows by their `buyerId`, grouped once when first asked for. */
function groupedByBuyer(readRows) {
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
function indexedById(readRows) {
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


const text = (value) => (typeof value === 'string' ? value.trim() : '');

/** The parts of a creation or edit body that both share, checked; throws a 400 problem. */
function clientFields(body, { partial = false } = {}) {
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

function checkPassword(password) {
  if (!longEnough(password)) refuse(400, 'password must have at least 8 characters', 'INVALID_INPUT');
}

export function addClientRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const accounts = () => data().clientAccounts;
  const send = (ctx, status, value) => sendJson(ctx.response, status, value, ctx.cors);
  const guarded = (handler) => answeringRefusals(async (ctx, session) => handler(ctx, session, await readJson(ctx.request)));

  const linkOf = (buyerId, businessId) => tables().people_buyer_businesses.find((row) => row.buyerId === buyerId && row.businessId === businessId);

  function replaceAddresses(buyerId, list) {
    const t = tables();
    t.people_buyers_addresses = t.people_buyers_addresses.filter((row) => row.buyerId !== buyerId);
    for (const entry of list) {
      t.people_buyers_addresses.push({ id: `addr-${randomUUID()}`, buyerId, street: text(entry.street), streetNumber: text(entry.streetNumber), postalCode: text(entry.postalCode), city: text(entry.city), state: text(entry.state), country: text(entry.country), countryCode: text(entry.country) === 'Argentina' ? 'AR' : null, uf: text(entry.uf) || null });
    }
  }

  function replacePhones(buyerId, list) {
    const t = tables();
    const now = new Date().toISOString();
    t.people_buyers_phones = t.people_buyers_phones.filter((row) => row.buyerId !== buyerId);
    for (const entry of list) t.people_buyers_phones.push({ id: `ph-${randomUUID()}`, buyerId, phone: text(entry.phone), default: Boolean(entry.default), createdAt: now, updatedAt: now });
  }

  function createClient(session, body, account) {
    if (body.businessId !== undefined && body.businessId !== session.businessId) refuse(403, 'businessId is not the business of the session', 'ACCESS_DENIED');
    const fields = clientFields(body);
    const now = new Date().toISOString();
    const buyer = {
      id: `buy-${randomUUID()}`,
      name: fields.name,
      lastName: fields.lastName,
      email: fields.email ?? null,
      avatar: fields.avatar ?? null,
      identificationType: fields.identificationType ?? 'dni',
      identificationNumber: fields.identificationNumber ?? null,
      taxCondition: fields.taxCondition ?? 'CONSUMIDOR_FINAL',
      taxId: null,
      isDefault: false,
      userId: account?.id ?? null,
      lastLogin: null,
      createdAt: now,
      updatedAt: now,
    };
    tables().people_buyers.push(buyer);
    tables().people_buyer_businesses.push({ id: `bb-${randomUUID()}`, businessId: session.businessId, buyerId: buyer.id, buyerType: fields.buyerType, isActive: true, createdAt: now, updatedAt: now });
    replaceAddresses(buyer.id, fields.address ?? []);
    replacePhones(buyer.id, fields.phones ?? []);
    return buyer;
  }

  route('POST', '/zelv-core/api/v1/people/buyers', guarded((ctx, session, body) => send(ctx, 201, createClient(session, body))));

  // A client with store access: an account of its own (e-mail and password) and the client.
  route('POST', '/zelv-core/api/v1/auth/local/signup', guarded((ctx, session, body) => {
    if (body.type !== 'buyer') refuse(400, 'only buyer signups are handled here', 'INVALID_INPUT');
    const email = text(body.email).toLowerCase();
    if (!emailPattern.test(email)) refuse(400, 'invalid email', 'INVALID_EMAIL');
    checkPassword(body.password);
    if (accounts().some((entry) => entry.email === email) || data().accounts.some((entry) => entry.email === email)) refuse(409, 'email already registered', 'DUPLICATE_EMAIL');
    const now = new Date().toISOString();
    const account = { id: `usr-${randomUUID()}`, email, name: text(body.name), lastName: text(body.lastName), passwordHash: hashPassword(body.password), isActive: true, createdAt: now, updatedAt: now };
    const buyer = createClient(session, body, account);
    accounts().push(account);
    send(ctx, 201, buyer);
  }));

  route('PATCH', '/zelv-core/api/v1/people/buyers/:id', guarded((ctx, session, body) => {
    const id = ctx.params.id;
    const buyer = tables().people_buyers.find((row) => row.id === id);
    const link = linkOf(id, session.businessId);
    if (!buyer || !link) refuse(404, 'Buyer not found', 'BUYER_NOT_FOUND');
    const fields = clientFields(body, { partial: true });
    if (body.password !== undefined) {
      checkPassword(body.password);
      if ((fields.buyerType ?? link.buyerType) !== 'wholesaler') refuse(400, 'only wholesalers have a password', 'INVALID_INPUT');
      let account = accounts().find((entry) => entry.id === buyer.userId);
      if (!account) {
        account = { id: `usr-${randomUUID()}`, email: fields.email ?? buyer.email, name: buyer.name, lastName: buyer.lastName, isActive: true, createdAt: new Date().toISOString() };
        accounts().push(account);
        buyer.userId = account.id;
      }
      account.passwordHash = hashPassword(body.password);
      account.updatedAt = new Date().toISOString();
    }
    const { buyerType, address, phones, ...own } = fields;
    Object.assign(buyer, own, { updatedAt: new Date().toISOString() });
    if (buyerType) Object.assign(link, { buyerType, updatedAt: buyer.updatedAt });
    if (address) replaceAddresses(id, address);
    if (phones) replacePhones(id, phones);
    send(ctx, 200, buyer);
  }));

  // Enabling and disabling flips the client's link with the business.
  route('PUT', '/zelv-core/api/v1/people/buyers/:id', guarded((ctx, session, body) => {
    if (body.businessId !== session.businessId) refuse(403, 'businessId is not the business of the session', 'ACCESS_DENIED');
    const link = linkOf(ctx.params.id, session.businessId);
    if (!link) refuse(404, 'Buyer not found', 'BUYER_NOT_FOUND');
    Object.assign(link, { isActive: !link.isActive, updatedAt: new Date().toISOString() });
    send(ctx, 200, link);
  }));

  route('POST', '/zelv-core/api/v1/collection/initial-debt', guarded((ctx, session, body) => {
    const link = linkOf(body.buyerId, session.businessId);
    if (!link) refuse(404, 'Buyer not found', 'BUYER_NOT_FOUND');
    if (!buyerTypes.has(body.buyerType)) refuse(400, 'buyerType must be retail or wholesaler', 'INVALID_INPUT');
    const amount = readAmountText(body.amount);
    if (amount === undefined || Number(amount) <= 0) refuse(400, 'amount must be an amount above 0 like "1.234,50"', 'INVALID_INPUT');
    const now = new Date().toISOString();
    const debt = {
      id: `idb-${randomUUID()}`,
      businessId: session.businessId,
      buyerId: body.buyerId,
      buyerType: body.buyerType,
      amount: Number(amount),
      remainingAmount: Number(amount),
      effectiveCollection: 0,
      status: 'pending',
      observations: body.observations && typeof body.observations === 'object' ? body.observations : null,
      createdAt: now,
      createdBy: session.accountId,
      updatedAt: now,
      updatedBy: session.accountId,
      collections_initial_debt_collections: [],
    };
    tables().collections_initial_debts.push(debt);
    send(ctx, 201, debt);
  }));
}
