// The assistant service: conversations, the streamed chat answer and the
// files it generates, and the bulk analysis of product spreadsheets.

import { randomUUID } from 'node:crypto';
import { notFound } from './handler-kit.mjs';

const agentTypes = new Set(['reports', 'web_search', 'search', 'pricing', 'general']);
const commands = { '@reports': 'reports', '@web_search': 'web_search', '@search': 'search', '@pricing': 'pricing', '@chat': 'general' };

/** The routing agent: the request's metadata, else a " | @command" at the end of the question. */
export function routingAgent(body, question) {
  const chosen = body?.metadata?.routingAgent;
  if (agentTypes.has(chosen)) return chosen;
  const command = /\|\s*(@\w+)\s*$/.exec(question)?.[1];
  return commands[command] ?? 'general';
}

function questionOf(body) {
  const last = Array.isArray(body?.messages) ? body.messages.filter((message) => message?.role === 'user').at(-1) : undefined;
  if (!last) return String(body?.message ?? '');
  const fromParts = Array.isArray(last.parts) ? last.parts.filter((part) => part?.type === 'text').map((part) => part.text).join('') : '';
  return fromParts || (typeof last.content === 'string' ? last.content : '');
}

const salesCsv = 'mes;ventas;tickets\r\noctubre;1250000,50;412\r\nnoviembre;1380400,00;455\r\ndiciembre;1512300,75;498\r\n';

/** The events of one answer, and the file it made (if any). */
function answerOf(agent, question, origin, conversationId) {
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
function partsOf(events) {
  const parts = [];
  for (const event of events) {
    if (event.type === 'text-start') parts.push({ type: 'text', text: '' });
    else if (event.type === 'text-delta') parts.at(-1).text += event.delta;
    else if (event.type === 'tool-input-available') parts.push({ type: 'dynamic-tool', toolCallId: event.toolCallId, toolName: event.toolName, state: 'output-available', input: event.input });
    else if (event.type === 'tool-output-available') parts.find((part) => part.toolCallId === event.toolCallId).output = event.output;
  }
  return parts;
}

export function addAssistantRoutes(route, { openRoute, readJson, sendJson }) {
  const conversations = new Map();
  const jobs = new Map();
  const entryOf = ({ id, title, lastMessage, updatedAt, messageCount }) => ({ id, title, lastMessage, updatedAt, messageCount });
  const own = (session, id) => {
    const conversation = conversations.get(id);
    return conversation && conversation.userId === session.accountId && conversation.businessId === session.businessId ? conversation : undefined;
  };
  const sendFile = (ctx, file) => {
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': file.mime, 'Content-Length': file.bytes.length });
    ctx.response.end(file.bytes);
  };

  route('GET', '/api/conversations', (ctx, session) => {
    const list = [...conversations.values()].filter((item) => own(session, item.id)).sort((a, b) => b.updatedAt.localeCompare(a.updatedAt));
    sendJson(ctx.response, 200, { conversations: list.map(entryOf) }, ctx.cors);
  });

  route('GET', '/api/conversations/:id', (ctx, session) => {
    const conversation = own(session, ctx.params.id);
    if (!conversation) return notFound(ctx);
    sendJson(ctx.response, 200, { ...entryOf(conversation), messages: conversation.messages }, ctx.cors);
  });

  route('DELETE', '/api/conversations/:id', (ctx, session) => {
    const id = ctx.params.id;
    if (!own(session, id)) return notFound(ctx);
    conversations.delete(id);
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });

  route('GET', '/api/conversations/:id/files/:fileId', (ctx, session) => {
    const file = own(session, ctx.params.id)?.files.get(ctx.params.fileId);
    if (!file) return notFound(ctx);
    sendFile(ctx, file);
  });

  // The answer's downloadUrl: a link that works without credentials, as a signed address would.
  openRoute('GET', '/api/public-files/:id/:fileId', (ctx) => {
    const file = conversations.get(ctx.params.id)?.files.get(ctx.params.fileId);
    if (!file) return notFound(ctx);
    sendFile(ctx, file);
  });

  route('POST', '/api/chat', async (ctx, session) => {
    const body = await readJson(ctx.request);
    const id = typeof body.conversationId === 'string' && body.conversationId ? body.conversationId : `conv-${randomUUID()}`;
    const existing = conversations.get(id);
    if (existing && !own(session, id)) return notFound(ctx);
    const question = questionOf(body);
    const agent = routingAgent(body, question);
    const { events, file } = answerOf(agent, question, ctx.origin, id);
    const parts = partsOf(events);
    const at = new Date().toISOString();
    const conversation = existing ?? { id, userId: session.accountId, businessId: session.businessId, title: question.replace(/\|\s*@\w+\s*$/, '').trim().slice(0, 60) || 'Conversación', messages: [], files: new Map() };
    conversation.messages.push({ id: `msg-${randomUUID()}`, role: 'user', content: question, createdAt: at }, { id: `msg-${randomUUID()}`, role: 'assistant', content: parts, createdAt: at });
    if (file) conversation.files.set(file.fileId, file);
    Object.assign(conversation, { lastMessage: (parts.filter((part) => part.type === 'text').at(-1)?.text ?? '').replace(/[#*|]+/g, ' ').replace(/\s+/g, ' ').trim().slice(0, 120), updatedAt: at, messageCount: conversation.messages.length });
    conversations.set(id, conversation);
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache', 'X-Conversation-Id': id, 'X-Agent-Type': agent });
    for (const event of events) {
      ctx.response.write(`data: ${JSON.stringify(event)}\n\n`);
      // A little pause between events, so the page shows the answer growing.
      await new Promise((resolve) => setTimeout(resolve, 15));
    }
    ctx.response.end('data: [DONE]\n\n');
  });

  route('POST', '/api/catalog/bulk-analyze', async (ctx, session) => {
    const body = await readJson(ctx.request);
    const products = Array.isArray(body.products) ? body.products : [];
    const offendingBrands = brandsOverLimit(products);
    if (offendingBrands.length > 0) {
      return sendJson(ctx.response, 413, { code: 'BRAND_TOO_MANY_PRODUCTS', message: `Más de ${BRAND_PRODUCT_LIMIT} productos por marca`, offendingBrands }, ctx.cors);
    }
    const jobId = `job-${randomUUID()}`;
    jobs.set(jobId, { businessId: session.businessId, results: analyseBulkFile(body), cancelled: false });
    sendJson(ctx.response, 201, { jobId }, ctx.cors);
  });

  route('GET', '/api/catalog/bulk-analyze/:id/stream', async (ctx, session) => {
    const jobId = ctx.params.id;
    const job = jobs.get(jobId);
    if (!job || job.businessId !== session.businessId) return notFound(ctx);
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache' });
    const send = (name, payload) => ctx.response.write(`event: ${name}\ndata: ${JSON.stringify(payload)}\n\n`);
    const { results } = job;
    const phases = [
      ['mapping', results.mapping],
      ['brands', results.brands],
      ['normalize', { applied: results.brands.groups.length }],
      ['products', results.products],
      ['variants', results.variants],
    ];
    for (const [phase, result] of phases) {
      if (job.cancelled || ctx.response.destroyed) break;
      send('phase_started', { phase });
      // The service takes a moment per phase; the page shows each one running.
      await new Promise((resolve) => setTimeout(resolve, ANALYSIS_PHASE_MS));
      send('phase_completed', { phase, result });
    }
    if (job.cancelled) send('cancelled', { type: 'cancelled', jobId, businessId: job.businessId });
    else send('completed', { type: 'completed', jobId, businessId: job.businessId, results });
    ctx.response.end();
  });

  route('DELETE', '/api/catalog/bulk-analyze/:id', (ctx, session) => {
    const job = jobs.get(ctx.params.id);
    if (job) job.cancelled = true;
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
}

// --- The bulk analysis: what the service finds in the rows it is sent --------

export const BRAND_PRODUCT_LIMIT = 1500;
const ANALYSIS_PHASE_MS = 120;

const plain = (text) => String(text ?? '').normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().trim();
const trimmed = (value) => (typeof value === 'string' ? value.trim() : value === null || value === undefined ? '' : String(value).trim());

export function brandsOverLimit(products) {
  const counts = new Map();
  for (const product of products) {
    const brand = trimmed(product?.brand);
    if (brand) counts.set(brand, (counts.get(brand) ?? 0) + 1);
  }
  return [...counts].filter(([, count]) => count > BRAND_PRODUCT_LIMIT).map(([brand, count]) => ({ brand, count }));
}

/** Headings the reader's own tables miss and the service recognises. */
const proposedFields = { articulo: 'title', fabricante: 'brand', rubro: 'category', 'mail proveedor': 'supplierEmail' };

function mappingOf(headers) {
  const mapping = {};
  for (const header of headers) {
    const field = proposedFields[plain(header)];
    if (field) mapping[header] = field;
  }
  return { mapping, confidence: Object.keys(mapping).length > 0 ? 0.86 : 1 };
}

function brandGroups(products, existingBrands) {
  const spellings = new Map();
  for (const product of products) {
    const brand = trimmed(product?.brand);
    if (!brand) continue;
    const key = brand.toLowerCase();
    const counts = spellings.get(key) ?? new Map();
    counts.set(brand, (counts.get(brand) ?? 0) + 1);
    spellings.set(key, counts);
  }
  const groups = [];
  for (const [key, counts] of spellings) {
    const existing = existingBrands.find((name) => trimmed(name).toLowerCase() === key);
    const fileVariants = [...counts.keys()];
    const canonical = existing ?? [...counts].sort((a, b) => b[1] - a[1])[0][0];
    if (fileVariants.length > 1 || (existing && fileVariants.some((spelling) => spelling !== existing))) {
      groups.push({ fileVariants, canonical, isExisting: Boolean(existing), reason: 'La misma marca aparece escrita de distintas formas.' });
    }
  }
  return { groups };
}

function duplicateGroups(products) {
  const rowsOfTitle = new Map();
  for (const product of products) {
    const title = trimmed(product?.title);
    if (!title) continue;
    const key = title.toLowerCase();
    rowsOfTitle.set(key, [...(rowsOfTitle.get(key) ?? []), { row: product.row, title }]);
  }
  return {
    duplicateGroups: [...rowsOfTitle.values()]
      .filter((rows) => rows.length > 1)
      .map((rows) => ({ canonical: rows[0].title, rows: rows.map((entry) => entry.row), reason: 'Mismo título en varias filas.' })),
  };
}

/** The raw rows the reader kept (the template's example row left out), beside their row numbers. */
function keptRawRows(rawRows, titleHeader) {
  return rawRows.filter((row) => row && typeof row === 'object' && !/^borrar/i.test(trimmed(row[titleHeader])));
}

function headerOf(headers, names) {
  return headers.find((header) => names.includes(plain(header)));
}

const systemDimensions = { talle: 'Talle', color: 'Color', tamano: 'Tamaño', sabor: 'Sabor' };

function cartesian(lists) {
  return lists.reduce((combos, options) => combos.flatMap((combo) => options.map((option) => [...combo, option])), [[]]);
}

function commonTitle(titles, fallback) {
  const words = titles.map((title) => title.split(/\s+/));
  const shared = [];
  for (let index = 0; index < words[0].length; index++) {
    if (words.every((list) => list[index] && list[index].toLowerCase() === words[0][index].toLowerCase())) shared.push(words[0][index]);
    else break;
  }
  return shared.length > 0 ? shared.join(' ') : fallback;
}

function variantGroupsOf(headers, rawRows, products) {
  const titleHeader = headerOf(headers, ['titulo', 'producto', 'nombre', 'nombre del producto', 'nombre producto', 'articulo']);
  const groupHeader = headerOf(headers, ['grupo de variantes']);
  const attributeHeaders = [];
  for (let index = 1; index <= 10; index++) {
    const name = headerOf(headers, [`atributo ${index} - nombre`]);
    const value = headerOf(headers, [`atributo ${index} - valor`]);
    if (name && value) attributeHeaders.push({ name, value });
  }
  const kept = titleHeader ? keptRawRows(rawRows, titleHeader) : [];
  const rowsOfGroup = new Map();
  kept.forEach((raw, index) => {
    const row = products[index]?.row ?? index + 2;
    const group = groupHeader ? trimmed(raw[groupHeader]) : '';
    if (group) rowsOfGroup.set(group, [...(rowsOfGroup.get(group) ?? []), { row, raw }]);
  });
  const variantGroups = [];
  for (const [name, rows] of rowsOfGroup) {
    if (rows.length < 2) continue;
    const attributes = [];
    const rowAssignments = rows.map(({ row, raw }) => {
      const values = {};
      for (const header of attributeHeaders) {
        const attribute = trimmed(raw[header.name]);
        const option = trimmed(raw[header.value]);
        if (!attribute || !option) continue;
        values[attribute] = option;
        let entry = attributes.find((item) => item.attribute === attribute);
        if (!entry) {
          entry = { attribute, options: [] };
          const dimension = systemDimensions[plain(attribute)];
          if (dimension) entry.systemDimension = { displayName: dimension };
          attributes.push(entry);
        }
        if (!entry.options.includes(option)) entry.options.push(option);
      }
      return { row, values };
    });
    if (attributes.length === 0) continue;
    const rowToCombination = {};
    for (const { row, values } of rowAssignments) {
      if (attributes.every((entry) => values[entry.attribute])) rowToCombination[row] = attributes.map((entry) => values[entry.attribute]).join('-');
    }
    const fromFile = new Set(Object.values(rowToCombination));
    const combinationStrings = cartesian(attributes.map((entry) => entry.options)).map((combo) => combo.join('-'));
    variantGroups.push({
      baseTitle: commonTitle(rows.map(({ raw }) => trimmed(raw[titleHeader])), name),
      rows: rows.map(({ row }) => row),
      attributes,
      rowAssignments,
      assembled: {
        attributesDTO: attributes.map((entry) => ({ name: entry.systemDimension?.displayName ?? entry.attribute, values: entry.options })),
        variants: combinationStrings.map((combinationString) => ({ combinationString, fromFile: fromFile.has(combinationString) })),
        combinationStrings,
        rowToCombination,
        stats: { totalCombinations: combinationStrings.length, autoGenerated: combinationStrings.filter((combo) => !fromFile.has(combo)).length, fromFile: fromFile.size },
      },
      reason: `Las filas comparten el grupo "${name}" y difieren en ${attributes.map((entry) => entry.attribute.toLowerCase()).join(' y ')}.`,
    });
  }
  const grouped = new Set(variantGroups.flatMap((group) => group.rows));
  const colours = ['Rojo', 'Azul', 'Negro', 'Blanco', 'Verde'];
  const singleProductSuggestions = products
    .filter((product) => !grouped.has(product.row))
    .flatMap((product) => {
      const title = trimmed(product.title);
      const colour = colours.find((word) => title.toLowerCase().endsWith(` ${word.toLowerCase()}`));
      if (!colour) return [];
      return [{ row: product.row, suggestedAttribute: { attribute: 'Color', options: [colour] }, suggestedBaseTitle: title.slice(0, -colour.length).trim(), reason: 'El título termina en un color.' }];
    });
  return { variantGroups, singleProductSuggestions };
}

/** The four results of the analysis, worked from the rows the page sent. */
export function analyseBulkFile(body) {
  const headers = Array.isArray(body?.headers) ? body.headers.map(String) : [];
  const products = (Array.isArray(body?.products) ? body.products : []).filter((product) => product && typeof product === 'object');
  const rawRows = Array.isArray(body?.rawRows) ? body.rawRows : [];
  const existingBrands = Array.isArray(body?.existingBrands) ? body.existingBrands.map(String) : [];
  return {
    mapping: mappingOf(headers),
    brands: brandGroups(products, existingBrands),
    products: duplicateGroups(products),
    variants: variantGroupsOf(headers, rawRows, products),
  };
}
