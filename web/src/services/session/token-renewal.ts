// The one renewal of an expired access token, shared by every client of the
// page (core REST, BFF commands, GraphQL reads, the assistant, the socket).
// Calls refused together wait for the same renewal, so the refresh token, which
// the back office spends on use, is sent once.

import { invoke } from '@/platform/bridge';
import { bffRoot } from '@/lib/config';
import { openSettingsStore, readSettingText } from '@/platform/settings-store';
import { CommandFailure, commandFailure } from '@/platform/command-failure';
import { endSession } from './end-session';

export const renewalPath = '/api/v1/auth/refresh';

type TokenPair = { accessToken: string; refreshToken: string };
type Envelope = { error: { message: string; kind?: string; status?: number } | null; result: { data: unknown } | null };

/** A renewal whose call got no answer (nothing reached, no reply): the session is not over. */
class RenewalNotAnswered extends Error {
  constructor(readonly failure: CommandFailure) {
    super(failure.message);
  }
}

let renewal: Promise<string> | undefined;
let finished = 0;
const listeners = new Set<(accessToken: string) => void>();

/**
 * How many renewals have finished so far. A call notes it before it is sent:
 * refused after another call's renewal, it is sent again with the new token
 * instead of spending the new refresh token too.
 */
export function renewalCount(): number {
  return finished;
}

/** Told of every new access token (the socket reconnects with it). */
export function onTokenRenewed(listener: (accessToken: string) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function isTokenPair(data: unknown): data is TokenPair {
  const pair = data as Partial<TokenPair> | null;
  return typeof pair?.accessToken === 'string' && pair.accessToken !== '' && typeof pair.refreshToken === 'string';
}

async function renew(refreshToken: string, businessId: string): Promise<string> {
  const store = await openSettingsStore();
  try {
    // Through the native REST command, which sends this header as the only bearer token.
    const envelope = await invoke<Envelope>('rest_post', {
      url: `${bffRoot}${renewalPath}`,
      body: {},
      headers: { Authorization: `Bearer ${refreshToken}`, businessid: String(businessId) },
    });
    // A renewal that got no answer was not refused: the credentials stay, and its failure says why.
    if (envelope?.error && envelope.error.kind !== undefined && envelope.error.kind !== 'http_status') throw new RenewalNotAnswered(commandFailure(envelope.error));
    if (envelope?.error) throw new Error(envelope.error.message);
    const pair = envelope?.result?.data;
    if (!isTokenPair(pair)) throw new Error('the renewal answered no token pair');
    await store.set('token', pair.accessToken);
    await store.set('refreshToken', pair.refreshToken);
    finished += 1;
    for (const listener of listeners) listener(pair.accessToken);
    return pair.accessToken;
  } catch (error) {
    if (error instanceof RenewalNotAnswered) throw error.failure;
    await store.delete('token');
    await store.delete('refreshToken');
    // Written at once, so the spent credentials do not stay on disk, and the
    // session ended, so the sign-in page does not take the user as signed in.
    await store.save();
    endSession();
    throw error;
  }
}

/**
 * The access token to send a refused call again with: the current one when a
 * renewal finished since the call was sent (`sentAt`, from `renewalCount`),
 * else the one shared renewal's. Undefined when there is nothing to renew with
 * (no refresh token or business id); rejects when the renewal is refused,
 * the credentials then being gone, or with a `CommandFailure` when the renewal
 * got no answer, the credentials kept.
 */
export async function renewedToken(sentAt: number): Promise<string | undefined> {
  for (;;) {
    if (renewal) return renewal;
    if (sentAt !== finished) return readSettingText('token');
    const seen = finished;
    const [refreshToken, businessId] = await Promise.all([readSettingText('refreshToken'), readSettingText('businessId')]);
    // Looked at again: another call may have renewed, or begun to, while these were read.
    if (renewal || finished !== seen) continue;
    if (!refreshToken || !businessId) return undefined;
    renewal = renew(refreshToken, businessId).finally(() => {
      renewal = undefined;
    });
    return renewal;
  }
}
