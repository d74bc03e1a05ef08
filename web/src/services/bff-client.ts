// The BFF service through the native REST commands, which add the stored token
// and business id. An authorization failure takes the shared renewal and the
// call is sent once more, whoever calls (a screen, a job's status poll); the
// user is signed out only when the renewal cannot be had, through the
// caller's navigation when it passed one.

import { invoke } from '@/platform/bridge';
import { commandFailure } from '@/platform/command-failure';
import type { CommandEnvelope, Navigate } from '@/platform/invoke-command';
import { refusesSignIn, sendRenewing } from './session/renewing-command';
import { isSignInRequest } from './session/sign-in-page';
import { bffRoot } from '@/lib/config';
import { errorText } from '@/lib/errors/error-text';
import { readableAnswer } from '@/lib/answers/readable-answer';
import { saysFailure } from './answer-failure';

export type Headers = Record<string, string>;
export type BffGetRequest = { url: string; params?: Record<string, unknown> | null; headers?: Headers | null };
/** `withoutBody` sends no body at all; otherwise a missing body goes out as {}. */
export type BffBodyRequest = { url: string; body?: unknown; headers?: Headers | null; withoutBody?: boolean };
export type BffDeleteRequest = { url: string; headers?: Headers | null };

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

/**
 * A sign-in step's 401 is a refused password or code, and a call that carries
 * a token of its own (the sign-in's temporary one) is not the stored
 * session's: neither takes the renewal.
 */
function renews(args: { url: string; headers?: Headers | null }): boolean {
  const ownToken = Object.keys(args.headers ?? {}).some((name) => name.toLowerCase() === 'authorization');
  return !ownToken && !isSignInRequest(args.url);
}

async function call<T>(cmd: string, args: { url: string; headers?: Headers | null } & Record<string, unknown>, navigate?: Navigate | null): Promise<T> {
  const send = () => invoke<CommandEnvelope<T>>(cmd, args);
  if (!renews(args)) return handle(await send());
  return handle((await sendRenewing(send, refusesSignIn, navigate)).envelope);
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
