// What every route of the fake is made of: a table of routes whose paths name
// their parameters ('/inventory/warehouses/:id' gives `ctx.params.id`), the
// session check most of them start with, the one shape each service answers
// its failures in, and the list answer of the BFF's lists.

import { passOn, sendJson } from './http-util.mjs';
import { bearer } from './sessions.mjs';

export const invalidToken = { message: 'Token de autorización no válido', code: 'UNAUTHORIZED' };

// --- Failures, one writer per service -------------------------------------------------

/**
 * The core service's and the BFF's refusal: `{message, errorCode}`. Some of
 * their modules answer inside the result envelope: `isFailure` adds
 * `isFailure: true`, `error` repeats the message as `error`, `statusCode` echoes
 * the status. An undefined `errorCode` is left out.
 */
export function coreFailure(ctx, status, message, errorCode, { isFailure = false, error = false, statusCode = false } = {}) {
  const body = { message, errorCode };
  if (isFailure) body.isFailure = true;
  if (error) body.error = message;
  if (statusCode) body.statusCode = status;
  sendJson(ctx.response, status, body, ctx.cors);
}

/** The core failure writer of a module answering in one envelope (see `coreFailure`). */
export const coreFailureIn = (envelope) => (ctx, status, message, errorCode) => coreFailure(ctx, status, message, errorCode, envelope);

/** The result envelope's failure: `isFailure: true` and the message again as `error`. */
export const resultEnvelope = { isFailure: true, error: true };

/** A refusal in the result envelope, answered 200 unless told (the treasury's and the payments' calls). */
export const refuseInResult = (ctx, message, errorCode = 'INVALID_INPUT', status = 200) => coreFailure(ctx, status, message, errorCode, resultEnvelope);

/** The GraphQL proxy's and messaging's refusal: `{error: {message, code}}`. */
export const gatewayFailure = (ctx, status, error) => sendJson(ctx.response, status, { error }, ctx.cors);

/** The integrations' refusal: `{error: {message}}`, or `{error: {details}}` for the fields a form left out. */
export const integrationFailure = (ctx, status, message, details) => gatewayFailure(ctx, status, details ? { details } : { message });

/** A refusal to throw from deep in a handler wrapped in `answeringRefusals`. */
export class Refusal extends Error {
  constructor(status, message, errorCode = 'INVALID_INPUT') {
    super(message);
    this.status = status;
    this.errorCode = errorCode;
  }
}

/** Throws a `Refusal`. */
export const refuse = (status, message, errorCode) => {
  throw new Refusal(status, message, errorCode);
};

/** A handler whose thrown refusals (errors with an `errorCode`) are answered as the core's failure; nothing has changed by then. */
export const answeringRefusals = (handler) => async (ctx, ...rest) => {
  try {
    return await handler(ctx, ...rest);
  } catch (error) {
    if (!error.errorCode) throw error;
    coreFailure(ctx, error.status, error.message, error.errorCode);
  }
};

/** What an unknown path or record answers on every service; the core's pricing and promotions add their code. */
export const notFound = (ctx, errorCode) => coreFailure(ctx, 404, 'Not found', errorCode);

/** The BFF's and the core's answer to a call without a valid access token. */
const tokenRefused = (ctx) => coreFailure(ctx, 401, invalidToken.message, 'TOKEN_INVALID');

/** The GraphQL proxy's and messaging's answer to a call without a valid access token. */
export const gatewayTokenRefused = (ctx) => gatewayFailure(ctx, 401, invalidToken);

// --- Lists -------------------------------------------------------------------------

/**
 * A BFF list: `rows` sorted by `sort_by` (`sort_order` ASC, else descending)
 * and cut to `page` of `limit`, as `{data, total}` with the total before the cut.
 */
export function listPage(rows, query) {
  let shown = rows;
  const sortBy = query.get('sort_by');
  if (sortBy) {
    const direction = query.get('sort_order') === 'ASC' ? 1 : -1;
    shown = [...shown].sort((a, b) => (a[sortBy] < b[sortBy] ? -direction : a[sortBy] > b[sortBy] ? direction : 0));
  }
  const total = shown.length;
  const limit = Number.parseInt(query.get('limit') ?? '', 10);
  const page = Math.max(Number.parseInt(query.get('page') ?? '1', 10) || 1, 1);
  if (Number.isInteger(limit) && limit > 0) shown = shown.slice((page - 1) * limit, page * limit);
  return { data: shown, total };
}

/** Answers a list: `{data, total}` and what else the call adds (its page, its limit). */
export const sendList = (ctx, { data, total = data.length, ...rest }) => sendJson(ctx.response, 200, { data, total, ...rest }, ctx.cors);

// --- Routes ------------------------------------------------------------------------

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/**
 * A path with named parameters as a pattern: ':name' is one segment, '*name'
 * the rest of the path (slashes too). A RegExp is taken as it is.
 */
export function compilePath(path) {
  if (path instanceof RegExp) return { pattern: path, names: [] };
  const names = [];
  const source = path
    .split(/([:*][A-Za-z][A-Za-z0-9]*)/)
    .map((part, index) => {
      if (index % 2 === 0) return escaped(part);
      names.push(part.slice(1));
      return part[0] === ':' ? '([^/]+)' : '(.+)';
    })
    .join('');
  return { pattern: new RegExp(`^${source}$`), names };
}

const decoded = (text) => {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
};

/**
 * The route table. `route` adds a session-checked route: its handler gets
 * `(ctx, session)`, and a call without a valid access token is refused with
 * `refused` (the BFF's 401 unless told). `openRoute` adds one that asks for no
 * token (sign-in, the image store's signed URLs, the test controls).
 */
export function createRoutes(sessions) {
  const routes = [];
  const openRoute = (method, path, handler) => routes.push({ method, ...compilePath(path), handler });
  const route = (method, path, handler, { refused = tokenRefused } = {}) =>
    openRoute(method, path, (ctx) => {
      const session = sessions.session(bearer(ctx.request));
      if (!session) return refused(ctx);
      return handler(ctx, session);
    });

  /** Runs the first route of the call's method and path; false when none serves it. */
  async function dispatch(ctx) {
    for (const entry of routes) {
      if (entry.method !== ctx.request.method) continue;
      const match = entry.pattern.exec(ctx.url.pathname);
      if (!match) continue;
      ctx.match = match;
      ctx.params = Object.fromEntries(entry.names.map((name, index) => [name, decoded(match[index + 1])]));
      // A handler may leave a call it does not serve to a later route of the same path.
      if ((await entry.handler(ctx)) !== passOn) return true;
    }
    return false;
  }

  return { route, openRoute, dispatch };
}
