// @vitest-environment jsdom
// Every kind of call the page makes, its access token expiring between two
// calls: the second is refused once, the one shared renewal runs, and the call
// sent again is answered. The native commands are the mocked bridge, the
// page's own fetches a stubbed fetch; both accept only the current token.

import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { invoke } from '@/platform/bridge';
import { BffClient } from '../bff-client';
import { coreApiClient } from '../core-api-client';
import { fetchJobStatus, startBulkCreation } from '../catalog/bulk-product-jobs';
import { requestSlots } from '../catalog/image-upload';
import { cancelBulkAnalysis, startBulkAnalysis, streamBulkAnalysis } from '../assistant/bulk-analysis';
import { chatClient } from '../assistant/chat-client';
import { generatedFileBytes } from '../assistant/chat-files';
import { useAuthStore, type User } from './auth-store';
import { invokeRenewing } from './renewing-command';
import { exportPriceCsv } from '../export/csv/csv-export';
import type { PriceRow } from '../export/csv/csv-records';
import { signInPage } from './sign-in-page';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const refusedEnvelope = { error: { message: 'HTTP API error: HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }, result: null };
const gatewayRefusal = { error: { message: 'Token de autorización no válido', code: 'UNAUTHORIZED' } };

/** What each native command answers when the token is current. */
function commandAnswer(cmd: string, url: string | undefined): unknown {
  if (cmd === 'execute_graphql_query') return { data: { rows: [1] } };
  if (cmd === 'mark_all_read') return { ok: true };
  if (cmd === 'http_exchange') return { status: 200, body: { saved: true } };
  if (url?.includes('/bulk-create/')) return { data: { id: 'bulk-1', status: 'PROCESSING_PRODUCTS', errors: [] } };
  if (url?.endsWith('/bulk-create')) return { bulkId: 'bulk-1', status: 'PENDING' };
  return { data: ['a'], total: 1 };
}

/** The back office: one current access token, expired by `expire`; a renewal spends its refresh token. */
function backOffice() {
  const state = { valid: 'fresh-0', renewals: 0, refused: 0, calls: [] as string[] };
  const accepts = (token: string | null | undefined) => token === state.valid;
  vi.mocked(invoke).mockImplementation(async (cmd, args) => {
    const { url, headers } = (args ?? {}) as { url?: string; headers?: Record<string, string> };
    if (cmd === 'rest_post' && url?.endsWith('/api/v1/auth/refresh')) {
      if (headers?.Authorization !== `Bearer r-${state.renewals}`) return refusedEnvelope;
      state.renewals += 1;
      state.valid = `fresh-${state.renewals}`;
      return { error: null, result: { data: { accessToken: state.valid, refreshToken: `r-${state.renewals}` } } };
    }
    state.calls.push(cmd);
    // The native side reads the stored token for each call; http_exchange carries the page's header.
    const token = cmd === 'http_exchange' ? headers?.Authorization?.replace('Bearer ', '') : settings.get('token');
    // A CSV report answers the path it saved to.
    if (accepts(token as string) && cmd.startsWith('gen_')) return { error: null, result: { data: '/tmp/precios.csv' } };
    if (accepts(token as string)) return { error: null, result: { data: commandAnswer(cmd, url) } };
    state.refused += 1;
    if (cmd === 'execute_graphql_query' || cmd === 'mark_all_read') return { error: null, result: { data: gatewayRefusal } };
    if (cmd === 'http_exchange') return { error: null, result: { data: { status: 401, body: { message: 'Unauthorized' } } } };
    return refusedEnvelope;
  });
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit = {}) => {
      state.calls.push(`fetch ${init.method ?? 'GET'} ${url}`);
      const token = new Headers(init.headers).get('Authorization')?.replace('Bearer ', '');
      if (!accepts(token)) {
        state.refused += 1;
        return new Response(JSON.stringify({ message: 'Token de autorización no válido' }), { status: 401 });
      }
      if (url.endsWith('/stream')) return new Response('event: done\ndata: {"ok":true}\n\n', { status: 200, headers: { 'Content-Type': 'text/event-stream' } });
      if (url.endsWith('/api/catalog/bulk-analyze')) return Response.json({ jobId: 'job-1' });
      if (url.endsWith('/files')) return Response.json([{ signedUrl: 'http://127.0.0.1:9/up', path: 'p/1.png' }]);
      if (url.endsWith('/api/conversations')) return Response.json({ conversations: [{ id: 'c1' }] });
      if (url.includes('/files/')) return new Response('file bytes');
      return Response.json({ ok: true });
    }),
  );
  return {
    state,
    expire: () => {
      state.valid = `${state.valid}-next`;
    },
  };
}

/** A price report's toast title: the report's POST leaves after its save dialog. */
async function priceReportToast(): Promise<string | undefined> {
  let title: string | undefined;
  const selection = { rows: [{ productId: 'p1', variantId: 'v1', baseCost: 10 } as unknown as PriceRow], userId: 'u1', businessId: 'b1' };
  await exportPriceCsv(selection, { toast: (toast) => void (title = toast.title), setLoading: () => {}, openFile: () => {} });
  return title;
}

const firstEvent = async (events: AsyncGenerator<{ type: string }>) => (await events.next()).value?.type;

// [call kind, the call, what it answers]
const callKinds: [string, () => Promise<unknown>, unknown][] = [
  ['a GraphQL read (native command, refusal as data)', () => invokeRenewing('execute_graphql_query', { query: 'q' }), { data: { rows: [1] } }],
  ['the notifications mark (native command, refusal as data)', () => invokeRenewing('mark_all_read', { params: {} }), { ok: true }],
  ['a REST write through the data command (refusal as the envelope\'s 401)', () => invokeRenewing('rest_post', { url: 'http://127.0.0.1:9/v1/integrations/disconnect', body: {} }), { data: ['a'], total: 1 }],
  ['a BFF read without navigation', () => BffClient.get({ url: '/api/v1/integrations/oauth/status' }), { data: ['a'], total: 1 }],
  ['a BFF write without navigation (the bulk creation)', () => startBulkCreation({ products: [] }), { bulkId: 'bulk-1', status: 'PENDING' }],
  ['a job\'s status poll', () => fetchJobStatus('bulk-1'), { id: 'bulk-1', status: 'PROCESSING_PRODUCTS', errors: [] }],
  ['a core read (fetch)', async () => (await coreApiClient.get('/catalog/products')).data, { ok: true }],
  ['a core PUT (native http_exchange)', async () => (await coreApiClient.put('/catalog/products/p1', { title: 'x' })).data, { saved: true }],
  ['an upload\'s slots', () => requestSlots(new File(['x'], 'a.png', { type: 'image/png' })), [{ signedUrl: 'http://127.0.0.1:9/up', path: 'p/1.png' }]],
  ['the bulk analysis\'s start', () => startBulkAnalysis({ headers: [], sampleRows: [], products: [], rawRows: [], existingBrands: [] }), { jobId: 'job-1' }],
  ['the bulk analysis\'s event stream', () => firstEvent(streamBulkAnalysis('job-1')), 'done'],
  ['the assistant\'s conversations', () => chatClient.getConversations(), [{ id: 'c1' }]],
  ['a CSV report (the native command, after its save dialog: the session is read first)', priceReportToast, 'CSV descargado'],
  ['a chat file from the assistant', async () => new TextDecoder().decode(await generatedFileBytes('c1', { fileId: 'f1' })), 'file bytes'],
];

describe('every call kind after its access token expired', () => {
  beforeEach(() => {
    settings.clear();
    settings.set('token', 'fresh-0');
    settings.set('refreshToken', 'r-0');
    settings.set('businessId', 'b1');
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
    vi.mocked(invoke).mockReset();
    vi.spyOn(signInPage, 'load').mockImplementation(() => {});
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => vi.unstubAllGlobals());

  it.each(callKinds)('%s: one renewal, and the call sent again is answered', async (_kind, call, expected) => {
    const office = backOffice();
    await expect(call()).resolves.toEqual(expected);
    office.expire();
    await expect(call()).resolves.toEqual(expected);
    expect(office.state.renewals).toBe(1);
    expect(office.state.refused).toBe(1);
    expect(settings.get('token')).toBe('fresh-1');
    expect(signInPage.load).not.toHaveBeenCalled();
  });

  it('cancels the bulk analysis with the renewed token', async () => {
    const office = backOffice();
    office.expire();
    await cancelBulkAnalysis('job-1');
    expect(office.state.renewals).toBe(1);
    expect(office.state.calls.filter((call) => call.startsWith('fetch DELETE'))).toHaveLength(2);
  });

  it('a job\'s status poll without a refresh token signs out with a full load of the sign-in page', async () => {
    const office = backOffice();
    office.expire();
    settings.delete('refreshToken');
    await expect(fetchJobStatus('bulk-1')).rejects.toMatchObject({ kind: 'http_status', status: 401 });
    expect(office.state.renewals).toBe(0);
    expect(settings.has('token')).toBe(false);
    expect(signInPage.load).toHaveBeenCalledWith('/login');
    expect(useAuthStore.getState().user).toBeNull();
  });
});
