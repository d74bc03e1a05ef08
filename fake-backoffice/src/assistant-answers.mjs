// The assistant's answers: the routing agent a question goes to, and the
// streamed events each agent answers with (text, a tool call and its result,
// for reports a generated CSV file, a finish), as the stored answer keeps them.

import { randomUUID } from 'node:crypto';

const agentTypes = new Set(['reports', 'web_search', 'search', 'pricing', 'general']);
const commands = { '@reports': 'reports', '@web_search': 'web_search', '@search': 'search', '@pricing': 'pricing', '@chat': 'general' };

/** The routing agent: the request's metadata, else a " | @command" at the end of the question. */
export function routingAgent(body, question) {
  const chosen = body?.metadata?.routingAgent;
  if (agentTypes.has(chosen)) return chosen;
  const command = /\|\s*(@\w+)\s*$/.exec(question)?.[1];
  return commands[command] ?? 'general';
}

export function questionOf(body) {
  const last = Array.isArray(body?.messages) ? body.messages.filter((message) => message?.role === 'user').at(-1) : undefined;
  if (!last) return String(body?.message ?? '');
  const fromParts = Array.isArray(last.parts) ? last.parts.filter((part) => part?.type === 'text').map((part) => part.text).join('') : '';
  return fromParts || (typeof last.content === 'string' ? last.content : '');
}

const salesCsv = 'mes;ventas;tickets\r\noctubre;1250000,50;412\r\nnoviembre;1380400,00;455\r\ndiciembre;1512300,75;498\r\n';

/** The events of one answer, and the file it made (if any). */
export function answerOf(agent, question, origin, conversationId) {
  const events = [];
  const tool = (toolCallId, toolName, input, output) => {
    events.push({ type: 'tool-input-start', toolCallId, toolName });
    events.push({ type: 'tool-input-available', toolCallId, toolName, input });
    events.push({ type: 'tool-output-available', toolCallId, output });
  };
  const say = (id, words) => {
    events.push({ type: 'text-start', id });
    // Sent in small pieces, as the service streams them.
    for (const piece of words.match(/[\s\S]{1,24}/g) ?? []) events.push({ type: 'text-delta', id, delta: piece });
    events.push({ type: 'text-end', id });
  };
  let file;
  events.push({ type: 'start' });
  if (agent === 'reports') {
    tool(`call-${randomUUID()}`, 'reports_sales_summary', { period: 'month' }, { months: 3, total: 4143701.25 });
    say('t1', 'Revisé las ventas de los últimos tres meses de tus locales.');
    const fileId = `file-${randomUUID()}`;
    file = { fileId, filename: 'ventas-del-mes.csv', sizeBytes: Buffer.byteLength(salesCsv), mime: 'text/csv', bytes: Buffer.from(salesCsv, 'utf8') };
    const output = { fileId, filename: file.filename, sizeBytes: file.sizeBytes, mime: file.mime, downloadUrl: `${origin}/api/public-files/${encodeURIComponent(conversationId)}/${fileId}` };
    tool(`call-${randomUUID()}`, 'generate_file', { format: 'csv' }, output);
    say(
      't2',
      [
        '## Ventas de diciembre',
        '',
        'Este mes vendiste **$ 1.512.300,75** en 498 tickets, un 9,6 % más que en noviembre.',
        '',
        '| Mes | Ventas | Tickets |',
        '| --- | ---: | ---: |',
        '| Octubre | $ 1.250.000,50 | 412 |',
        '| Noviembre | $ 1.380.400,00 | 455 |',
        '| Diciembre | $ 1.512.300,75 | 498 |',
        '',
        'Te dejé el detalle en una planilla para descargar.',
      ].join('\n'),
    );
  } else if (agent === 'web_search') {
    tool(`call-${randomUUID()}`, 'web_search', { query: question }, { results: 2 });
    say('t1', 'Busqué en dos fuentes públicas.');
    say('t2', `Esto encontré sobre "${question.replace(/\|\s*@\w+\s*$/, '').trim()}":\n\n- Fuente: [Banco Central](https://www.bcra.gob.ar/)\n- Los valores cambian durante el día.`);
  } else {
    tool(`call-${randomUUID()}`, 'search_products', { text: question }, { found: 0 });
    say('t1', 'No hizo falta buscar en otras fuentes.');
    say('t2', `Recibí tu consulta: "${question}". Soy Quor Agentic, el asistente de demostración.`);
  }
  events.push({ type: 'finish', finishReason: 'stop' });
  events.push({ type: 'finish' });
  return { events, file };
}

/** What the stored answer keeps of the events: its parts, as the page rebuilds them. */
export function partsOf(events) {
  const parts = [];
  for (const event of events) {
    if (event.type === 'text-start') parts.push({ type: 'text', text: '' });
    else if (event.type === 'text-delta') parts.at(-1).text += event.delta;
    else if (event.type === 'tool-input-available') parts.push({ type: 'dynamic-tool', toolCallId: event.toolCallId, toolName: event.toolName, state: 'output-available', input: event.input });
    else if (event.type === 'tool-output-available') parts.find((part) => part.toolCallId === event.toolCallId).output = event.output;
  }
  return parts;
}
