// The assistant's analysis of a product spreadsheet: start a job, follow its
// event stream, cancel it. Each call is under the page's limit: the stream
// goes on while events (or any bytes) keep coming; a refused token takes the
// shared renewal and the call is opened once more.

import { assistantRoot } from '@/lib/config';
import { statusFailure } from '@/lib/errors/failure';
import { limitedFetch } from '@/lib/limited-fetch';
import { assistantCredentials } from './credentials';
import { readEventStream } from './event-stream';
import { openRenewing } from '../session/renewing-fetch';

export const bulkExpectedSchema = [
  { field: 'title', required: true, description: 'Nombre del producto', type: 'string' },
  { field: 'brand', required: true, description: 'Marca o fabricante', type: 'string' },
  { field: 'category', required: true, description: 'Categoría jerárquica con > como separador', type: 'string' },
  { field: 'supplierEmail', required: true, description: 'Email del proveedor principal', type: 'email' },
  { field: 'secondarySupplierEmail', required: false, description: 'Email del proveedor secundario', type: 'email' },
  { field: 'shortDescription', required: false, description: 'Descripción corta', type: 'string' },
  { field: 'longDescription', required: false, description: 'Descripción larga', type: 'string' },
  { field: 'weight', required: false, description: 'Peso en kg', type: 'number' },
  { field: 'width', required: false, description: 'Ancho en cm', type: 'number' },
  { field: 'height', required: false, description: 'Alto en cm', type: 'number' },
  { field: 'depth', required: false, description: 'Profundidad en cm', type: 'number' },
  { field: 'hasVariants', required: false, description: 'Tiene variantes (true/false)', type: 'boolean' },
] as const;

/** Stands in for every e-mail address of the sample rows, which leave the business. */
export const maskedEmail = 'correo@ejemplo.invalid';

export type SheetRow = Record<string, unknown>;

export type BulkAnalysisStart = {
  headers: string[];
  sampleRows: SheetRow[];
  expectedSchema?: typeof bulkExpectedSchema;
  products: { row: number; title: unknown; brand: unknown; category: unknown }[];
  rawRows: unknown[];
  existingBrands: string[];
};

export type AnalysisEvent = { type: string; [key: string]: unknown };

export function maskSampleRows(rows: readonly SheetRow[]): SheetRow[] {
  return rows.map((row) =>
    Object.fromEntries(Object.entries(row).map(([key, value]) => [key, typeof value === 'string' && value.includes('@') ? maskedEmail : value])),
  );
}

async function jobHeaders(token: string): Promise<Record<string, string>> {
  const { businessId } = await assistantCredentials();
  return { Authorization: `Bearer ${token}`, businessid: businessId };
}

const jobUrl = (jobId: string) => `${assistantRoot}/api/catalog/bulk-analyze/${encodeURIComponent(jobId)}`;

export async function startBulkAnalysis(start: BulkAnalysisStart): Promise<{ jobId: string }> {
  const body = JSON.stringify({ ...start, expectedSchema: start.expectedSchema ?? bulkExpectedSchema, sampleRows: maskSampleRows(start.sampleRows) });
  // A 401 is answered before the job starts, so the start is sent again only after a refusal.
  const answer = await openRenewing(async (token) =>
    limitedFetch(`${assistantRoot}/api/catalog/bulk-analyze`, { method: 'POST', headers: { ...(await jobHeaders(token)), 'Content-Type': 'application/json' }, body }),
  );
  if (!answer.response.ok) {
    const { status } = answer.response;
    throw statusFailure(`Start analysis failed: HTTP ${status}`, status, await answer.text().catch(() => ''));
  }
  return JSON.parse(await answer.text()) as { jobId: string };
}

/** The event of one block, or undefined when its data is empty or not JSON. */
export function analysisEvent(name: string, data: string): AnalysisEvent | undefined {
  if (!data) return undefined;
  let parsed: unknown;
  try {
    parsed = JSON.parse(data);
  } catch {
    return undefined;
  }
  const fields = parsed !== null && typeof parsed === 'object' ? (parsed as Record<string, unknown>) : {};
  return { type: name, ...fields } as AnalysisEvent;
}

/** An event that names another job or business than ours ends the stream. */
export function belongsElsewhere(event: AnalysisEvent, jobId: string, businessId: string): boolean {
  if (!('jobId' in event) || !('businessId' in event)) return false;
  return event.jobId !== jobId || event.businessId !== businessId;
}

export async function* streamBulkAnalysis(jobId: string, signal?: AbortSignal): AsyncGenerator<AnalysisEvent> {
  const { businessId } = await assistantCredentials();
  const answer = await openRenewing(async (token) => limitedFetch(`${jobUrl(jobId)}/stream`, { headers: { ...(await jobHeaders(token)), Accept: 'text/event-stream' }, signal }));
  const { response } = answer;
  if (!response.ok || !response.body) {
    answer.discard();
    throw statusFailure(`SSE stream failed: HTTP ${response.status}`, response.status, '');
  }
  for await (const { name, data } of readEventStream(answer.chunks())) {
    const event = analysisEvent(name, data);
    if (!event) continue;
    if (belongsElsewhere(event, jobId, businessId)) {
      console.warn('[bulkAnalyze] SSE event identity mismatch', event);
      return;
    }
    yield event;
  }
}

export async function cancelBulkAnalysis(jobId: string): Promise<void> {
  try {
    (await openRenewing(async (token) => limitedFetch(jobUrl(jobId), { method: 'DELETE', headers: await jobHeaders(token) }))).discard();
  } catch {
    // Cancelling is best effort: the job ends on its own when nobody follows it.
  }
}
