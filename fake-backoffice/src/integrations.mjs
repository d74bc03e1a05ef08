// Integrations: the credential-free connection status, the Mercado Libre
// disconnect, and the BFF's Mercado Pago calls (accounts, branches and cash
// registers, every answer under `data`). "Almacén Don Pepe" starts with no
// Mercado Pago account; "Ferretería El Tornillo" has one with a branch and a
// register. Tests set the status and add accounts through /__test controls.

import { randomUUID } from 'node:crypto';
import { coreFailure, integrationFailure } from './handler-kit.mjs';

const B2 = 'biz-ferreteria';

function sellerCatalogue(userId) {
  const mpStoreId = `mp-store-${userId}-1`;
  return {
    stores: [{ mpStoreId, name: 'Sucursal Centro', address: null, streetName: 'Av. Corrientes', streetNumber: '1234', city: 'CABA', state: 'Buenos Aires', latitude: -34.6037, longitude: -58.3816 }],
    pos: { [mpStoreId]: [{ mpPosId: `mp-pos-${userId}-1`, name: 'Caja mostrador', category: 621102, fixedAmount: false }] },
  };
}

function account(userId, fields = {}) {
  const connectedAt = fields.connectedAt ?? new Date().toISOString();
  return {
    userId,
    alias: fields.alias ?? null,
    businessName: fields.businessName ?? `Vendedor ${userId}`,
    isLiveMode: fields.isLiveMode ?? false,
    connectedAt,
    expiresAt: new Date(Date.parse(connectedAt) + 180 * 24 * 3600 * 1000).toISOString(),
    seller: sellerCatalogue(userId),
  };
}

export function seedIntegrations() {
  const ferreteria = account(987001, { alias: 'Cuenta principal', businessName: 'Ferretería El Tornillo', isLiveMode: true, connectedAt: '2025-03-02T10:00:00.000Z' });
  const [sellerStore] = ferreteria.seller.stores;
  return {
    status: { mercadolibre: 'disconnected' },
    mercadoPago: {
      [B2]: {
        accounts: [ferreteria],
        stores: [{ id: 'mps-rosario', name: 'Local Rosario', address: 'Córdoba 1020, Rosario', mpUserId: ferreteria.userId, mpStoreId: sellerStore.mpStoreId, externalId: 'wh-tornillo' }],
        pos: [{ id: 'mpp-rosario-1', storeId: 'mps-rosario', name: 'Caja 1', pointTerminalId: null, mpQrImage: null, mpPosId: `mp-pos-${ferreteria.userId}-1`, warehouseId: 'wh-tornillo' }],
      },
    },
  };
}

const publicAccount = ({ seller, ...rest }) => rest;

/** The business's integrations as the user record carries them (`people_business_integrations`). */
export function businessIntegrations(integrations, businessId) {
  const books = integrations.mercadoPago[businessId];
  if (!books || books.accounts.length === 0) return [];
  return [{
    provider: 'mercadopago',
    status: 'connected',
    accounts: books.accounts.map((entry) => ({ mpUserId: entry.userId, status: entry.status ?? 'connected' })),
    warehouses: [...new Set(books.pos.map((pos) => pos.warehouseId).filter(Boolean))].map((warehouseId) => ({ warehouseId })),
  }];
}

export function addIntegrationRoutes(route, { openRoute, data, readJson, sendJson }) {
  const state = () => data().integrations;
  const ok = (ctx, value, status = 200) => sendJson(ctx.response, status, { data: value }, ctx.cors);
  const mpOf = (businessId) => (state().mercadoPago[businessId] ??= { accounts: [], stores: [], pos: [] });

  // --- credential-free status and the Mercado Libre disconnect -----------------
  openRoute('GET', '/api/v1/integrations/status', (ctx) => {
    const provider = ctx.url.searchParams.get('provider');
    const status = state().status[provider] ?? 'disconnected';
    if (status === 'failing') {
      ctx.response.writeHead(500, { ...ctx.cors, 'Content-Type': 'text/plain' });
      return ctx.response.end('Internal Server Error');
    }
    sendJson(ctx.response, 200, { provider, connected: status === 'connected' }, ctx.cors);
  });

  route('POST', '/api/v1/integrations/disconnect', async (ctx, session) => {
    if (ctx.request.headers.businessid !== session.businessId) return coreFailure(ctx, 403, 'businessid does not match the session');
    const { provider } = await readJson(ctx.request);
    if (typeof provider !== 'string' || !provider) return coreFailure(ctx, 400, 'provider is required');
    state().status[provider] = 'disconnected';
    sendJson(ctx.response, 200, { provider, connected: false }, ctx.cors);
  });

  // --- Mercado Pago (BFF) ---------------------------------------------------------
  const mp = (method, pattern, handler) => route(method, pattern, (ctx, session) => handler(ctx, mpOf(session.businessId), session));
  const base = '/api/v1/integrations';
  const findAccount = (books, userId) => books.accounts.find((entry) => entry.userId === Number(userId));

  mp('GET', `${base}/oauth/status`, (ctx, books) => ok(ctx, { connected: books.accounts.length > 0, accountsCount: books.accounts.length }));
  mp('GET', `${base}/oauth/accounts`, (ctx, books) => ok(ctx, books.accounts.map(publicAccount)));
  mp('DELETE', `${base}/oauth/accounts/:id`, (ctx, books) => {
    const userId = Number(ctx.params.id);
    if (!findAccount(books, userId)) return integrationFailure(ctx, 404, 'Cuenta no encontrada');
    if (books.stores.some((store) => store.mpUserId === userId)) return integrationFailure(ctx, 409, 'La cuenta tiene locales asociados');
    books.accounts = books.accounts.filter((entry) => entry.userId !== userId);
    ok(ctx, { userId });
  });
  mp('POST', `${base}/oauth/auth-url`, async (ctx, books, session) => {
    const { businessName } = await readJson(ctx.request);
    if (typeof businessName !== 'string' || !businessName.trim()) return integrationFailure(ctx, 400, undefined, ['businessName es obligatorio']);
    const url = new URL('https://auth.mercadopago.com.ar/authorization');
    url.searchParams.set('client_id', 'quor-demo');
    url.searchParams.set('state', `${session.businessId}:${randomUUID()}`);
    ok(ctx, { authUrl: url.toString() });
  });

  mp('GET', `${base}/payment/stores`, (ctx, books) => ok(ctx, books.stores));
  mp('GET', `${base}/payment/mp-stores`, (ctx, books) => {
    const owner = findAccount(books, ctx.url.searchParams.get('mpUserId'));
    if (!owner) return integrationFailure(ctx, 404, 'Cuenta no encontrada');
    ok(ctx, owner.seller.stores.map((store) => ({ ...store, linkedStoreId: books.stores.find((own) => own.mpStoreId === store.mpStoreId)?.id ?? null })));
  });
  const addStore = (books, fields) => {
    const store = { id: `mps-${randomUUID()}`, ...fields };
    books.stores.push(store);
    return store;
  };
  mp('POST', `${base}/payment/stores`, async (ctx, books) => {
    const body = await readJson(ctx.request);
    const owner = findAccount(books, body.mpUserId);
    if (!owner) return integrationFailure(ctx, 404, 'Cuenta no encontrada');
    for (const key of ['name', 'address', 'streetNumber', 'city', 'state', 'externalId']) {
      if (typeof body[key] !== 'string' || !body[key].trim()) return integrationFailure(ctx, 400, undefined, [`${key} es obligatorio`]);
    }
    const mpStoreId = `mp-store-${randomUUID()}`;
    owner.seller.stores.push({ mpStoreId, name: body.name, address: null, streetName: body.address, streetNumber: body.streetNumber, city: body.city, state: body.state, latitude: body.latitude, longitude: body.longitude });
    owner.seller.pos[mpStoreId] = [];
    const store = addStore(books, { name: body.name, address: `${body.address} ${body.streetNumber}, ${body.city}`, mpUserId: owner.userId, mpStoreId, externalId: body.externalId, partido: body.partido ?? null });
    ok(ctx, { id: store.id }, 201);
  });
  mp('POST', `${base}/payment/import-mp-store`, async (ctx, books) => {
    const body = await readJson(ctx.request);
    const owner = findAccount(books, body.mpUserId);
    const seller = owner?.seller.stores.find((store) => store.mpStoreId === body.mpStoreId);
    if (!seller) return integrationFailure(ctx, 404, 'Sucursal de Mercado Pago no encontrada');
    if (books.stores.some((store) => store.mpStoreId === body.mpStoreId)) return integrationFailure(ctx, 409, 'La sucursal ya está importada');
    const address = [body.streetName, body.streetNumber].filter(Boolean).join(' ');
    const store = addStore(books, { name: body.name, address: [address, body.city].filter(Boolean).join(', '), mpUserId: owner.userId, mpStoreId: body.mpStoreId, externalId: body.externalId });
    ok(ctx, { id: store.id }, 201);
  });
  mp('DELETE', `${base}/payment/stores/:id`, (ctx, books) => {
    const id = ctx.params.id;
    if (!books.stores.some((store) => store.id === id)) return integrationFailure(ctx, 404, 'Local no encontrado');
    books.stores = books.stores.filter((store) => store.id !== id);
    books.pos = books.pos.filter((pos) => pos.storeId !== id);
    ok(ctx, { id });
  });

  const storeOf = (books, id) => books.stores.find((store) => store.id === id);
  mp('GET', `${base}/payment/pos/:id`, (ctx, books) => ok(ctx, books.pos.filter((pos) => pos.storeId === ctx.params.id).map(({ mpPosId, warehouseId, ...pos }) => pos)));
  mp('GET', `${base}/payment/mp-pos`, (ctx, books) => {
    const owner = findAccount(books, ctx.url.searchParams.get('mpUserId'));
    const registers = owner?.seller.pos[ctx.url.searchParams.get('mpStoreId')];
    if (!registers) return integrationFailure(ctx, 404, 'Sucursal de Mercado Pago no encontrada');
    ok(ctx, registers.map((pos) => ({ ...pos, linkedWarehouseId: books.pos.find((own) => own.mpPosId === pos.mpPosId)?.warehouseId ?? null })));
  });
  const addPos = (ctx, books, body, mpPosId) => {
    const store = storeOf(books, body.storeId);
    if (!store) return integrationFailure(ctx, 404, 'Local no encontrado');
    if (typeof body.name !== 'string' || !body.name.trim()) return integrationFailure(ctx, 400, undefined, ['name es obligatorio']);
    const id = `mpp-${randomUUID()}`;
    const posId = mpPosId ?? `mp-pos-${randomUUID()}`;
    if (!mpPosId) findAccount(books, store.mpUserId)?.seller.pos[store.mpStoreId]?.push({ mpPosId: posId, name: body.name, category: 0, fixedAmount: false });
    books.pos.push({ id, storeId: store.id, name: body.name.trim(), pointTerminalId: null, mpQrImage: `https://www.mercadopago.com/instore/merchant/qr/${encodeURIComponent(posId)}.png`, mpPosId: posId, warehouseId: body.warehouseId });
    ok(ctx, { id }, 201);
  };
  mp('POST', `${base}/payment/pos`, async (ctx, books) => addPos(ctx, books, await readJson(ctx.request)));
  mp('POST', `${base}/payment/import-mp-pos`, async (ctx, books) => {
    const body = await readJson(ctx.request);
    if (books.pos.some((pos) => pos.mpPosId === body.mpPosId)) return integrationFailure(ctx, 409, 'La caja ya está vinculada');
    addPos(ctx, books, body, body.mpPosId);
  });
  mp('DELETE', `${base}/payment/pos/:storeId/:posId`, (ctx, books) => {
    const { storeId, posId } = ctx.params;
    if (!books.pos.some((pos) => pos.id === posId && pos.storeId === storeId)) return integrationFailure(ctx, 404, 'Caja no encontrada');
    books.pos = books.pos.filter((pos) => pos.id !== posId);
    ok(ctx, { id: posId });
  });
  mp('PATCH', `${base}/payment/pos/:storeId/:posId/point-terminal`, async (ctx, books) => {
    const { storeId, posId } = ctx.params;
    const pos = books.pos.find((entry) => entry.id === posId && entry.storeId === storeId);
    if (!pos) return integrationFailure(ctx, 404, 'Caja no encontrada');
    const { pointTerminalId } = await readJson(ctx.request);
    if (typeof pointTerminalId !== 'string') return integrationFailure(ctx, 400, undefined, ['pointTerminalId es obligatorio']);
    pos.pointTerminalId = pointTerminalId.trim() || null;
    ok(ctx, { id: pos.id, pointTerminalId: pos.pointTerminalId });
  });

  // The payment set-up of one shop: its register, branch and account, when it has a register.
  mp('GET', `${base}/payment/warehouses/:id/setup`, (ctx, books) => {
    const warehouseId = ctx.params.id;
    const providers = books.pos.filter((pos) => pos.warehouseId === warehouseId).slice(0, 1).map((pos) => {
      const branch = storeOf(books, pos.storeId);
      const owner = branch ? findAccount(books, branch.mpUserId) : undefined;
      return {
        provider: 'mercadopago',
        pos: { id: pos.id, name: pos.name, mpPosId: pos.mpPosId, qrImageUrl: pos.mpQrImage, pointTerminalId: pos.pointTerminalId },
        store: branch ? { name: branch.name, mpStoreId: branch.mpStoreId } : null,
        account: owner ? { alias: owner.alias, mpUserId: owner.userId } : null,
      };
    });
    ok(ctx, { providers });
  });

  // --- test controls --------------------------------------------------------------
  openRoute('POST', '/__test/integrations/status', async (ctx) => {
    const { provider, state: status } = await readJson(ctx.request);
    if (!['connected', 'disconnected', 'failing'].includes(status)) return coreFailure(ctx, 400, 'state is connected, disconnected or failing');
    state().status[provider] = status;
    sendJson(ctx.response, 200, { provider, state: status }, ctx.cors);
  });
  openRoute('POST', '/__test/mercadopago/accounts', async (ctx) => {
    const { businessId, userId, ...fields } = await readJson(ctx.request);
    const books = mpOf(businessId);
    const added = account(Number(userId), fields);
    books.accounts = [...books.accounts.filter((entry) => entry.userId !== added.userId), added];
    sendJson(ctx.response, 201, publicAccount(added), ctx.cors);
  });
}
