// The assistant service: conversations, the streamed chat answer and the
// files it generates, and the bulk analysis of product spreadsheets.
//
// This file holds the routes; the answers are in assistant-answers.mjs, the
// bulk analysis in assistant-bulk-analysis.mjs.

import { randomUUID } from 'node:crypto';
import { answerOf, partsOf, questionOf, routingAgent } from './assistant-answers.mjs';
import { ANALYSIS_PHASE_MS, BRAND_PRODUCT_LIMIT, analyseBulkFile, brandsOverLimit } from './assistant-bulk-analysis.mjs';
import { notFound } from './handler-kit.mjs';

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
