// The message box: grows with its text, Enter sends, Shift+Enter adds a line;
// while an answer streams its button stops it.

import { ArrowUp, Lightbulb, Square } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { topics } from '../logic/agents';

export function ChatInput({
  value,
  onChange,
  onSend,
  onStop,
  disabled,
  streaming,
  compact,
}: {
  value: string;
  onChange: (value: string) => void;
  onSend: () => void;
  onStop: () => void;
  disabled: boolean;
  streaming: boolean;
  compact: boolean;
}) {
  const box = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    element.style.height = 'auto';
    element.style.height = `${Math.min(element.scrollHeight, 160)}px`;
  }, [value]);
  const categories = [...new Set(topics.map((topic) => topic.category))];
  return (
    <div className="grid gap-1">
      <div className="flex items-end gap-2 rounded-2xl border border-slate-300 bg-white p-2 edge-raised focus-within:border-indigo-400 dark:border-slate-700 dark:bg-slate-950">
        {!compact && (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <button type="button" aria-label="¿Qué quieres saber?" title="¿Qué quieres saber?" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full text-slate-500 hover:bg-slate-100 dark:hover:bg-slate-800">
                <Lightbulb className="h-4 w-4" />
              </button>
            </DropdownMenuTrigger>
            <DropdownMenuContent align="start" side="top" className="max-h-96 w-72 overflow-y-auto">
              <DropdownMenuLabel className="grid">
                <span className="text-sm font-semibold text-slate-800 dark:text-slate-100">¿Qué quieres saber?</span>
                <span>Selecciona un tema para empezar</span>
              </DropdownMenuLabel>
              {categories.map((category) => (
                <div key={category}>
                  <DropdownMenuSeparator />
                  <DropdownMenuLabel>{category}</DropdownMenuLabel>
                  {topics
                    .filter((topic) => topic.category === category)
                    .map((topic) => (
                      <DropdownMenuItem key={topic.label} onSelect={() => onChange(topic.prompt)} className="grid gap-0">
                        <span className="font-medium">{topic.label}</span>
                        <span className="text-xs text-slate-500">{topic.description}</span>
                      </DropdownMenuItem>
                    ))}
                </div>
              ))}
            </DropdownMenuContent>
          </DropdownMenu>
        )}
        <textarea
          ref={box}
          rows={1}
          value={value}
          disabled={disabled}
          data-testid="chat-input"
          placeholder={compact ? 'Escribe un mensaje...' : 'Escribe tu mensaje...'}
          onChange={(event) => onChange(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter' && !event.shiftKey) {
              event.preventDefault();
              if (!streaming && value.trim()) onSend();
            }
          }}
          className="max-h-40 min-h-9 flex-1 resize-none bg-transparent px-2 py-2 text-sm outline-none placeholder:text-slate-400 disabled:opacity-60"
        />
        {streaming ? (
          <button type="button" aria-label="Detener" onClick={onStop} className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-slate-900 text-white dark:bg-slate-100 dark:text-slate-900">
            <Square className="h-3.5 w-3.5" />
          </button>
        ) : (
          <button
            type="button"
            aria-label="Enviar"
            data-testid="chat-send"
            disabled={disabled || !value.trim()}
            onClick={onSend}
            className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-indigo-600 text-white disabled:opacity-40"
          >
            <ArrowUp className="h-4 w-4" />
          </button>
        )}
      </div>
      {!compact && <p className="text-center text-[11px] text-slate-400">Enter enviar • Shift + Enter nueva línea</p>}
    </div>
  );
}
