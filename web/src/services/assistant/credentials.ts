// The assistant service is reached from the page itself, with the stored
// access token and business id read at every request.

import { readSettingText } from '@/platform/settings-store';

export type AssistantCredentials = { token: string; businessId: string };

export async function assistantCredentials(): Promise<AssistantCredentials> {
  const [token, businessId] = await Promise.all([readSettingText('token'), readSettingText('businessId')]);
  return { token: token ?? '', businessId: businessId ?? '' };
}

/** Authorization and businessid headers; a missing token leaves Authorization empty. */
export async function assistantHeaders(): Promise<Record<string, string>> {
  const { token, businessId } = await assistantCredentials();
  return { Authorization: token ? `Bearer ${token}` : '', businessid: businessId };
}
