// The assistant beside every other page: the same conversation as "/chat".

import { ExternalLink, MessageSquarePlus, Sparkles } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router';
import { Button } from '@/ui/button';
import { chatStore } from '../chat-store';
import { ChatContainer } from './ChatContainer';
import { destinations } from '@/lib/destinations';

export function ChatPanel() {
  const activeId = chatStore((state) => state.activeConversationId);
  const messages = chatStore((state) => state.messages);
  const streaming = chatStore((state) => state.isStreaming);
  const [started, setStarted] = useState(false);
  const showStart = !started && activeId === null && messages.length === 0;
  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex h-11 shrink-0 items-center gap-2 border-b border-slate-200 px-3 text-sm font-medium dark:border-slate-800">
        <Sparkles className="h-4 w-4 text-brand" aria-hidden />
        <span className="flex-1">Quor Agentic</span>
        {streaming && <span className="h-2 w-2 animate-pulse rounded-full bg-emerald-500" aria-label="Respondiendo" />}
        <button
          type="button"
          aria-label="Nueva conversación"
          title="Nueva conversación"
          disabled={activeId === null && messages.length === 0}
          onClick={() => chatStore.getState().setActiveConversation(null)}
          className="rounded p-1 text-slate-500 hover:bg-slate-100 disabled:opacity-40 dark:hover:bg-slate-800"
        >
          <MessageSquarePlus className="h-4 w-4" />
        </button>
        <Link to={destinations.chat.href()} aria-label="Abrir en página completa" title="Abrir en página completa" className="rounded p-1 text-slate-500 hover:bg-slate-100 dark:hover:bg-slate-800">
          <ExternalLink className="h-4 w-4" />
        </Link>
      </header>
      <div className="min-h-0 flex-1">
        {showStart ? (
          <div className="flex h-full flex-col items-center justify-center gap-3 px-8 text-center">
            <span className="flex h-12 w-12 items-center justify-center rounded-2xl bg-indigo-600 text-white">
              <Sparkles className="h-6 w-6" />
            </span>
            <h3 className="text-base font-semibold">Chateá con Quor Agentic</h3>
            <p className="text-sm text-slate-500">Preguntá sobre tu negocio, generá reportes o buscá información al instante.</p>
            <Button
              onClick={() => {
                chatStore.getState().setActiveConversation(null);
                setStarted(true);
              }}
            >
              Iniciar chat
            </Button>
          </div>
        ) : (
          <ChatContainer compact />
        )}
      </div>
      <footer className="border-t border-slate-200 px-3 py-2 text-center text-xs dark:border-slate-800">
        <Link to={destinations.chat.href()} className="text-indigo-600 hover:underline dark:text-indigo-300">
          Ver historial completo →
        </Link>
      </footer>
    </div>
  );
}
