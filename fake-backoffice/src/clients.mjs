// The business's clients: `people_buyers` with their business links,
// addresses and telephones, the walk-in client "Cliente Mostrador", their
// initial debts (`collections_initial_debts`), the core calls that write them
// and the signup of a client with store access. The GraphQL rows are built
// from these tables at read time (`clientViews`), so a write shows in the
// next read.
//
// This file holds the routes; seed rows in clients-seed.mjs, the read-time
// rows and body checks in clients-rules.mjs.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { answeringRefusals, refuse } from './handler-kit.mjs';
import { hashPassword } from './passwords.mjs';
import { buyerTypes, checkPassword, clientFields, emailPattern, text } from './clients-rules.mjs';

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
