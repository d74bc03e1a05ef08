// Conversations of the assistant, and the credentials of the chat stream.

import { assistantRoot } from '@/lib/config';
import { readSettingText } from '@/platform/settings-store';
import { useAuthStore } from '../session/auth-store';
import { HttpClient, type HttpError } from '../http-client';
import { renewalCount, renewedToken } from '../session/token-renewal';
import { checkedList } from '../list-answer';
import { assistantHeaders } from './credentials';

/**
 * A fresh client per call, so each one carries the credentials of that moment;
 * a refused token takes the shared renewal and the call is sent once more.
 */
export async function createAgentClient(): Promise<HttpClient> {
  const sentAt = renewalCount();
  return new HttpClient({
    baseURL: assistantRoot,
    headers: { 'Content-Type': 'application/json', ...(await assistantHeaders()) },
    onError: async (error: HttpError, client) => {
      if (error.status !== 401 || error.config.retried) throw error;
      const token = await renewedToken(sentAt);
      if (!token) throw error;
      return client.send({ ...error.config, retried: true, headers: { ...error.config.headers, Authorization: `Bearer ${token}` } });
    },
  });
}

const segment = (id: string) => encodeURIComponent(id);

export type Conversation = { id: string; title?: string; [key: string]: unknown };

export const chatClient = {
  async getConversations(): Promise<Conversation[]> {
    const { data } = await (await createAgentClient()).get<{ conversations?: unknown } | null>('/api/conversations');
    // An answer without its list (another shape, a text) is a failed read, shown as such,
    // never "no conversations"; entries without an id cannot be opened.
    return checkedList<Conversation>((data as { conversations?: unknown } | null)?.conversations).filter((entry) => typeof entry.id === 'string');
  },
  async getConversation(id: string): Promise<unknown> {
    const { data } = await (await createAgentClient()).get(`/api/conversations/${segment(id)}`);
    return data;
  },
  async deleteConversation(id: string): Promise<void> {
    await (await createAgentClient()).delete(`/api/conversations/${segment(id)}`);
  },
};

export async function chatCredentials(token?: string): Promise<{ baseUrl: string; token: string; businessId: string }> {
  const resolvedToken = token ?? (await readSettingText('token')) ?? '';
  const businessId = useAuthStore.getState().user?.businessId ?? '';
  if (!resolvedToken || !businessId) console.warn('⚠️ Missing authentication credentials for chat');
  return { baseUrl: assistantRoot, token: resolvedToken, businessId };
}
