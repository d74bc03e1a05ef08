// "/chat": the assistant with the user's conversations.

import { FlaskConical } from 'lucide-react';
import { ChatContainer } from './ChatContainer';
import { ChatSidebar } from './ChatSidebar';

export function ChatPage() {
  return (
    <div className="-m-6 flex h-[calc(100%+3rem)] min-h-0 flex-col">
      <div className="flex items-start gap-3 border-b border-amber-200 bg-amber-50 px-6 py-2.5 text-sm text-amber-900 dark:border-amber-900 dark:bg-amber-950 dark:text-amber-200">
        <FlaskConical className="mt-0.5 h-4 w-4 shrink-0" />
        <p>
          <span className="font-semibold">Funcionalidad en Desarrollo</span> · La inteligencia artificial está en fase beta. Puede presentar errores o respuestas imprecisas. Úsala con precaución y verifica siempre la información proporcionada.
        </p>
      </div>
      <div className="flex min-h-0 flex-1 bg-white dark:bg-slate-950">
        <ChatSidebar />
        <div className="min-w-0 flex-1">
          <ChatContainer />
        </div>
      </div>
    </div>
  );
}
