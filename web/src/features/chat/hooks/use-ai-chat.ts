// The chat exchange of the page and of the panel: sends a message, follows
// the streamed answer, stops it or asks for it again.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useRef, useState } from 'react';
import { chatCredentials } from '@/services/assistant/chat-client';
import { streamChat, type ChatMessage, type ChatStatus } from '@/services/assistant/chat-stream';
import { renewalCount, renewedToken } from '@/services/session/token-renewal';
import { callFailureText } from '@/lib/errors/error-text';
import { toast } from '@/lib/toast/toast-queue';
import { chatStore } from '../chat-store';
import { newConversationId } from '../logic/conversation';
import { chatKeys, useConversationHistory } from './use-chat-queries';

export function useAIChat({ onConversationCreated }: { onConversationCreated?: (id: string) => void } = {}) {
  const queryClient = useQueryClient();
  const activeId = chatStore((state) => state.activeConversationId);
  const { history, isLoading: isLoadingHistory } = useConversationHistory();
  const [messages, setMessages] = useState<ChatMessage[]>(history);
  const [status, setStatus] = useState<ChatStatus>('ready');
  const conversationId = useRef<string | null>(activeId);
  const abort = useRef<AbortController | null>(null);

  useEffect(() => {
    conversationId.current = activeId;
  }, [activeId]);

  // The service's history replaces what the hook shows, unless it is still empty.
  useEffect(() => {
    if (history.length > 0 || activeId === null) setMessages(history);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [activeId, history.length]);

  useEffect(() => {
    chatStore.getState().setFlags({ isStreaming: status === 'streaming', isGenerating: status === 'submitted' || status === 'streaming', isLoadingHistory, messages });
  }, [status, isLoadingHistory, messages]);

  // Leaving the page or the panel ends a running answer.
  useEffect(() => () => abort.current?.abort(), []);

  const run = useCallback(
    async (base: ChatMessage[], routingAgent?: string) => {
      const controller = new AbortController();
      abort.current = controller;
      const answerId = `assistant-${newConversationId()}`;
      const startedAt = new Date().toISOString();
      setMessages(base);
      setStatus('submitted');
      try {
        const sentAt = renewalCount();
        const credentials = await chatCredentials();
        await streamChat({ messages: base, conversationId: conversationId.current, metadata: routingAgent ? { routingAgent } : undefined }, credentials, {
          signal: controller.signal,
          renewToken: () => renewedToken(sentAt),
          onHeaders: ({ conversationId: confirmed, agentType }) => {
            if (agentType) chatStore.getState().setFlags({ currentAgentType: agentType });
            if (!confirmed) return;
            conversationId.current = confirmed;
            if (confirmed !== chatStore.getState().activeConversationId) onConversationCreated?.(confirmed);
          },
          onParts: (parts) => {
            setStatus('streaming');
            setMessages([...base, { id: answerId, role: 'assistant', createdAt: startedAt, content: '', parts }]);
          },
        });
        setStatus('ready');
        await Promise.all([
          queryClient.invalidateQueries({ queryKey: chatKeys.conversation(conversationId.current) }),
          queryClient.invalidateQueries({ queryKey: chatKeys.conversations }),
        ]);
      } catch (error) {
        if (controller.signal.aborted) {
          setStatus('ready');
          return;
        }
        console.error('[chat] the answer failed', error);
        setStatus('error');
        // An answer that stopped coming (the stream's limit) or a lost connection says so.
        toast({ title: 'Error', description: callFailureText(error, 'Ocurrió un error al enviar el mensaje'), variant: 'destructive' });
      } finally {
        if (abort.current === controller) abort.current = null;
      }
    },
    [onConversationCreated, queryClient],
  );

  const sendMessage = useCallback(
    (text: string, routingAgent?: string) => {
      if (!text.trim()) return;
      const user: ChatMessage = { id: `user-${newConversationId()}`, role: 'user', createdAt: new Date().toISOString(), content: text, parts: [{ type: 'text', text }] };
      void run([...messages, user], routingAgent);
    },
    [messages, run],
  );

  const regenerate = useCallback(() => {
    const lastUser = messages.findLastIndex((message) => message.role === 'user');
    if (lastUser >= 0) void run(messages.slice(0, lastUser + 1));
  }, [messages, run]);

  const stop = useCallback(() => {
    abort.current?.abort();
    setStatus('ready');
  }, []);

  return {
    messages,
    status,
    isLoading: status === 'submitted' || status === 'streaming',
    isStreaming: status === 'streaming',
    isLoadingHistory,
    sendMessage,
    regenerate,
    stop,
  };
}
