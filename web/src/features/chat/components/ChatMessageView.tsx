// One message of the conversation: the user's on the right, the assistant's
// on the left with its steps, its answer, its files and "Copiar".

import { format } from 'date-fns';
import { Bot, Check, ChevronDown, ChevronRight, Copy, Loader2, User } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import type { ChatMessage } from '@/services/assistant/chat-stream';
import { Badge } from '@/ui/badge';
import { Tooltip } from '@/ui/tooltip';
import { toast } from '@/lib/toast/toast-queue';
import { agentOf } from '../logic/agents';
import { bubbleText, copiedText, gatherFileParts, isStepRunning, stepFace, stepNote, textParts, toolFamily, toolStepName, toolSteps } from '../logic/message-parts';
import { FileChip } from './FileChip';
import { MarkdownText } from './MarkdownText';
import { readInstant } from '@/lib/format/dates';

const familyColour: Record<string, string> = { Reporte: 'text-sky-600', Búsqueda: 'text-emerald-600', Directorio: 'text-amber-600', Herramienta: 'text-indigo-600' };

export function ChatMessageView({
  message,
  compact,
  streaming,
  agentType,
  conversationId,
}: {
  message: ChatMessage;
  compact: boolean;
  streaming: boolean;
  agentType: string | null;
  conversationId: string | null;
}) {
  const time = (() => {
    const date = readInstant(message.createdAt);
    return date ? format(date, 'HH:mm') : '';
  })();
  if (message.role === 'user') {
    return (
      <div className="flex justify-end gap-2">
        <div className="max-w-[80%] whitespace-pre-wrap rounded-2xl rounded-tr-sm bg-indigo-600 px-4 py-2 text-sm text-white">{bubbleText(message.parts) || message.content}</div>
        <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-slate-200 dark:bg-slate-700">
          <User className="h-4 w-4" />
        </span>
      </div>
    );
  }
  const steps = toolSteps(message.parts);
  const text = bubbleText(message.parts);
  const files = gatherFileParts(message.parts);
  const agent = agentOf(agentType);
  return (
    <div className="flex gap-2" data-testid="assistant-message">
      <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-indigo-100 text-indigo-600 dark:bg-indigo-950">
        <Bot className="h-4 w-4" />
      </span>
      <div className="grid min-w-0 max-w-[85%] gap-2">
        <div className="flex items-center gap-2 text-xs text-slate-500">
          <span className="font-semibold text-slate-700 dark:text-slate-200">Quor Agentic</span>
          {!compact && agent && (
            <Tooltip content={agent.description}>
              <Badge variant={agent.badge}>{agent.label}</Badge>
            </Tooltip>
          )}
          <span>{time}</span>
        </div>
        {steps.length > 0 && <Steps message={message} streaming={streaming} hasText={Boolean(text)} />}
        {message.parts.length === 0 ? (
          <Bubble>Pensando...</Bubble>
        ) : (
          text && (
            <Bubble>
              <MarkdownText text={text} />
            </Bubble>
          )
        )}
        {files.map((file) =>
          file.status === 'failed' ? (
            <p key={file.toolCallId} className="text-xs text-red-600">
              No se pudo generar el archivo
            </p>
          ) : file.status === 'ready' && file.output ? (
            <FileChip key={file.toolCallId} output={file.output} conversationId={conversationId} />
          ) : (
            <p key={file.toolCallId} className="flex items-center gap-1 text-xs text-slate-500">
              <Loader2 className="h-3 w-3 animate-spin" />
              Generando archivo…
            </p>
          ),
        )}
        {!compact && text && <CopyButton text={copiedText(message.parts)} />}
      </div>
    </div>
  );
}

function Bubble({ children }: { children: React.ReactNode }) {
  return <div className="rounded-2xl rounded-tl-sm border border-slate-200 bg-white px-4 py-3 text-sm edge-raised dark:border-slate-700 dark:bg-slate-900">{children}</div>;
}

function Steps({ message, streaming, hasText }: { message: ChatMessage; streaming: boolean; hasText: boolean }) {
  const steps = toolSteps(message.parts);
  const [open, setOpen] = useState(true);
  // Open while the analysis runs, closed once the answer has its text.
  useEffect(() => {
    if (hasText) setOpen(false);
  }, [hasText]);
  const notes = textParts(message.parts).length;
  const elapsed = useElapsed(streaming);
  return (
    <div className="rounded-lg border border-slate-200 bg-slate-50 text-xs dark:border-slate-700 dark:bg-slate-900">
      <button type="button" onClick={() => setOpen(!open)} className="flex w-full items-center gap-1 px-3 py-2 font-medium text-slate-600 dark:text-slate-300">
        {open ? <ChevronDown className="h-3 w-3" /> : <ChevronRight className="h-3 w-3" />}
        {streaming && !hasText ? (
          <span className="flex items-center gap-1">
            Pensando <Loader2 className="h-3 w-3 animate-spin" />
          </span>
        ) : (
          `${open ? 'Ocultar' : 'Ver'} proceso de análisis (${steps.length} pasos)`
        )}
      </button>
      {open && (
        <ol className="grid gap-2 px-3 pb-3">
          {steps.map((step, index) => {
            const face = stepFace(index, elapsed, streaming, isStepRunning(message.parts, step));
            if (face === 'hidden') return null;
            const running = face === 'running';
            const note = notes > 1 ? stepNote(message.parts, step) : undefined;
            return (
              <li key={step.toolCallId ?? index} className="grid gap-0.5">
                <span className="flex items-center gap-2">
                  {running ? <Loader2 className={`h-3 w-3 animate-spin ${familyColour[toolFamily(step.toolName)]}`} /> : <Check className="h-3 w-3 text-emerald-600" />}
                  <span className="font-medium">{toolStepName(step.toolName)}</span>
                  <span className="text-slate-400">{toolFamily(step.toolName)}</span>
                </span>
                {note && <em className="pl-5 text-slate-500">{note}</em>}
              </li>
            );
          })}
        </ol>
      )}
    </div>
  );
}

/** Milliseconds since the stream began, ticking while it runs. */
function useElapsed(active: boolean): number {
  const started = useRef(Date.now());
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!active) return;
    const timer = setInterval(() => setNow(Date.now()), 100);
    return () => clearInterval(timer);
  }, [active]);
  return now - started.current;
}

function CopyButton({ text }: { text: string }) {
  const [copied, setCopied] = useState(false);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(text);
      setCopied(true);
      toast({ title: 'Copiado', description: 'Mensaje copiado al portapapeles', duration: 2000 });
      setTimeout(() => setCopied(false), 2000);
    } catch {
      toast({ title: 'Error', description: 'No se pudo copiar el mensaje', variant: 'destructive' });
    }
  };
  return (
    <button type="button" onClick={copy} className="flex w-fit items-center gap-1 text-xs text-slate-500 hover:text-slate-800">
      {copied ? <Check className="h-3 w-3" /> : <Copy className="h-3 w-3" />}
      {copied ? 'Copiado' : 'Copiar'}
    </button>
  );
}

export function ThinkingIndicator() {
  return (
    <div className="flex items-center gap-2 text-sm text-slate-500" data-testid="thinking">
      <span className="flex h-8 w-8 items-center justify-center rounded-full bg-indigo-100 text-indigo-600 dark:bg-indigo-950">
        <Bot className="h-4 w-4" />
      </span>
      <span className="font-semibold text-slate-700 dark:text-slate-200">Quor Agentic</span>
      <span className="flex items-center gap-1">
        Pensando... <Loader2 className="h-3 w-3 animate-spin" />
      </span>
    </div>
  );
}
