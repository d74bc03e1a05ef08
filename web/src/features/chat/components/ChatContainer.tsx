// The chat area shared by the page (full) and the side panel (compact): the
// messages, the thinking row and the input, or the page's empty state.

import { Loader2, Sparkles } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { Badge } from '@/ui/badge';
import { chatStore } from '../chat-store';
import { useAIChat } from '../hooks/use-ai-chat';
import { useChatToken } from '../hooks/use-chat-queries';
import { agents, examplePrompts, toolCards, withAgentCommand, type AgentType } from '../logic/agents';
import { newConversationId } from '../logic/conversation';
import { showsThinking } from '../logic/message-parts';
import { ChatInput } from './ChatInput';
import { ChatMessageView, ThinkingIndicator } from './ChatMessageView';

export function ChatContainer({ compact = false }: { compact?: boolean }) {
  const activeId = chatStore((state) => state.activeConversationId);
  const empty = chatStore((state) => state.isInEmptyState);
  const agentType = chatStore((state) => state.currentAgentType);
  const chat = useAIChat({ onConversationCreated: (id) => chatStore.getState().setActiveConversation(id) });
  const token = useChatToken();
  const [input, setInput] = useState('');
  const [routingAgent, setRoutingAgent] = useState<AgentType | undefined>();
  const list = useRef<HTMLDivElement>(null);
  const shownCount = useRef(0);

  // Follows the end: smoothly for a new message, at once when already near it.
  useEffect(() => {
    const element = list.current;
    if (!element) return;
    const added = chat.messages.length > shownCount.current;
    shownCount.current = chat.messages.length;
    const nearEnd = element.scrollHeight - element.scrollTop - element.clientHeight < 120;
    if (added) element.scrollTo({ top: element.scrollHeight, behavior: 'smooth' });
    else if (nearEnd) element.scrollTop = element.scrollHeight;
  }, [chat.messages]);

  const submit = () => {
    if (!input.trim()) return;
    if (chatStore.getState().isInEmptyState) chatStore.getState().setActiveConversation(newConversationId());
    chat.sendMessage(input, routingAgent);
    setInput('');
    setRoutingAgent(undefined);
  };
  const inputBox = (
    <ChatInput value={input} onChange={setInput} onSend={submit} onStop={chat.stop} disabled={!token || chat.isLoading} streaming={chat.isStreaming} compact={compact} />
  );

  if (empty && !compact && chat.messages.length === 0) {
    return (
      <div className="flex h-full min-h-0 flex-col">
        <div className="flex-1 overflow-y-auto">
          <div className="mx-auto grid max-w-2xl gap-6 px-4 py-8 text-center">
            <div className="grid justify-items-center gap-2">
              <span className="flex h-12 w-12 items-center justify-center rounded-2xl bg-indigo-600 text-white shadow">
                <Sparkles className="h-6 w-6" />
              </span>
              <h2 className="text-2xl font-semibold">Quor Agentic</h2>
              <p className="text-sm text-slate-500">Tu asistente inteligente para consultar información de tu negocio, generar reportes y buscar en la web</p>
            </div>
            <div className="grid gap-2 text-left">
              <p className="text-sm font-medium">Pregúntale sobre tu negocio</p>
              <div className="grid gap-2 sm:grid-cols-2">
                {examplePrompts.map((prompt) => (
                  <button key={prompt} type="button" onClick={() => setInput(prompt)} className="rounded-lg border border-slate-200 bg-white px-3 py-2 text-left text-sm hover:border-indigo-300 dark:border-slate-700 dark:bg-slate-900">
                    {prompt}
                  </button>
                ))}
              </div>
            </div>
            <div className="grid gap-2 text-left">
              <p className="text-sm font-medium">Herramientas disponibles</p>
              <div className="grid gap-2 sm:grid-cols-3">
                {toolCards.map((type) => {
                  const agent = agents[type];
                  return (
                    <button
                      key={type}
                      type="button"
                      onClick={() => {
                        setRoutingAgent(type);
                        setInput(withAgentCommand(input, agent));
                      }}
                      className={`grid gap-1 rounded-lg border bg-white p-3 text-left text-sm dark:bg-slate-900 ${routingAgent === type ? 'border-indigo-400 ring-1 ring-indigo-300' : 'border-slate-200 hover:border-indigo-300 dark:border-slate-700'}`}
                    >
                      <span className="flex items-center justify-between gap-2">
                        <span className="font-medium">{agent.label}</span>
                        <Badge variant={agent.badge}>{agent.command}</Badge>
                      </span>
                      <span className="text-xs text-slate-500">{agent.description}</span>
                    </button>
                  );
                })}
              </div>
            </div>
            <p className="text-xs text-slate-500">
              💡 Tip: Haz clic en una herramienta o agrega el comando al final de tu mensaje <code>| @reports</code>, <code>| @web_search</code>, <code>| @chat</code>
            </p>
          </div>
        </div>
        <div className="mx-auto w-full max-w-3xl px-4 pb-2">{inputBox}</div>
      </div>
    );
  }

  return (
    <div className="flex h-full min-h-0 flex-col">
      <div ref={list} className={`flex-1 overflow-y-auto ${compact ? 'px-3 py-3' : 'px-6 py-4'}`}>
        <div className={`mx-auto grid gap-4 ${compact ? '' : 'max-w-3xl'}`}>
          {chat.isLoadingHistory && chat.messages.length === 0 ? (
            <p className="flex items-center justify-center gap-2 py-10 text-sm text-slate-500">
              <Loader2 className="h-4 w-4 animate-spin" />
              {compact ? '' : 'Cargando conversación...'}
            </p>
          ) : (
            chat.messages.map((message, index) => (
              <ChatMessageView
                key={message.id}
                message={message}
                compact={compact}
                streaming={chat.isLoading && index === chat.messages.length - 1}
                agentType={agentType}
                conversationId={activeId}
              />
            ))
          )}
          {showsThinking(chat.messages, chat.isLoading) && <ThinkingIndicator />}
        </div>
      </div>
      <div className={compact ? 'border-t border-slate-200 p-2 dark:border-slate-800' : 'mx-auto w-full max-w-3xl px-4 pb-2'}>{inputBox}</div>
    </div>
  );
}
