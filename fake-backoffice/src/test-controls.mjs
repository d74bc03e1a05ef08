// The controls the tests (and `make run`) use, on loopback like everything
// here: push a notification, make the access tokens stale, read the uploads,
// the CSV reports and the request log, make calls fail, ask whether this is
// the fake, list and drop the notification sockets, and start again from
// the demo data. Modules add controls of their
// own next to what they control.

import { readJson, sendJson } from './http-util.mjs';

export function addTestControls(openRoute, { sessions, pushNotification, sockets, uploads, csvReports, requestLog, reset }) {
  openRoute('POST', '/__test/notifications', async (ctx) => sendJson(ctx.response, 201, pushNotification(await readJson(ctx.request)), ctx.cors));
  openRoute('POST', '/__test/expire-access-tokens', (ctx) => {
    sessions.expireAccessTokens();
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
  openRoute('GET', '/__test/sockets', (ctx) => sendJson(ctx.response, 200, sockets.socketState(), ctx.cors));
  openRoute('POST', '/__test/sockets/drop', (ctx) => sendJson(ctx.response, 200, sockets.dropSockets(), ctx.cors));
  openRoute('GET', '/__test/uploads', (ctx) => sendJson(ctx.response, 200, uploads, ctx.cors));
  openRoute('GET', '/__test/csv-reports', (ctx) => sendJson(ctx.response, 200, csvReports, ctx.cors));
  openRoute('GET', '/__test/requests', (ctx) => {
    const query = ctx.url.searchParams;
    sendJson(ctx.response, 200, requestLog.entries({ method: query.get('method'), path: query.get('path') }), ctx.cors);
  });
  openRoute('POST', '/__test/failures', async (ctx) => {
    requestLog.fail(await readJson(ctx.request));
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
  // `make run` asks this before trusting a port: a program that answers here is this fake.
  openRoute('GET', '/__test/health', (ctx) => sendJson(ctx.response, 200, { service: 'quor-fake-backoffice' }, ctx.cors));
  openRoute('POST', '/__test/reset', (ctx) => {
    reset();
    requestLog.clear();
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
}
