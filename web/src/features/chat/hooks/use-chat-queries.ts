// Conversations of the assistant through `chatClient`.

import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { chatClient, chatCredentials } from '@/services/assistant/chat-client';
import { toast } from '@/lib/toast/toast-queue';
import { chatStore } from '../chat-store';
import { normalizeHistory, type ConversationEntry } from '../logic/conversation';
import { failureSentence } from '@/lib/errors/error-text';
import { onSessionEnd } from '@/lib/stores/session-scoped';

export const chatKeys = {
  all: ['chat'] as const,
  conversations: ['chat', 'conversations'] as const,
  conversation: (id: string | null) => ['chat', 'conversation', id] as const,
};

export function useConversations() {
  return useQuery({
    queryKey: chatKeys.conversations,
    queryFn: async () => (await chatClient.getConversations()) as ConversationEntry[],
    staleTime: 5 * 60_000,
  });
}

/**
 * The history of the active conversation. One the service does not know yet
 * (an id the page just made) reads as empty: the chat goes on without it.
 */
export function useConversationHistory() {
  const id = chatStore((state) => state.activeConversationId);
  const empty = chatStore((state) => state.isInEmptyState);
  const query = useQuery({
    queryKey: chatKeys.conversation(id),
    queryFn: async () => {
      try {
        return normalizeHistory(await chatClient.getConversation(id!), id!);
      } catch (error) {
        return [];
      }
    },
    enabled: Boolean(id) && !empty,
    staleTime: 0,
    gcTime: 60_000,
    refetchOnMount: 'always',
  });
  return { history: query.data ?? [], isLoading: query.isLoading };
}

export function useDeleteConversation() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (id: string) => chatClient.deleteConversation(id),
    onSuccess: async (_answer, id) => {
      queryClient.removeQueries({ queryKey: chatKeys.conversation(id) });
      await queryClient.invalidateQueries({ queryKey: chatKeys.conversations });
      if (chatStore.getState().activeConversationId === id) chatStore.getState().setActiveConversation(null);
      toast({ title: 'Conversación eliminada', description: 'La conversación se eliminó correctamente', variant: 'success' });
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al eliminar la conversación', error), variant: 'destructive' }),
  });
}

/** The stored token, once read: the input stays disabled until then. */
// The token the chat last read: the chat opened again takes input in its first
// render instead of a round trip later (the token is read afresh behind it,
// and forgotten with the session).
let lastTokenRead = '';
onSessionEnd('chat token', () => {
  lastTokenRead = '';
});

export function useChatToken(): string {
  const [token, setToken] = useState(lastTokenRead);
  useEffect(() => {
    let live = true;
    void chatCredentials().then((credentials) => {
      lastTokenRead = credentials.token;
      if (live) setToken(credentials.token);
    });
    return () => {
      live = false;
    };
  }, []);
  return token;
}
