// The chat state shared by the chat page and the side panel, so both show the
// same conversation.

import { create } from 'zustand';
import type { ChatMessage } from '@/services/assistant/chat-stream';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type ChatState = {
  activeConversationId: string | null;
  messages: ChatMessage[];
  isStreaming: boolean;
  isGenerating: boolean;
  isLoadingHistory: boolean;
  currentAgentType: string | null;
  isInEmptyState: boolean;
  setActiveConversation: (id: string | null) => void;
  setFlags: (flags: Partial<Pick<ChatState, 'isStreaming' | 'isGenerating' | 'isLoadingHistory' | 'currentAgentType' | 'messages'>>) => void;
};

export const chatStore = create<ChatState>()((set) => ({
  activeConversationId: null,
  messages: [],
  isStreaming: false,
  isGenerating: false,
  isLoadingHistory: false,
  currentAgentType: null,
  isInEmptyState: true,
  setActiveConversation: (id) =>
    set(id === null ? { activeConversationId: null, isInEmptyState: true, messages: [], currentAgentType: null } : { activeConversationId: id, isInEmptyState: false }),
  setFlags: (flags) => set(flags),
}));

forgetOnSignOut('assistant chat', chatStore);
