// OAuth callbacks reach the page as events named after the provider; the
// program turns quor://…/integrations/{provider}/{success|error} links into them.

import { listen, type UnlistenFn } from './events';

export type OAuthSuccessPayload = {
  provider: string;
  business_id: string | null;
  params: Record<string, string>;
};

export type OAuthErrorPayload = {
  provider: string;
  error: string;
  params: Record<string, string>;
};

export function onOAuthSuccess(
  provider: string,
  callback: (payload: OAuthSuccessPayload) => void,
): Promise<UnlistenFn> {
  return listen<OAuthSuccessPayload>(`${provider}-oauth-success`, ({ payload }) => callback(payload));
}

export function onOAuthError(
  provider: string,
  callback: (payload: OAuthErrorPayload) => void,
): Promise<UnlistenFn> {
  return listen<OAuthErrorPayload>(`${provider}-oauth-error`, ({ payload }) => callback(payload));
}
