import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { answerBody, readFailure } from '@/lib/errors/failure';
import { startBulkAnalysis, streamBulkAnalysis } from './bulk-analysis';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const start = { headers: [], sampleRows: [], products: [], rawRows: [], existingBrands: [] };

describe('an answer of the analysis outside 2xx', () => {
  beforeEach(() => {
    settings.clear();
    settings.set('token', 'tok');
    settings.set('businessId', 'biz');
  });
  afterEach(() => vi.unstubAllGlobals());

  // Thrown with its status and body as data, for the step to decide by (never its text read back).
  it.each([
    ['a per-brand refusal', 413, '{"code":"BRAND_TOO_MANY_PRODUCTS","offendingBrands":[]}', { code: 'BRAND_TOO_MANY_PRODUCTS', offendingBrands: [] }],
    ['a server failure whose text holds "413"', 500, 'upstream 413', 'upstream 413'],
  ])('%s', async (_name, status, text, body) => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response(text, { status })));
    const failure = await startBulkAnalysis(start).catch((error: unknown) => error);
    expect(readFailure(failure)).toMatchObject({ kind: 'http_status', status });
    expect(answerBody(failure)).toEqual(body);
  });

  it('the stream refused carries its status', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response('', { status: 404 })));
    const failure = await streamBulkAnalysis('job-1').next().catch((error: unknown) => error);
    expect(readFailure(failure)).toMatchObject({ kind: 'http_status', status: 404 });
  });
});
