// The page's way to the native commands that answer with data (GraphQL reads,
// notifications, the credential-free fetch, exports). The REST commands go
// through the BFF client, which shares `forceLogout` and `sendRenewing` with
// this function.

import { invoke } from './bridge';
import { endSession } from '@/services/session/end-session';
import { renewalCount, renewedToken } from '@/services/session/token-renewal';
import { openSettingsStore } from './settings-store';

export type Navigate = (path: string) => void;

export type CommandEnvelope<T = unknown> = {
  error: { message: string } | null;
  result: { data: T } | null;
};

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
  navigate('/login');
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

/** The GraphQL errors of an answer, joined; undefined when there are none. */
export function graphqlErrorText(data: unknown): string | undefined {
  if (data === null || typeof data !== 'object') return undefined;
  const errors = (data as { errors?: unknown }).errors;
  if (!Array.isArray(errors) || errors.length === 0) return undefined;
  return errors
    .map((entry) => (typeof entry === 'string' ? entry : String((entry as { message?: unknown })?.message ?? '')))
    .join(', ');
}

/**
 * Sends a call made with the router's navigation and, when the answer says the
 * access token is no longer valid, sends it once more with the token of the
 * shared renewal. Only a missing refresh token or a refused renewal signs the
 * user out; a refusal of the call sent again is passed on as it stands.
 */
export async function sendRenewing<E>(
  send: () => Promise<E>,
  refused: (envelope: E) => boolean,
  navigate: Navigate,
): Promise<{ envelope: E; signedOut: boolean }> {
  const sentAt = renewalCount();
  const envelope = await send();
  if (!refused(envelope)) return { envelope, signedOut: false };
  let accessToken: string | undefined;
  try {
    accessToken = await renewedToken(sentAt);
  } catch (error) {
    console.error('ERROR - renovación de la sesión rechazada', error instanceof Error ? error.message : error);
  }
  if (!accessToken) {
    await forceLogout(navigate);
    return { envelope, signedOut: true };
  }
  // The native side reads the token from the store for every call: the new one goes with it.
  return { envelope: await send(), signedOut: false };
}

function isInvalidTokenEnvelope(envelope: CommandEnvelope<unknown> | undefined): boolean {
  const data = envelope?.result?.data;
  return data !== undefined && carriesInvalidToken(data);
}

export async function invokeCommand<T>(
  cmd: string,
  args: Record<string, unknown> = {},
  navigate?: Navigate | null,
): Promise<T> {
  console.log({ pathname: window.location.pathname });
  console.log('INFO - ipc_invoke - ipc_invoke', cmd, args);
  const send = () => invoke<CommandEnvelope<T>>(cmd, args);
  const { envelope, signedOut } = navigate
    ? await sendRenewing(send, isInvalidTokenEnvelope, navigate)
    : { envelope: await send(), signedOut: false };
  console.log('INFO - PLAIN RESPONSE', envelope);

  const data = envelope?.result?.data;
  if (signedOut || (navigate && isInvalidTokenEnvelope(envelope))) {
    console.error('ERROR - TOKEN INVALIDO', envelope);
    throw new Error(JSON.stringify(envelope));
  }
  if (envelope?.error) {
    console.error('ERROR - ipc_invoke - ipc_invoke error', envelope);
    throw new Error(envelope.error.message);
  }
  const graphqlErrors = graphqlErrorText(data);
  if (graphqlErrors !== undefined) throw new Error(graphqlErrors);

  console.log('SUCCESS - ipc_invoke - ipc_invoke success', envelope?.result);
  return (data ?? null) as T;
}
