// The core service's files: upload slots (`/files`) with their signed URLs,
// the image store behind them (what was put to a signed URL is served back at
// its upload path, and under /images/ by the catalogue), and the CSV reports
// of posted rows, each kept for the tests.

import { randomUUID } from 'node:crypto';
import { notFound } from './handler-kit.mjs';
import { readBody, readJson, sendJson } from './http-util.mjs';
import { inventoryCsv, priceCsv } from './csv-reports.mjs';

export function addFileRoutes(route, { openRoute, uploads, storedFiles, csvReports }) {
  route('POST', '/zelv-core/api/v1/files', async (ctx, session) => {
    const requests = await readJson(ctx.request);
    const slots = (Array.isArray(requests) ? requests : []).map((entry) => {
      const path = `${session.businessId}/${entry.type ?? 'product'}/${randomUUID()}`;
      // Public images answer a path relative to the signed URL, which the fake then serves.
      if (entry.type === 'ecommerce') return { signedUrl: `${ctx.origin}/uploads/${path}?signature=${randomUUID()}`, path: path.split('/').pop() };
      return { signedUrl: `${ctx.origin}/uploads/${path}?signature=${randomUUID()}`, path };
    });
    sendJson(ctx.response, 201, slots, ctx.cors);
  });

  for (const [path, write] of [['inventory/inventories', inventoryCsv], ['pricing', priceCsv]]) {
    route('POST', `/zelv-core/api/v1/${path}/csv`, async (ctx) => {
      const body = await readJson(ctx.request);
      const csv = write(body);
      csvReports.push({ path: `/${path}/csv`, businessId: ctx.request.headers.businessid, body, csv });
      ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'text/csv; charset=utf-8' });
      ctx.response.end(csv);
    });
  }

  // The signed URLs: anyone holding one may put the file. The log keeps the path as it came.
  openRoute('PUT', '/uploads/*path', async (ctx) => {
    const bytes = await readBody(ctx.request);
    uploads.push({ path: ctx.match[1], size: bytes.length, headers: { ...ctx.request.headers } });
    storedFiles.set(ctx.params.path, { type: ctx.request.headers['content-type'] ?? 'application/octet-stream', bytes });
    sendJson(ctx.response, 200, undefined, ctx.cors);
  });
  openRoute('GET', '/uploads/*path', (ctx) => {
    const file = storedFiles.get(ctx.params.path);
    if (!file) return notFound(ctx);
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': file.type, 'Content-Length': file.bytes.length });
    ctx.response.end(file.bytes);
  });
}
