// The BFF service through the native REST commands, which add the stored token
// and business id. An authorization failure signs the user out, but only when
// the caller passed the router's navigation.

import { invoke } from '@/platform/bridge';
import { forceLogout, type CommandEnvelope, type Navigate } from '@/platform/invoke-command';
import { bffRoot } from '@/lib/config';

export type Headers = Record<string, string>;
export type BffGetRequest = { url: string; params?: Record<string, unknown> | null; headers?: Headers | null };
export type BffBodyRequest = { url: string; body?: unknown; headers?: Headers | null };
export type BffDeleteRequest = { url: string; headers?: Headers | null };

const authorizationMarkers = ['UNAUTHORIZED', 'Token de autorización no válido', 'HTTP 401'];

export function isAuthorizationFailure(message: string): boolean {
  return authorizationMarkers.some((marker) => message.includes(marker));
}

async function handle<T>(envelope: CommandEnvelope<T>, navigate?: Navigate | null): Promise<T> {
  const message = envelope?.error?.message;
  if (message !== undefined && message !== null) {
    if (navigate && isAuthorizationFailure(message)) await forceLogout(navigate);
    throw new Error(message);
  }
  return envelope?.result?.data as T;
}

async function call<T>(cmd: string, args: Record<string, unknown>, navigate?: Navigate | null): Promise<T> {
  return handle(await invoke<CommandEnvelope<T>>(cmd, args), navigate);
}

const full = (url: string) => `${bffRoot}${url}`;

export const BffClient = {
  get<T>({ url, params, headers }: BffGetRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_get', { url: full(url), params: params ?? null, headers: headers ?? null }, navigate);
  },
  post<T>({ url, body, headers }: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_post', { url: full(url), body: body ?? null, headers: headers ?? null }, navigate);
  },
  put<T>({ url, body, headers }: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_put', { url: full(url), body: body ?? null, headers: headers ?? null }, navigate);
  },
  patch<T>({ url, body, headers }: BffBodyRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_patch', { url: full(url), body: body ?? null, headers: headers ?? null }, navigate);
  },
  delete<T>({ url, headers }: BffDeleteRequest, navigate?: Navigate | null): Promise<T> {
    return call('rest_delete', { url: full(url), headers: headers ?? null }, navigate);
  },
};
