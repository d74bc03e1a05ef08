// The fake back office: one HTTP server on loopback standing in for the BFF,
// the core service, the GraphQL proxy, messaging (REST and WebSocket), the
// credential-free API and the assistant service.

import { randomUUID } from 'node:crypto';
import { createServer } from 'node:http';
import { WebSocketServer } from 'ws';
import { createDemoData, demoCode } from './demo-data.mjs';
import { addAssistantRoutes } from './assistant.mjs';
import { addB2BSalesRoutes } from './b2b-sales.mjs';
import { addBigSupplierRoutes } from './big-suppliers.mjs';
import { addBoardRoutes } from './boards.mjs';
import { addBulkUploadRoutes } from './bulk-upload.mjs';
import { addCashDeskRoutes } from './cash-desks.mjs';
import { addChequeActionRoutes } from './cheque-actions.mjs';
import { addExpenseRoutes } from './expenses.mjs';
import { addPurchaseRoutes } from './purchases.mjs';
import { addTransferRoutes } from './transfers.mjs';
import { addInitialDebtRoutes } from './initial-debts.mjs';
import { addAllocationRoutes } from './allocations.mjs';
import { addDisbursementRoutes } from './payments.mjs';
import { addDepositRoutes } from './collections.mjs';
import { demoProofFiles } from './payment-body.mjs';
import { addCartReservationRoutes } from './cart-reservations.mjs';
import { addReservationRoutes } from './reservations.mjs';
import { addSalesRoutes } from './sales.mjs';
import { addOrderEditRoutes } from './order-edits.mjs';
import { addConfigurationRoutes } from './configuration.mjs';
import { addEcommerceRoutes } from './ecommerce.mjs';
import { addIntegrationRoutes, businessIntegrations } from './integrations.mjs';
import { addCategoryRoutes } from './categories.mjs';
import { addInventoryRoutes } from './inventory.mjs';
import { addCatalogRoutes } from './catalog.mjs';
import { passwordMatches } from './passwords.mjs';
import { addUserRoutes, authUserRows } from './users.mjs';
import { inventoryCsv, priceCsv } from './csv-reports.mjs';
import { addPlacesRoutes } from './places.mjs';
import { addClientRoutes, clientViews } from './clients.mjs';
import { addPricingRoutes } from './pricing.mjs';
import { addPromotionRoutes } from './promotions.mjs';
import { addOrderRoutes } from './sales-orders.mjs';
import { addInvoicingRoutes } from './invoicing.mjs';
import { lazyTables, runQuery } from './graphql-tables.mjs';
import { answerFailure, createRequestLog } from './request-log.mjs';
import { orderFigureReaders } from './reports.mjs';
import { corsHeaders, passOn, readBody, readJson, sendJson } from './http-util.mjs';
import { bearer, Sessions } from './sessions.mjs';
import { addSupplierRoutes } from './suppliers.mjs';

const invalidToken = { message: 'Token de autorización no válido', code: 'UNAUTHORIZED' };

export function createBackOffice({ accessTtlMs, extraClients, workflowDelayMs } = {}) {
  let data = createDemoData({ extraClients });
  const sessions = new Sessions({ accessTtlMs });
  const sockets = new Set();
  const uploads = [];
  // The image store: what was put to a signed URL, served back under /images/
  // (catalogue pictures) and at its own upload path (the online store's).
  const storedFiles = new Map();
  const csvReports = [];
  const requestLog = createRequestLog();

  const account = (id) => data.accounts.find((entry) => entry.id === id);
  const business = (id) => data.tables.people_business.find((row) => row.id === id);

  function userRecord(session) {
    const entry = account(session.accountId);
    const membership = entry.memberships.find((item) => item.businessId === session.businessId);
    return {
      id: entry.id,
      businessId: session.businessId,
      businessName: business(session.businessId)?.name,
      industryIds: business(session.businessId)?.industryIds ?? [],
      name: entry.name,
      lastName: entry.lastName,
      email: entry.email,
      avatar: entry.avatar ?? null,
      type: membership.type,
      // A membership may hold its own rights (employees added by the owner); else the account's.
      paths: membership.type === 'owner' ? [] : (membership.paths ?? entry.paths),
      assignedWarehouses: membership.type === 'owner' ? [] : (membership.assignedWarehouses ?? entry.assignedWarehouses),
      people_business_integrations: businessIntegrations(data.integrations, session.businessId),
    };
  }

  /** Tables limited to the rows of the session's business, with the relations the reads ask for. */
  function visibleTables(session) {
    const own = lazyTables(ownTables(session));
    const ownReaders = Object.fromEntries(Object.keys(own).map((name) => [name, () => own[name]]));
    return lazyTables({ ...ownReaders, ...clientViews(own, data.clientAccounts), ...orderFigureReaders(own) });
  }

  function ownTables(session) {
    return {
      ...Object.fromEntries(
        Object.entries(data.tables).map(([name, rows]) => [
          name,
          name === 'people_business'
            ? () => rows.filter((row) => row.id === session.businessId)
            : () => rows.filter((row) => row.businessId === undefined || row.businessId === session.businessId),
        ]),
      ),
      // Accounts are read as of now, with only their link to this business.
      auth_users: () => authUserRows(data.accounts, session.businessId),
    };
  }

  function tokensOrCode(entry, businessId) {
    if (entry.has2faFor?.includes(businessId)) {
      sessions.expectCode(entry.id, businessId);
      return { has2fa: true, userId: entry.id, businessId };
    }
    return sessions.issuePair(entry.id, businessId);
  }

  function pushNotification({ userId, businessId, warehouseId = null, type = 'order.created', title = 'Nueva venta', level = 'info', payload = {} }) {
    const notificationId = `ntf-${randomUUID()}`;
    const createdAt = new Date().toISOString();
    const message = {
      id: `msg-${randomUUID()}`,
      notificationId,
      userId,
      businessId,
      status: 'unread',
      createdAt,
      notification: { id: notificationId, businessId, userId, warehouseId, type, title, level, payload, createdAt },
    };
    data.tables.messaging_user_notifications.push(message);
    let delivered = 0;
    for (const client of sockets) {
      if (client.userId === userId && client.businessId === businessId && client.socket.readyState === 1) {
        client.socket.send(JSON.stringify(message));
        delivered += 1;
      }
    }
    return { message, delivered };
  }

  const routes = [];
  const route = (method, pattern, handler) => routes.push({ method, pattern, handler });

  /** The session of the request's bearer token, or an answer of 401. */
  function requireSession(ctx) {
    const session = sessions.session(bearer(ctx.request));
    if (!session) {
      sendJson(ctx.response, 401, { message: invalidToken.message, errorCode: 'TOKEN_INVALID' }, ctx.cors);
      return undefined;
    }
    return session;
  }

  // --- BFF: sign-in and session --------------------------------------------
  route('POST', /^\/api\/v1\/auth\/local\/signin$/, async (ctx) => {
    const { email, password } = await readJson(ctx.request);
    const entry = data.accounts.find((item) => item.email === String(email ?? '').trim().toLowerCase());
    if (!entry || !passwordMatches(entry, password)) {
      return sendJson(ctx.response, 401, { message: 'Usuario o contraseña incorrectos', errorCode: 'INVALID_CREDENTIALS' }, ctx.cors);
    }
    if (entry.memberships.length > 1) {
      return sendJson(ctx.response, 201, {
        tempToken: sessions.issueTemp(entry),
        assignedBusiness: entry.memberships.map((item) => ({
          id: `${entry.id}:${item.businessId}`,
          businessId: item.businessId,
          businessName: business(item.businessId)?.name,
          type: item.type,
        })),
      }, ctx.cors);
    }
    sendJson(ctx.response, 201, tokensOrCode(entry, entry.memberships[0].businessId), ctx.cors);
  });

  route('POST', /^\/api\/v1\/auth\/business$/, async (ctx) => {
    const { businessId } = await readJson(ctx.request);
    const entry = account(sessions.tempAccount(bearer(ctx.request)));
    if (!entry) return sendJson(ctx.response, 401, { message: invalidToken.message }, ctx.cors);
    if (!entry.memberships.some((item) => item.businessId === businessId)) {
      return sendJson(ctx.response, 403, { message: 'No tenés acceso a ese negocio', errorCode: 'ACCESS_DENIED' }, ctx.cors);
    }
    sendJson(ctx.response, 201, tokensOrCode(entry, businessId), ctx.cors);
  });

  route('POST', /^\/api\/v1\/auth\/verifycode$/, async (ctx) => {
    const { code, businessId, userId } = await readJson(ctx.request);
    if (code !== demoCode || !sessions.takeCode(userId, businessId)) {
      return sendJson(ctx.response, 400, { message: 'El código no es válido', errorCode: 'INVALID_INPUT' }, ctx.cors);
    }
    sendJson(ctx.response, 201, sessions.issuePair(userId, businessId), ctx.cors);
  });

  route('GET', /^\/api\/v1\/auth\/me$/, (ctx) => {
    const session = requireSession(ctx);
    if (session) sendJson(ctx.response, 200, { user: userRecord(session) }, ctx.cors);
  });

  route('POST', /^\/api\/v1\/auth\/refresh$/, (ctx) => {
    const pair = sessions.renew(bearer(ctx.request), ctx.request.headers.businessid);
    if (!pair) return sendJson(ctx.response, 401, { message: invalidToken.message }, ctx.cors);
    sendJson(ctx.response, 201, pair, ctx.cors);
  });

  // --- BFF: lists ------------------------------------------------------------
  route('GET', /^\/api\/v1\/warehouses$/, (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const query = ctx.url.searchParams;
    let rows = visibleTables(session).inventory_warehouses.filter((row) => !row.deleted);
    const search = query.get('search');
    if (search) rows = rows.filter((row) => row.name.toLowerCase().includes(search.toLowerCase()));
    const ids = query.get('id');
    if (ids) rows = rows.filter((row) => ids.split(',').includes(row.id));
    const sortBy = query.get('sort_by');
    if (sortBy) {
      const direction = query.get('sort_order') === 'ASC' ? 1 : -1;
      rows = [...rows].sort((a, b) => (a[sortBy] < b[sortBy] ? -direction : a[sortBy] > b[sortBy] ? direction : 0));
    }
    const total = rows.length;
    const limit = Number.parseInt(query.get('limit') ?? '', 10);
    const page = Number.parseInt(query.get('page') ?? '1', 10);
    if (Number.isInteger(limit) && limit > 0) rows = rows.slice((Math.max(page, 1) - 1) * limit, Math.max(page, 1) * limit);
    if (query.get('include') === 'inventories') rows = rows.map((row) => ({ ...row, inventories: [] }));
    sendJson(ctx.response, 200, { data: rows, total }, ctx.cors);
  });

  // --- Core service ------------------------------------------------------------
  route('POST', /^\/zelv-core\/api\/v1\/files$/, async (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const requests = await readJson(ctx.request);
    const slots = (Array.isArray(requests) ? requests : []).map((entry) => {
      const path = `${session.businessId}/${entry.type ?? 'product'}/${randomUUID()}`;
      // Public images answer a path relative to the signed URL, which the fake then serves.
      if (entry.type === 'ecommerce') return { signedUrl: `${ctx.origin}/uploads/${path}?signature=${randomUUID()}`, path: path.split('/').pop() };
      return { signedUrl: `${ctx.origin}/uploads/${path}?signature=${randomUUID()}`, path };
    });
    sendJson(ctx.response, 201, slots, ctx.cors);
  });

  // CSV reports of the posted rows; each answer is kept for the tests.
  for (const [path, write] of [['inventory/inventories', inventoryCsv], ['pricing', priceCsv]]) {
    route('POST', new RegExp(`^/zelv-core/api/v1/${path}/csv$`), async (ctx) => {
      const session = requireSession(ctx);
      if (!session) return;
      const body = await readJson(ctx.request);
      const csv = write(body);
      csvReports.push({ path: `/${path}/csv`, businessId: ctx.request.headers.businessid, body, csv });
      ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'text/csv; charset=utf-8' });
      ctx.response.end(csv);
    });
  }

  const moduleTools = { data: () => data, account, requireSession, readJson, sendJson, pushNotification };
  addCashDeskRoutes(route, moduleTools);
  addChequeActionRoutes(route, moduleTools);
  addExpenseRoutes(route, moduleTools);
  addPurchaseRoutes(route, moduleTools);
  addTransferRoutes(route, moduleTools);
  addInitialDebtRoutes(route, moduleTools);
  addAllocationRoutes(route, moduleTools);
  addDisbursementRoutes(route, moduleTools);
  addDepositRoutes(route, moduleTools);
  addSalesRoutes(route, moduleTools);
  addCartReservationRoutes(route, moduleTools);
  addReservationRoutes(route, moduleTools);
  addOrderRoutes(route, moduleTools);
  addOrderEditRoutes(route, moduleTools);
  addInvoicingRoutes(route, moduleTools);
  // Before the configuration's own-profile update, which shares the employee update's path.
  addUserRoutes(route, moduleTools);
  addConfigurationRoutes(route, moduleTools);
  addBigSupplierRoutes(route, { ...moduleTools, workflowDelayMs });
  addB2BSalesRoutes(route, { ...moduleTools, workflowDelayMs });
  addIntegrationRoutes(route, moduleTools);
  addEcommerceRoutes(route, moduleTools);
  addCategoryRoutes(route, moduleTools);
  addInventoryRoutes(route, { ...moduleTools, pushNotification });
  addCatalogRoutes(route, { ...moduleTools, pushNotification, storedFile: (path) => storedFiles.get(path) ?? demoProofFiles.get(path), workflowDelayMs });
  addSupplierRoutes(route, moduleTools);
  addBulkUploadRoutes(route, moduleTools);
  addPlacesRoutes(route);
  addClientRoutes(route, { data: () => data, requireSession, readJson, sendJson });
  addPricingRoutes(route, moduleTools);
  addPromotionRoutes(route, { data: () => data, requireSession, readJson, sendJson });
  addBoardRoutes(route, { data: () => data, requireSession, readJson, sendJson });

  // The image store's signed URLs: anyone holding one may put the file.
  route('PUT', /^\/uploads\/(.+)$/, async (ctx) => {
    const bytes = await readBody(ctx.request);
    uploads.push({ path: ctx.match[1], size: bytes.length, headers: { ...ctx.request.headers } });
    storedFiles.set(decodeURIComponent(ctx.match[1]), { type: ctx.request.headers['content-type'] ?? 'application/octet-stream', bytes });
    sendJson(ctx.response, 200, undefined, ctx.cors);
  });
  route('GET', /^\/uploads\/(.+)$/, (ctx) => {
    const file = storedFiles.get(decodeURIComponent(ctx.match[1]));
    if (!file) return sendJson(ctx.response, 404, { message: 'Not found' }, ctx.cors);
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': file.type, 'Content-Length': file.bytes.length });
    ctx.response.end(file.bytes);
  });

  // --- GraphQL proxy -----------------------------------------------------------
  route('POST', /^\/api\/hproxy$/, async (ctx) => {
    const session = sessions.session(bearer(ctx.request));
    if (!session) return sendJson(ctx.response, 401, { error: invalidToken }, ctx.cors);
    const body = await readJson(ctx.request);
    if (typeof body.query !== 'string') return sendJson(ctx.response, 400, { errors: [{ message: 'query is required' }] }, ctx.cors);
    const answer = runQuery(visibleTables(session), {
      query: body.query,
      variables: body.variables ?? {},
      search: typeof body.search_query === 'string' ? body.search_query : '',
    });
    sendJson(ctx.response, answer.errors ? 400 : 200, answer, ctx.cors);
  });

  // --- Messaging -------------------------------------
  route('POST', /^\/api\/messaging\/notifications\/mark-all-as-read$/, async (ctx) => {
    const session = sessions.session(bearer(ctx.request));
    if (!session) return sendJson(ctx.response, 401, { error: invalidToken }, ctx.cors);
    const { userId, notificationIds } = await readJson(ctx.request);
    const ids = new Set(Array.isArray(notificationIds) ? notificationIds : []);
    let count = 0;
    for (const row of data.tables.messaging_user_notifications) {
      if (row.userId === userId && row.businessId === session.businessId && ids.has(row.notificationId) && row.status !== 'read') {
        row.status = 'read';
        count += 1;
      }
    }
    sendJson(ctx.response, 200, { success: true, count }, ctx.cors);
  });

  // --- Assistant ---------------------------------------------------------------
  addAssistantRoutes(route, { requireSession, readJson, sendJson });

  // --- Test controls (loopback only, like everything here) -----------------------
  route('POST', /^\/__test\/notifications$/, async (ctx) => {
    const result = pushNotification(await readJson(ctx.request));
    sendJson(ctx.response, 201, result, ctx.cors);
  });
  route('POST', /^\/__test\/expire-access-tokens$/, (ctx) => {
    sessions.expireAccessTokens();
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
  route('GET', /^\/__test\/uploads$/, (ctx) => sendJson(ctx.response, 200, uploads, ctx.cors));
  route('GET', /^\/__test\/csv-reports$/, (ctx) => sendJson(ctx.response, 200, csvReports, ctx.cors));
  route('GET', /^\/__test\/requests$/, (ctx) => {
    const query = ctx.url.searchParams;
    sendJson(ctx.response, 200, requestLog.entries({ method: query.get('method'), path: query.get('path') }), ctx.cors);
  });
  route('POST', /^\/__test\/failures$/, async (ctx) => {
    requestLog.fail(await readJson(ctx.request));
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
  // `make run` asks this before trusting a port: a program that answers here is this fake.
  route('GET', /^\/__test\/health$/, (ctx) => sendJson(ctx.response, 200, { service: 'quor-fake-backoffice' }, ctx.cors));
  route('POST', /^\/__test\/reset$/, (ctx) => {
    data = createDemoData({ extraClients });
    requestLog.clear();
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });

  const server = createServer(async (request, response) => {
    const cors = corsHeaders(request);
    const url = new URL(request.url, 'http://127.0.0.1');
    if (request.method === 'OPTIONS') {
      response.writeHead(204, cors);
      return response.end();
    }
    const address = server.address();
    const ctx = { request, response, url, cors, origin: `http://127.0.0.1:${address.port}` };
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') request.bufferedBody = await readBody(request);
      if (!url.pathname.startsWith('/__test/')) {
        const entry = requestLog.record(request, url, request.bufferedBody, response);
        const failure = requestLog.takeFailure(request.method, url.pathname);
        if (failure) return answerFailure(failure, response, entry, cors, sendJson);
      }
      for (const entry of routes) {
        if (entry.method !== request.method) continue;
        const match = entry.pattern.exec(url.pathname);
        if (!match) continue;
        ctx.match = match;
        // A handler may leave a call it does not serve to a later route of the same path.
        if ((await entry.handler(ctx)) !== passOn) return;
      }
      sendJson(response, 404, { message: 'Not found' }, cors);
    } catch (error) {
      if (!response.headersSent) sendJson(response, error.status ?? 500, { message: error.message }, cors);
      else response.end();
    }
  });

  const socketServer = new WebSocketServer({ noServer: true });
  server.on('upgrade', (request, socket, head) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const session = sessions.session(url.searchParams.get('token') ?? '');
    const userId = url.searchParams.get('user_id');
    const businessId = url.searchParams.get('business_id');
    if (url.pathname !== '/api/messaging/ws' || !session || session.accountId !== userId || session.businessId !== businessId) {
      socket.end('HTTP/1.1 401 Unauthorized\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    socketServer.handleUpgrade(request, socket, head, (ws) => {
      const client = { socket: ws, userId, businessId };
      sockets.add(client);
      ws.on('message', (raw) => {
        let message;
        try {
          message = JSON.parse(String(raw));
        } catch {
          return;
        }
        if (message?.type === 'ping') ws.send(JSON.stringify({ type: 'pong' }));
      });
      ws.on('close', () => sockets.delete(client));
    });
  });

  return {
    server,
    requestLog,
    pushNotification,
    sessions,
    get data() {
      return data;
    },
    listen(port = 8787, host = '127.0.0.1') {
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => {
          server.off('error', reject);
          resolve(`http://${host}:${server.address().port}`);
        });
      });
    },
    close() {
      for (const client of sockets) client.socket.terminate();
      socketServer.close();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}
