// The assistant beside the page on wide windows: a strip with an arrow that
// opens or closes a 400 px panel. The chat itself mounts into the panel.

import { ChevronLeft, ChevronRight, Sparkles } from 'lucide-react';
import { useState } from 'react';

export const assistantMinWindowWidth = 1024;

export function AssistantPanel() {
  const [open, setOpen] = useState(false);
  return (
    <div className="flex h-full shrink-0">
      <button
        type="button"
        onClick={() => setOpen((current) => !current)}
        aria-expanded={open}
        aria-label={open ? 'Cerrar asistente' : 'Abrir asistente'}
        title={open ? 'Cerrar asistente' : 'Abrir asistente'}
        className="flex h-full w-5 items-center justify-center border-l border-slate-200 bg-slate-50 text-slate-400 hover:bg-slate-100 hover:text-brand dark:border-slate-800 dark:bg-slate-900 dark:hover:bg-slate-800"
      >
        {open ? <ChevronRight className="h-4 w-4" /> : <ChevronLeft className="h-4 w-4" />}
      </button>
      {open && (
        <section aria-label="Asistente" data-testid="assistant-panel" className="flex h-full w-[400px] flex-col border-l border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <header className="flex h-11 shrink-0 items-center gap-2 border-b border-slate-200 px-4 text-sm font-medium text-slate-700 dark:border-slate-800 dark:text-slate-200">
            <Sparkles className="h-4 w-4 text-brand" aria-hidden />
            Asistente
          </header>
          <div className="min-h-0 flex-1 overflow-y-auto" />
        </section>
      )}
    </div>
  );
}
