// The assistant beside the page on wide windows: a strip with an arrow that
// opens or closes a 400 px panel. The chat comes in its own chunk, loaded
// when the panel is first opened.

import { ChevronLeft, ChevronRight } from 'lucide-react';
import { lazy, Suspense, useState } from 'react';
import { SpinnerBox } from '@/ui/feedback';
import { Tooltip } from '@/ui/tooltip';

const ChatPanel = lazy(() => import('@/features/chat/components/ChatPanel').then((module) => ({ default: module.ChatPanel })));

export const assistantMinWindowWidth = 1024;

export function AssistantPanel() {
  const [open, setOpen] = useState(false);
  return (
    <div className="flex h-full shrink-0">
      {/* The kit's tooltip, not the system's (a title attribute): the system's stays up after the click. */}
      <Tooltip content={open ? 'Cerrar asistente' : 'Abrir asistente'} side="left">
        <button
          type="button"
          onClick={() => setOpen((current) => !current)}
          aria-expanded={open}
          aria-label={open ? 'Cerrar asistente' : 'Abrir asistente'}
          className="flex h-full w-5 items-center justify-center border-l border-slate-200 bg-slate-50 text-slate-400 hover:bg-slate-100 hover:text-brand dark:border-slate-800 dark:bg-slate-900 dark:hover:bg-slate-800"
        >
          {open ? <ChevronRight className="h-4 w-4" /> : <ChevronLeft className="h-4 w-4" />}
        </button>
      </Tooltip>
      {open && (
        <section aria-label="Asistente" data-testid="assistant-panel" className="flex h-full w-[400px] flex-col border-l border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <Suspense fallback={<SpinnerBox />}>
            <ChatPanel />
          </Suspense>
        </section>
      )}
    </div>
  );
}
