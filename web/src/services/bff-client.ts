// The BFF service through the native REST commands, which add the stored token
// and business id. When the caller passed the router's navigation, an
// authorization failure takes the shared renewal and the call is sent once
// more; the user is signed out only when the renewal cannot be had.

import { invoke } from '@/platform/bridge';
import { commandFailure } from '@/platform/command-failure';
import type { CommandEnvelope, Navigate } from '@/platform/invoke-command';
import { sendRenewing } from './session/renewing-command';
import { bffRoot } from '@/lib/config';
import { errorText } from '@/lib/errors/error-text';
import { isAuthorizationFailure } from '@/lib/errors/failure';
import { readableAnswer } from '@/lib/answers/readable-answer';
import { saysFailure } from './answer-failure';

export type Headers = Record<string, string>;
export type BffGetRequest = { url: string; params?: Record<string, unknown> | null; headers?: Headers | null };
/** `withoutBody` sends no body at all; otherwise a missing body goes out as {}. */
export type BffBodyRequest = { url: string; body?: unknown; headers?: Headers | null; withoutBody?: boolean };
export type BffDeleteRequest = { url: string; headers?: Headers | null };

// The answer's 401, as the envelope's kind and status say it (never its wording).
const refusedSignIn = (envelope: CommandEnvelope<unknown> | undefined) => Boolean(envelope?.error) && isAuthorizationFailure(envelope?.error);

function handle<T>(envelope: CommandEnvelope<T>): T {
  // The envelope's failure keeps its message for the screens and its kind, status and body for the rules.
  if (envelope?.error) throw commandFailure(envelope.error);
  const data = readableAnswer(envelope?.result?.data);
  if (saysFailure(data)) {
    // Read like a core failure: the Spanish text as the message, the body for its code.
    const response = { data };
    throw Object.assign(new Error(errorText({ response })), { response, originalError: data });
  }
  return data as T;
}

async function call<T>(cmd: string, args: Record<string, unknown>, navigate?: Navigate | null): Promise<T> {
  const send = () => invoke<CommandEnvelope<T>>(cmd, args);
  if (!navigate) return handle(await send());
  return handle((await sendRenewing(send, refusedSignIn, navigate)).envelope);
}

const full = (url: string) => `${bffRoot}${url}`;

const bodyArgs = ({ url, body, headers, withoutBody }: BffBodyRequest) => ({ url: full(url), body: body ?? null, headers: headers ?? null, ...(withoutBody ? { withoutBody: true } : {}) });

export const BffClient = {
  get<T>({ url, params, headers }: BffGetRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_get', { url: full(url), params: params ?? null, headers: headers ?? null }, navigate);
  },
  post<T>(request: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_post', bodyArgs(request), navigate);
  },
  put<T>(request: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_put', bodyArgs(request), navigate);
  },
  patch<T>(request: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_patch', bodyArgs(request), navigate);
  },
  delete<T>({ url, headers }: BffDeleteRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_delete', { url: full(url), headers: headers ?? null }, navigate);
  },
};
