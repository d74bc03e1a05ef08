import type { ChatPart } from '@/services/assistant/chat-stream';
import { agents, withAgentCommand } from './agents';
import { newConversationId, normalizeHistory } from './conversation';
import { safeFileName, saveDialogFilters } from './file-download';
import { fileSizeText, gatherFileParts, showsThinking, stepFace, stepNote, toolFamily, toolStepName, toolSteps } from './message-parts';

describe('conversation ids', () => {
  it('draws 14 characters of 0-9, A-Z, a-z and skips the bytes 62 and 63', () => {
    // 62 and 63 (and 126 = 62 after the mask) would give a skewed character.
    const bytes = [62, 63, 126, 0, 10, 36, 61, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11];
    const source = (count: number) => Uint8Array.from(bytes.splice(0, count));
    expect(newConversationId(source)).toBe('0Aaz123456789B');
    expect(newConversationId()).toMatch(/^[0-9A-Za-z]{14}$/);
  });
});

describe('history', () => {
  it('keeps a list content as parts, turns text into one part and drops empty answers', () => {
    const now = () => new Date('2025-03-10T12:00:00Z');
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const messages = normalizeHistory(
      {
        messages: [
          { role: 'user', content: ['a list'], created_at: '2025-03-10T10:00:00Z' },
          { id: 'm2', role: 'assistant', content: 'Hola', timestamp: '2025-03-10T10:01:00Z' },
          { role: 'assistant', content: '   ' },
          { role: 'assistant', content: [] },
          { role: 'assistant' },
          { role: 'assistant', parts: [{ type: 'text', text: 'con partes' }] },
        ],
      },
      'c1',
      now,
    );
    expect(messages).toEqual([
      { id: 'msg-c1-0', role: 'user', createdAt: '2025-03-10T10:00:00Z', content: '', parts: ['a list'] },
      { id: 'm2', role: 'assistant', createdAt: '2025-03-10T10:01:00Z', content: 'Hola', parts: [{ type: 'text', text: 'Hola' }] },
      { id: 'msg-c1-2', role: 'assistant', createdAt: '2025-03-10T12:00:00.000Z', content: '', parts: [{ type: 'text', text: 'con partes' }] },
    ]);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(normalizeHistory(null, 'c1')).toEqual([]);
  });
});

describe('message parts', () => {
  it.each([
    [1023, '1023 B'],
    [1536, '1.5 KB'],
    [5 * 1024 ** 2, '5.0 MB'],
    [1073741824, '1.00 GB'],
  ])('%i bytes read %s', (bytes, text) => expect(fileSizeText(bytes)).toBe(text));

  it.each([
    ['reports_sales_summary', 'Sales Summary', 'Reporte'],
    ['search_products', 'Products', 'Búsqueda'],
    ['directory_list_clients', 'List Clients', 'Directorio'],
    ['code_execution', 'Code Execution', 'Herramienta'],
  ])('names the step %s "%s" of the family %s', (tool, name, family) => {
    expect(toolStepName(tool)).toBe(name);
    expect(toolFamily(tool)).toBe(family);
  });

  const file = { fileId: 'f1', filename: 'informe.xlsx', sizeBytes: 1536, mime: 'application/vnd.ms-excel' };
  const parts: ChatPart[] = [
    { type: 'dynamic-tool', toolName: 'reports_sales_summary', toolCallId: 'c1', state: 'output-available' },
    { type: 'text', text: 'Analicé las ventas.' },
    { type: 'tool-generate_file', toolCallId: 'c2', state: 'output-available', output: file },
    { type: 'dynamic-tool', toolName: 'generate_file', toolCallId: 'c2', state: 'output-available', output: file },
    { type: 'tool-call', toolName: 'generate_file', toolCallId: 'c3' },
    { type: 'tool-result', toolName: 'generate_file', toolCallId: 'c3', result: { ...file, fileId: 'f3' } },
    { type: 'dynamic-tool', toolName: 'generate_file', toolCallId: 'c4', state: 'output-error', errorText: 'falló' },
    { type: 'dynamic-tool', toolName: 'generate_file', toolCallId: 'c5', state: 'executing' },
    { type: 'text', text: '| Mes | Total |' },
  ];

  it('shows one chip per toolCallId, failed and pending files as such', () => {
    expect(gatherFileParts(parts).map((entry) => [entry.toolCallId, entry.status, entry.output?.fileId])).toEqual([
      ['c2', 'ready', 'f1'],
      ['c3', 'ready', 'f3'],
      ['c4', 'failed', undefined],
      ['c5', 'pending', undefined],
    ]);
  });

  it('counts only the tools that are not files as steps, each with the text that follows it', () => {
    const steps = toolSteps(parts);
    expect(steps.map((step) => step.toolCallId)).toEqual(['c1']);
    expect(stepNote(parts, steps[0])).toBe('Analicé las ventas.');
  });

  it.each([
    [0, 100, true, false, 'running'],
    [0, 650, true, false, 'done'],
    [0, 650, true, true, 'running'],
    [1, 500, true, false, 'hidden'],
    [1, 700, true, false, 'running'],
    [3, 0, false, true, 'done'],
  ])('step %i at %i ms (stream %s, tool running %s) is %s', (index, elapsed, active, running, face) => {
    expect(stepFace(index, elapsed, active, running)).toBe(face);
  });

  it('thinks until the answer shows text or a tool', () => {
    const user = { id: 'u', role: 'user' as const, createdAt: '', content: 'hola', parts: [{ type: 'text', text: 'hola' }] };
    const answer = (answerParts: ChatPart[]) => ({ id: 'a', role: 'assistant' as const, createdAt: '', content: '', parts: answerParts });
    expect(showsThinking([user], true)).toBe(true);
    expect(showsThinking([user, answer([{ type: 'text', text: '' }])], true)).toBe(true);
    expect(showsThinking([user, answer([{ type: 'text', text: 'Ho' }])], true)).toBe(false);
    expect(showsThinking([user], false)).toBe(false);
  });
});

describe('tool cards and the save dialog', () => {
  it('appends the command of a card to the input, or sets it alone', () => {
    expect(withAgentCommand('precio del cobre', agents.web_search)).toBe('precio del cobre | @web_search');
    expect(withAgentCommand('  ', agents.reports)).toBe('@reports');
  });

  it.each([
    ['informe.xlsx', [{ name: 'XLSX', extensions: ['xlsx'] }]],
    ['LEEME', []],
    ['.bashrc', []],
  ])('offers %s the filters %j', (name, filters) => expect(saveDialogFilters(name)).toEqual(filters));

  it.each([
    ['informe.xlsx', 'informe.xlsx'],
    ['../../.config/autostart/x.desktop', 'x.desktop'],
    ['C:\\Users\\a\\ventas.csv', 'ventas.csv'],
    ['..', 'archivo'],
    [undefined, 'archivo'],
  ])('suggests %s as %s', (name, safe) => expect(safeFileName(name)).toBe(safe));
});
