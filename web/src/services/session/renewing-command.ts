// What a call does when the back office refuses its sign-in, whoever makes it
// (a screen's read, a write, a job's status poll): it takes the one shared
// renewal and is sent once more. Only a missing refresh token or a refused
// renewal signs the user out, through the router's navigation when the caller
// holds it, else with a full load of the sign-in page. The BFF client and the
// data commands (`invokeRenewing`) both go through here.

import { readableAnswer } from '@/lib/answers/readable-answer';
import { destinations } from '@/lib/destinations';
import { invokeCommand, type CommandEnvelope, type CommandRenewal, type Navigate } from '@/platform/invoke-command';
import { openSettingsStore } from '@/platform/settings-store';
import { isAuthorizationFailure } from '@/lib/errors/failure';
import { CommandFailure } from '@/platform/command-failure';
import { endSession } from './end-session';
import { signInPage } from './sign-in-page';
import { renewalCount, renewedToken } from './token-renewal';

const invalidTokenText = 'Token de autorización no válido';

/**
 * Ends the sign-in: deletes "token", writes the store at once (a token the
 * back office refused must not stay on disk) and ends the session (the user
 * and the business's data), so the guard does not take the user as still
 * signed in. The sign-in screen's start check then clears the other keys.
 */
export async function forceLogout(navigate: Navigate): Promise<void> {
  const store = await openSettingsStore();
  const deleted = await store.delete('token');
  console.log('TOKEN ELIMINADO', deleted);
  await store.save();
  endSession();
  navigate(destinations.login.href());
}

/** True when data handed back by the GraphQL proxy says the sign-in is no longer valid. */
export function carriesInvalidToken(data: unknown): boolean {
  if (data === null || typeof data !== 'object') return false;
  const error = (data as { error?: unknown }).error;
  if (!error) return false;
  if (error === invalidTokenText) return true;
  if (typeof error !== 'object') return false;
  const { code, message } = error as { code?: unknown; message?: unknown };
  return code === 'UNAUTHORIZED' || message === invalidTokenText;
}

/**
 * Sends a call and, when the answer says the access token is no longer valid,
 * sends it once more with the token of the shared renewal. A refusal of the
 * call sent again is passed on as it stands.
 */
export async function sendRenewing<E>(
  send: () => Promise<E>,
  refused: (envelope: E) => boolean,
  navigate?: Navigate | null,
): Promise<{ envelope: E; signedOut: boolean }> {
  const sentAt = renewalCount();
  const envelope = await send();
  if (!refused(envelope)) return { envelope, signedOut: false };
  let accessToken: string | undefined;
  try {
    accessToken = await renewedToken(sentAt);
  } catch (error) {
    // A renewal that got no answer ends nothing: the call fails with why, the user stays signed in.
    if (error instanceof CommandFailure) throw error;
    console.error('ERROR - renovación de la sesión rechazada', error instanceof Error ? error.message : error);
  }
  if (!accessToken) {
    await forceLogout(navigate ?? signInPage.load);
    return { envelope, signedOut: true };
  }
  // The native side reads the token from the store for every call: the new one goes with it.
  return { envelope: await send(), signedOut: false };
}

/**
 * True when a command's envelope says the back office refused the sign-in:
 * an answer's 401 as the envelope's kind and status say it (the REST
 * commands), or data that says the token is invalid (the GraphQL proxy and
 * messaging answer their refusal as data).
 */
export function refusesSignIn(envelope: CommandEnvelope<unknown> | undefined): boolean {
  if (envelope?.error) return isAuthorizationFailure(envelope.error);
  const data = envelope?.result?.data;
  return data !== undefined && carriesInvalidToken(data);
}

function renewingWith(navigate?: Navigate | null): CommandRenewal {
  return async (send) => {
    const { envelope, signedOut } = await sendRenewing(send, refusesSignIn, navigate);
    // A 401 of the call sent again is thrown as the envelope's failure, like any other.
    return { envelope, refused: signedOut || (!envelope?.error && refusesSignIn(envelope)) };
  };
}

/** A data command (`invokeCommand`) that renews a refused sign-in once; `navigate` is where a sign-out goes. */
export async function invokeRenewing<T>(cmd: string, args: Record<string, unknown> = {}, navigate?: Navigate | null): Promise<T> {
  // Every list in the answer holds records only (lib/answers/readable-answer.ts).
  return readableAnswer(await invokeRenewingUnread<T>(cmd, args, navigate));
}

/**
 * `invokeRenewing` with the answer as it came, not yet read: for a caller that
 * reads it itself, a whole table's rows in steps (services/graphql).
 */
export function invokeRenewingUnread<T>(cmd: string, args: Record<string, unknown> = {}, navigate?: Navigate | null): Promise<T> {
  return invokeCommand<T>(cmd, args, renewingWith(navigate));
}
