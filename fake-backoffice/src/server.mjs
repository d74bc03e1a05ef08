// The fake back office: one HTTP server on loopback standing in for the BFF,
// the core service, the GraphQL proxy, messaging (REST and WebSocket), the
// credential-free API and the assistant service.

import { createServer } from 'node:http';
import { addAllocationRoutes } from './allocations.mjs';
import { addAssistantRoutes } from './assistant.mjs';
import { addAuthRoutes } from './auth.mjs';
import { addB2BSalesRoutes } from './b2b-sales.mjs';
import { addBigSupplierRoutes } from './big-suppliers.mjs';
import { addBoardRoutes } from './boards.mjs';
import { addBulkUploadRoutes } from './bulk-upload.mjs';
import { addCartReservationRoutes } from './cart-reservations.mjs';
import { addCashDeskRoutes } from './cash-desks.mjs';
import { addCatalogRoutes } from './catalog.mjs';
import { addCategoryRoutes } from './categories.mjs';
import { addChequeActionRoutes } from './cheque-actions.mjs';
import { addClientRoutes } from './clients.mjs';
import { addDepositRoutes } from './collections.mjs';
import { addConfigurationRoutes } from './configuration.mjs';
import { createDemoData } from './demo-data.mjs';
import { addEcommerceRoutes } from './ecommerce.mjs';
import { addExpenseRoutes } from './expenses.mjs';
import { addFileRoutes } from './files.mjs';
import { addGraphqlRoutes } from './graphql-proxy.mjs';
import { createRoutes, notFound } from './handler-kit.mjs';
import { corsHeaders, readBody, readJson, sendJson } from './http-util.mjs';
import { addInitialDebtRoutes } from './initial-debts.mjs';
import { addIntegrationRoutes } from './integrations.mjs';
import { addInventoryRoutes } from './inventory.mjs';
import { addInvoicingRoutes } from './invoicing.mjs';
import { createMessaging } from './messaging.mjs';
import { addOrderEditRoutes } from './order-edits.mjs';
import { demoProofFiles } from './payment-body.mjs';
import { addDisbursementRoutes } from './payments.mjs';
import { addPlacesRoutes } from './places.mjs';
import { addPricingRoutes } from './pricing.mjs';
import { addPromotionRoutes } from './promotions.mjs';
import { addPurchaseRoutes } from './purchases.mjs';
import { answerFailure, createRequestLog, dropAnswerOf } from './request-log.mjs';
import { addReservationRoutes } from './reservations.mjs';
import { addOrderRoutes } from './sales-orders.mjs';
import { addSalesRoutes } from './sales.mjs';
import { Sessions } from './sessions.mjs';
import { addSupplierRoutes } from './suppliers.mjs';
import { addTestControls } from './test-controls.mjs';
import { addTransferRoutes } from './transfers.mjs';
import { addUserRoutes } from './users.mjs';

export function createBackOffice({ accessTtlMs, extraClients, extraBrands, extraReservations, workflowDelayMs } = {}) {
  const generated = { extraClients, extraBrands, extraReservations };
  let data = createDemoData(generated);
  const sessions = new Sessions({ accessTtlMs });
  const uploads = [];
  // The image store: what was put to a signed URL, served back under /images/
  // (catalogue pictures) and at its own upload path (the online store's).
  const storedFiles = new Map();
  const csvReports = [];
  const requestLog = createRequestLog();
  // Calls held unanswered by a failure rule, ended when the office closes.
  const held = new Set();
  const { route, openRoute, dispatch } = createRoutes(sessions);
  const messaging = createMessaging({ data: () => data, sessions });
  const { pushNotification } = messaging;

  const account = (id) => data.accounts.find((entry) => entry.id === id);
  const business = (id) => data.tables.people_business.find((row) => row.id === id);

  addAuthRoutes(route, { openRoute, data: () => data, sessions, account, business });
  addFileRoutes(route, { openRoute, uploads, storedFiles, csvReports });

  const moduleTools = { openRoute, data: () => data, account, readJson, sendJson, pushNotification };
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
  addInventoryRoutes(route, moduleTools);
  addCatalogRoutes(route, { ...moduleTools, storedFile: (path) => storedFiles.get(path) ?? demoProofFiles.get(path), workflowDelayMs });
  addSupplierRoutes(route, moduleTools);
  addBulkUploadRoutes(route, moduleTools);
  addPlacesRoutes(openRoute);
  addClientRoutes(route, moduleTools);
  addPricingRoutes(route, moduleTools);
  addPromotionRoutes(route, moduleTools);
  addBoardRoutes(route, moduleTools);

  addGraphqlRoutes(route, { data: () => data });
  messaging.addRoutes(route);
  addAssistantRoutes(route, moduleTools);
  addTestControls(openRoute, {
    sessions, pushNotification, sockets: messaging, uploads, csvReports, requestLog,
    reset: () => {
      data = createDemoData(generated);
    },
  });

  let origin = '';
  const server = createServer(async (request, response) => {
    const cors = corsHeaders(request);
    const url = new URL(request.url, 'http://127.0.0.1');
    if (request.method === 'OPTIONS') {
      response.writeHead(204, cors);
      return response.end();
    }
    // The port is read once it listens: a request that arrives while the server
    // closes finds no address any more (a window still loading at a test's end).
    const ctx = { request, response, url, cors, origin };
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') request.bufferedBody = await readBody(request);
      if (!url.pathname.startsWith('/__test/')) {
        const entry = requestLog.record(request, url, request.bufferedBody, response);
        const failure = requestLog.takeFailure(request.method, url.pathname);
        if (failure?.kind === 'dropAfterApplying') dropAnswerOf(response, entry);
        else if (failure) return answerFailure(failure, response, entry, cors, sendJson, held);
      }
      if (!(await dispatch(ctx))) notFound(ctx);
    } catch (error) {
      if (!response.headersSent) sendJson(response, error.status ?? 500, { message: error.message }, cors);
      else response.end();
    }
  });
  messaging.acceptSockets(server);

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
          origin = `http://127.0.0.1:${server.address().port}`;
          resolve(`http://${host}:${server.address().port}`);
        });
      });
    },
    close() {
      messaging.close();
      for (const response of held) response.socket?.destroy();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}
