// What a chat message shows of its parts: the tool steps, the generated
// files, the bubble's text and whether the assistant is still thinking.

import type { ChatMessage, ChatPart } from '@/services/assistant/chat-stream';

export type FileOutput = { fileId?: string; filename?: string; sizeBytes?: number; mime?: string; downloadUrl?: string };

const toolTypes = new Set(['dynamic-tool', 'tool-code_execution', 'tool-call']);

export function isFilePart(part: ChatPart): boolean {
  if (part.type === 'tool-generate_file') return true;
  return (part.type === 'dynamic-tool' || part.type === 'tool-call' || part.type === 'tool-result') && part.toolName === 'generate_file';
}

/** The steps of the analysis: tool parts that are not files. */
export const toolSteps = (parts: readonly ChatPart[]) => parts.filter((part) => toolTypes.has(part.type) && !isFilePart(part));

export const textParts = (parts: readonly ChatPart[]) => parts.filter((part) => part.type === 'text' && typeof part.text === 'string');

/** The bubble shows the last text part. */
export const bubbleText = (parts: readonly ChatPart[]) => textParts(parts).at(-1)?.text ?? '';

/** The text a step shows beneath it: the first text part after it, the bubble's own excepted. */
export function stepNote(parts: readonly ChatPart[], step: ChatPart): string | undefined {
  const texts = textParts(parts);
  const notes = new Set(texts.slice(0, -1));
  const from = parts.indexOf(step);
  return parts.slice(from + 1).find((part) => notes.has(part))?.text;
}

const familyPrefixes = [
  ['reports_', 'Reporte'],
  ['search_', 'Búsqueda'],
  ['directory_', 'Directorio'],
] as const;

/** "reports_sales_summary" → "Sales Summary". */
export function toolStepName(toolName: string | undefined): string {
  let name = toolName ?? '';
  for (const [prefix] of familyPrefixes) if (name.startsWith(prefix)) name = name.slice(prefix.length);
  return name
    .split('_')
    .filter(Boolean)
    .map((word) => word[0]!.toUpperCase() + word.slice(1))
    .join(' ');
}

export function toolFamily(toolName: string | undefined): string {
  return familyPrefixes.find(([prefix]) => (toolName ?? '').startsWith(prefix))?.[1] ?? 'Herramienta';
}

/** A tool-call step runs until a tool-result of its id exists. */
export function isStepRunning(parts: readonly ChatPart[], step: ChatPart): boolean {
  if (step.type === 'tool-call') return !parts.some((part) => part.type === 'tool-result' && part.toolCallId === step.toolCallId);
  return step.state === 'executing' || step.state === 'streaming' || step.state === 'input-streaming';
}

export type GatheredFile = { toolCallId: string; status: 'ready' | 'failed' | 'pending'; output?: FileOutput };

const outputOf = (part: ChatPart) => (part.output ?? part.result) as FileOutput | undefined;

/** One entry per toolCallId; the output from the part, or from its tool-result. */
export function gatherFileParts(parts: readonly ChatPart[]): GatheredFile[] {
  const seen = new Map<string, GatheredFile>();
  for (const part of parts.filter(isFilePart)) {
    const toolCallId = part.toolCallId ?? `file-${seen.size}`;
    if (seen.has(toolCallId)) continue;
    const output = outputOf(part) ?? outputOf(parts.find((entry) => entry.type === 'tool-result' && entry.toolCallId === toolCallId) ?? { type: '' });
    const failed = part.state === 'output-error' || Boolean(part.errorText);
    seen.set(toolCallId, { toolCallId, status: failed ? 'failed' : output?.fileId ? 'ready' : 'pending', output });
  }
  return [...seen.values()];
}

/** "{n} B", "{x.x} KB", "{x.x} MB", else "{x.xx} GB". */
export function fileSizeText(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 ** 2) return `${(bytes / 1024).toFixed(1)} KB`;
  if (bytes < 1024 ** 3) return `${(bytes / 1024 ** 2).toFixed(1)} MB`;
  return `${(bytes / 1024 ** 3).toFixed(2)} GB`;
}

const thinkingTypes = new Set(['text', 'tool-call', 'dynamic-tool', 'tool-code_execution']);

/** The thinking row: while loading, when the answer has not begun to show. */
export function showsThinking(messages: readonly ChatMessage[], loading: boolean): boolean {
  if (!loading) return false;
  const lastUser = messages.findLastIndex((message) => message.role === 'user');
  const lastAssistant = messages.findLastIndex((message) => message.role === 'assistant');
  if (lastUser > lastAssistant) return true;
  if (lastAssistant < 0) return false;
  return !messages[lastAssistant].parts.some((part) => thinkingTypes.has(part.type) && (part.type !== 'text' || Boolean(part.text)));
}

/** "Copiar": every text part, one per line. */
export const copiedText = (parts: readonly ChatPart[]) => textParts(parts).map((part) => part.text).join('\n');

export type StepFace = 'hidden' | 'running' | 'done';

/**
 * While the stream runs, steps appear 600 ms apart and each spins for 500 ms
 * before its check mark (longer while its tool has not answered); once the
 * stream is over every step shows done.
 */
export function stepFace(index: number, elapsedMs: number, streamActive: boolean, toolRunning: boolean): StepFace {
  if (!streamActive) return 'done';
  const shownAt = index * 600;
  if (elapsedMs < shownAt) return 'hidden';
  return toolRunning || elapsedMs < shownAt + 500 ? 'running' : 'done';
}
