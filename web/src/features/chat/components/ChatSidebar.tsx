// "Conversaciones": the user's conversations, searchable, collapsible to a rail.

import { format } from 'date-fns';
import { es } from 'date-fns/locale';
import { MessageSquarePlus, PanelLeftClose, PanelLeftOpen, Search, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { MessageAlert } from '@/ui/alert';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Skeleton } from '@/ui/feedback';
import { InputField } from '@/ui/input';
import { chatStore } from '../chat-store';
import { useConversations, useDeleteConversation } from '../hooks/use-chat-queries';
import { searchConversations, type ConversationEntry } from '../logic/conversation';
import { readInstant } from '@/lib/format/dates';

const dayText = (value?: string) => {
  const date = readInstant(value);
  return date ? format(date, 'dd MMM', { locale: es }) : '';
};

export function ChatSidebar() {
  const [collapsed, setCollapsed] = useState(false);
  const [search, setSearch] = useState('');
  const [doomed, setDoomed] = useState<ConversationEntry | null>(null);
  const conversations = useConversations();
  const remove = useDeleteConversation();
  const activeId = chatStore((state) => state.activeConversationId);
  const empty = chatStore((state) => state.isInEmptyState);
  const list = searchConversations(conversations.data ?? [], search);
  const newButton = (
    <button
      type="button"
      disabled={empty}
      title={empty ? 'Ya estás en una nueva conversación' : 'Nueva conversación'}
      aria-label="Nueva conversación"
      onClick={() => chatStore.getState().setActiveConversation(null)}
      className="flex items-center justify-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white disabled:opacity-50"
    >
      <MessageSquarePlus className="h-4 w-4" />
      {!collapsed && 'Nueva conversación'}
    </button>
  );
  if (collapsed)
    return (
      <aside className="flex w-14 shrink-0 flex-col items-center gap-2 border-r border-slate-200 py-3 dark:border-slate-800">
        <button type="button" aria-label="Mostrar conversaciones" onClick={() => setCollapsed(false)} className="rounded p-1.5 text-slate-500 hover:bg-slate-100">
          <PanelLeftOpen className="h-4 w-4" />
        </button>
        {newButton}
      </aside>
    );
  return (
    <aside className="flex w-64 shrink-0 flex-col gap-3 border-r border-slate-200 p-3 dark:border-slate-800" data-testid="chat-sidebar">
      <div className="flex items-center justify-between">
        <h2 className="text-sm font-semibold">Conversaciones</h2>
        <button type="button" aria-label="Ocultar conversaciones" onClick={() => setCollapsed(true)} className="rounded p-1 text-slate-500 hover:bg-slate-100 dark:hover:bg-slate-800">
          <PanelLeftClose className="h-4 w-4" />
        </button>
      </div>
      <div className="relative">
        <Search className="absolute left-2.5 top-2.5 h-4 w-4 text-slate-400" />
        <InputField value={search} onChange={(event) => setSearch(event.target.value)} placeholder="Buscar conversaciones..." className="pl-8" />
      </div>
      {newButton}
      <div className="-mx-1 flex-1 overflow-y-auto px-1">
        {conversations.isPending ? (
          [0, 1, 2, 3, 4].map((key) => <Skeleton key={key} className="mb-2 h-10" />)
        ) : conversations.isError ? (
          <MessageAlert
            title="Error al cargar conversaciones"
            message="No se pudieron cargar las conversaciones"
            onRetry={() => void conversations.refetch()}
            retrying={conversations.isFetching}
          />
        ) : list.length === 0 ? (
          <div className="py-6 text-center text-sm text-slate-500">
            {search.trim() ? (
              'No se encontraron conversaciones'
            ) : (
              <>
                <p>No hay conversaciones aún</p>
                <p className="text-xs">Crea una nueva para empezar</p>
              </>
            )}
          </div>
        ) : (
          list.map((entry) => {
            const active = entry.id === activeId;
            return (
              <div key={entry.id} className={`group mb-1 flex items-start gap-1 rounded-lg px-2 py-2 ${active ? 'bg-indigo-50 dark:bg-indigo-950' : 'hover:bg-slate-100 dark:hover:bg-slate-800'}`}>
                <button type="button" title={entry.title} onClick={() => chatStore.getState().setActiveConversation(entry.id)} className="grid min-w-0 flex-1 text-left" data-testid="conversation-row">
                  <span className={`truncate text-sm ${active ? 'font-semibold text-indigo-700 dark:text-indigo-200' : ''}`}>{entry.title ?? 'Conversación'}</span>
                  {active && (
                    <>
                      {entry.lastMessage && <span className="truncate text-xs text-slate-500">{entry.lastMessage}</span>}
                      <span className="text-[11px] text-slate-400">
                        {dayText(entry.updatedAt)} • {entry.messageCount ?? 0} {entry.messageCount === 1 ? 'mensaje' : 'mensajes'}
                      </span>
                    </>
                  )}
                </button>
                <button type="button" aria-label="Eliminar conversación" onClick={() => setDoomed(entry)} className="rounded p-1 text-slate-400 opacity-0 hover:text-red-600 group-hover:opacity-100">
                  <Trash2 className="h-3.5 w-3.5" />
                </button>
              </div>
            );
          })
        )}
      </div>
      <ConfirmDialog
        open={doomed !== null}
        onOpenChange={(open) => !open && !remove.isPending && setDoomed(null)}
        title="¿Eliminar conversación?"
        description="Esta acción no se puede deshacer. La conversación y todos sus mensajes se eliminarán permanentemente."
        confirmText="Eliminar conversación"
        confirmVariant="destructive"
        loading={remove.isPending}
        onConfirm={() => doomed && remove.mutate(doomed.id, { onSettled: () => setDoomed(null) })}
      />
    </aside>
  );
}
