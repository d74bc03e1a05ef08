// Conversation ids made on the page, and the service's history turned into
// chat messages.

import type { ChatMessage, ChatPart } from '@/services/assistant/chat-stream';

const alphabet = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';

/**
 * 14 characters drawn uniformly from 0-9, A-Z, a-z: random bytes masked to 6
 * bits, where 62 and 63 are skipped so no character is drawn twice as often.
 */
export function newConversationId(randomBytes: (count: number) => Uint8Array = (count) => crypto.getRandomValues(new Uint8Array(count))): string {
  let id = '';
  while (id.length < 14) {
    for (const byte of randomBytes(16)) {
      const value = byte & 63;
      if (value < 62) id += alphabet[value];
      if (id.length === 14) break;
    }
  }
  return id;
}

type RawMessage = Record<string, unknown>;

const isBlank = (content: unknown) =>
  (typeof content === 'string' && content.trim() === '') || (Array.isArray(content) && content.length === 0);

/** Assistant messages with nothing to show are dropped. */
function isEmptyAssistant(message: RawMessage): boolean {
  if (message.role !== 'assistant') return false;
  if (message.content === undefined || message.content === null) return !Array.isArray(message.parts) || message.parts.length === 0;
  return isBlank(message.content);
}

const dateKeys = ['createdAt', 'created_at', 'timestamp', 'date', 'createdDate'];

/** The messages of a conversation read from the service. */
export function normalizeHistory(conversation: unknown, conversationId: string, now: () => Date = () => new Date()): ChatMessage[] {
  const raw = (conversation as { messages?: unknown } | null)?.messages;
  if (!Array.isArray(raw)) return [];
  return (raw as RawMessage[])
    .filter((message) => message && typeof message === 'object' && !isEmptyAssistant(message))
    .map((message, index) => {
      const dated = dateKeys.map((key) => message[key]).find((value) => typeof value === 'string' || typeof value === 'number');
      let createdAt: string;
      if (dated === undefined) {
        console.warn('[chat] message without a date', message);
        createdAt = now().toISOString();
      } else createdAt = typeof dated === 'number' ? new Date(dated).toISOString() : String(dated);
      const base = {
        id: typeof message.id === 'string' && message.id ? message.id : `msg-${conversationId}-${index}`,
        role: message.role === 'user' ? ('user' as const) : ('assistant' as const),
        createdAt,
      };
      const { content } = message;
      if (Array.isArray(content)) return { ...base, content: '', parts: content as ChatPart[] };
      if (typeof content === 'string') return { ...base, content, parts: [{ type: 'text', text: content }] };
      return { ...base, content: '', parts: Array.isArray(message.parts) ? (message.parts as ChatPart[]) : [] };
    });
}

export type ConversationEntry = { id: string; title?: string; lastMessage?: string; updatedAt?: string; messageCount?: number };

/** Titles holding the search text, ignoring case. */
export function searchConversations(list: readonly ConversationEntry[], search: string): ConversationEntry[] {
  const text = search.trim().toLowerCase();
  return text ? list.filter((entry) => (entry.title ?? '').toLowerCase().includes(text)) : [...list];
}
