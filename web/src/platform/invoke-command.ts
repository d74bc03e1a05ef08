// The page's way to the native commands that answer with data (GraphQL reads,
// notifications, the credential-free fetch, exports). A caller that holds the
// router's navigation passes the session's renewal (services/session), which
// sends a call refused for its sign-in once more; this module knows only the
// bridge and the envelope.

import { invoke } from './bridge';
import { commandFailure, type EnvelopeError } from './command-failure';

export type Navigate = (path: string) => void;

export type CommandEnvelope<T = unknown> = {
  error: EnvelopeError | null;
  result: { data: T } | null;
};

/**
 * Sends a call and, when its answer refuses the sign-in, renews and sends it
 * again. `refused` is true when the sign-in ended or the call sent again was
 * still refused.
 */
export type CommandRenewal = <T>(
  send: () => Promise<CommandEnvelope<T>>,
) => Promise<{ envelope: CommandEnvelope<T>; refused: boolean }>;

/** The GraphQL errors of an answer, joined; undefined when there are none. */
export function graphqlErrorText(data: unknown): string | undefined {
  if (data === null || typeof data !== 'object') return undefined;
  const errors = (data as { errors?: unknown }).errors;
  if (!Array.isArray(errors) || errors.length === 0) return undefined;
  return errors
    .map((entry) => (typeof entry === 'string' ? entry : String((entry as { message?: unknown })?.message ?? '')))
    .join(', ');
}

export async function invokeCommand<T>(
  cmd: string,
  args: Record<string, unknown> = {},
  renewal?: CommandRenewal | null,
): Promise<T> {
  console.log({ pathname: window.location.pathname });
  console.log('INFO - ipc_invoke - ipc_invoke', cmd, args);
  const send = () => invoke<CommandEnvelope<T>>(cmd, args);
  const { envelope, refused } = renewal ? await renewal(send) : { envelope: await send(), refused: false };
  console.log('INFO - PLAIN RESPONSE', envelope);

  const data = envelope?.result?.data;
  if (refused) {
    console.error('ERROR - TOKEN INVALIDO', envelope);
    throw new Error(JSON.stringify(envelope));
  }
  if (envelope?.error) {
    console.error('ERROR - ipc_invoke - ipc_invoke error', envelope);
    throw commandFailure(envelope.error);
  }
  const graphqlErrors = graphqlErrorText(data);
  if (graphqlErrors !== undefined) throw new Error(graphqlErrors);

  console.log('SUCCESS - ipc_invoke - ipc_invoke success', envelope?.result);
  return (data ?? null) as T;
}
