// The BFF's sign-in and session: the password sign-in, the choice of a
// business, the code of a business that asks for one, the current user and the
// renewal of a token pair.

import { demoCode } from './demo-data.mjs';
import { coreFailure, invalidToken } from './handler-kit.mjs';
import { readJson, sendJson } from './http-util.mjs';
import { businessIntegrations } from './integrations.mjs';
import { passwordMatches } from './passwords.mjs';
import { bearer } from './sessions.mjs';

export function addAuthRoutes(route, { openRoute, data, sessions, account, business }) {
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
      people_business_integrations: businessIntegrations(data().integrations, session.businessId),
    };
  }

  function tokensOrCode(entry, businessId) {
    if (entry.has2faFor?.includes(businessId)) {
      sessions.expectCode(entry.id, businessId);
      return { has2fa: true, userId: entry.id, businessId };
    }
    return sessions.issuePair(entry.id, businessId);
  }

  openRoute('POST', '/api/v1/auth/local/signin', async (ctx) => {
    const { email, password } = await readJson(ctx.request);
    const entry = data().accounts.find((item) => item.email === String(email ?? '').trim().toLowerCase());
    if (!entry || !passwordMatches(entry, password)) return coreFailure(ctx, 401, 'Usuario o contraseña incorrectos', 'INVALID_CREDENTIALS');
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

  // Signed by the temporary token of the sign-in, not by an access token.
  openRoute('POST', '/api/v1/auth/business', async (ctx) => {
    const { businessId } = await readJson(ctx.request);
    const entry = account(sessions.tempAccount(bearer(ctx.request)));
    if (!entry) return coreFailure(ctx, 401, invalidToken.message);
    if (!entry.memberships.some((item) => item.businessId === businessId)) return coreFailure(ctx, 403, 'No tenés acceso a ese negocio', 'ACCESS_DENIED');
    sendJson(ctx.response, 201, tokensOrCode(entry, businessId), ctx.cors);
  });

  openRoute('POST', '/api/v1/auth/verifycode', async (ctx) => {
    const { code, businessId, userId } = await readJson(ctx.request);
    if (code !== demoCode || !sessions.takeCode(userId, businessId)) return coreFailure(ctx, 400, 'El código no es válido', 'INVALID_INPUT');
    sendJson(ctx.response, 201, sessions.issuePair(userId, businessId), ctx.cors);
  });

  route('GET', '/api/v1/auth/me', (ctx, session) => sendJson(ctx.response, 200, { user: userRecord(session) }, ctx.cors));

  // Signed by the refresh token, which the renewal spends.
  openRoute('POST', '/api/v1/auth/refresh', (ctx) => {
    const pair = sessions.renew(bearer(ctx.request), ctx.request.headers.businessid);
    if (!pair) return coreFailure(ctx, 401, invalidToken.message);
    sendJson(ctx.response, 201, pair, ctx.cors);
  });
}
