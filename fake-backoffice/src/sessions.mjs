// Sign-in state of the fake back office: temporary sign-in tokens, access
// tokens and refresh tokens, each random and held in memory. A refresh token
// is spent by its renewal, as a real service would rotate it.

import { randomBytes } from 'node:crypto';

const token = (prefix) => `${prefix}.${randomBytes(18).toString('base64url')}`;

export class Sessions {
  constructor({ accessTtlMs = 15 * 60_000 } = {}) {
    this.accessTtlMs = accessTtlMs;
    this.temp = new Map();
    this.access = new Map();
    this.refresh = new Map();
    this.pendingCodes = new Map();
  }

  issueTemp(account) {
    const value = token('tmp');
    this.temp.set(value, { accountId: account.id });
    return value;
  }

  tempAccount(value) {
    return this.temp.get(value)?.accountId;
  }

  issuePair(accountId, businessId) {
    const accessToken = token('acc');
    const refreshToken = token('ref');
    this.access.set(accessToken, { accountId, businessId, expiresAt: Date.now() + this.accessTtlMs });
    this.refresh.set(refreshToken, { accountId, businessId });
    return { accessToken, refreshToken };
  }

  /** The session of a valid access token, or undefined. */
  session(accessToken) {
    const session = this.access.get(accessToken);
    if (!session) return undefined;
    if (session.expiresAt <= Date.now()) {
      this.access.delete(accessToken);
      return undefined;
    }
    return session;
  }

  renew(refreshToken, businessId) {
    const session = this.refresh.get(refreshToken);
    if (!session || session.businessId !== businessId) return undefined;
    this.refresh.delete(refreshToken);
    return this.issuePair(session.accountId, session.businessId);
  }

  expireAccessTokens() {
    this.access.clear();
  }

  expectCode(accountId, businessId) {
    this.pendingCodes.set(`${accountId}|${businessId}`, true);
  }

  takeCode(accountId, businessId) {
    return this.pendingCodes.delete(`${accountId}|${businessId}`);
  }
}

/** The bearer token of a request, or undefined. */
export function bearer(request) {
  const header = request.headers.authorization ?? '';
  const match = /^Bearer (.+)$/.exec(header);
  return match ? match[1] : undefined;
}
