import { fakeSettingsModule, savedSettings, settings } from '@/test/fake-settings';
import { invoke } from '@/platform/bridge';
import { coreApiRoot } from '@/lib/config';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { coreApiClient, mayCarryCredentials } from './core-api-client';
import { signInPage } from './session/sign-in-page';
import type { HttpError } from './http-client';
import { useAuthStore, type User } from './session/auth-store';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

type Seen = { url: string; authorization: string | null; businessId: string | null };

/** A core service that accepts only the tokens in `valid`. */
function coreService(valid: Set<string>) {
  const seen: Seen[] = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      const headers = new Headers(init.headers);
      seen.push({ url, authorization: headers.get('Authorization'), businessId: headers.get('businessId') });
      const token = headers.get('Authorization')?.replace('Bearer ', '') ?? '';
      if (!valid.has(token)) return new Response(JSON.stringify({ message: 'Unauthorized', errorCode: 'TOKEN_EXPIRED' }), { status: 401 });
      return new Response(JSON.stringify({ ok: url }), { status: 200 });
    }),
  );
  return seen;
}

function renewalAnswers(...tokens: string[]) {
  vi.mocked(invoke).mockImplementation(async (cmd) => {
    if (cmd !== 'rest_post') throw new Error(`unexpected ${cmd}`);
    const next = tokens.shift();
    return next
      ? { error: null, result: { data: { accessToken: next, refreshToken: `r-${next}` } } }
      : { error: { message: 'HTTP API error: HTTP 401 — Token de autorización no válido' }, result: null };
  });
}

describe('coreApiClient', () => {
  beforeEach(() => {
    settings.clear();
    settings.set('token', 'old');
    settings.set('refreshToken', 'r-old');
    settings.set('businessId', 'b1');
    vi.mocked(invoke).mockReset();
    vi.spyOn(signInPage, 'load').mockImplementation(() => {});
  });
  afterEach(() => vi.unstubAllGlobals());

  it('adds the stored credentials to its own service', async () => {
    const seen = coreService(new Set(['old']));
    const { data } = await coreApiClient.get('/catalog/products');
    expect(data).toEqual({ ok: `${coreApiRoot}/catalog/products` });
    expect(seen).toEqual([{ url: `${coreApiRoot}/catalog/products`, authorization: 'Bearer old', businessId: 'b1' }]);
  });

  it('never sends the credentials to an absolute URL of another origin', async () => {
    const seen = coreService(new Set(['']));
    await coreApiClient.get('https://elsewhere.example/file');
    expect(seen[0]).toEqual({ url: 'https://elsewhere.example/file', authorization: null, businessId: null });
    expect(mayCarryCredentials('https://elsewhere.example/x')).toBe(false);
    expect(mayCarryCredentials('/boards')).toBe(true);
  });

  it('renews once for parallel 401s and retries each request with the new token', async () => {
    const seen = coreService(new Set(['new']));
    renewalAnswers('new');
    const answers = await Promise.all(['/a', '/b', '/c'].map((path) => coreApiClient.get(path)));
    expect(answers.map((answer) => answer.status)).toEqual([200, 200, 200]);
    expect(vi.mocked(invoke)).toHaveBeenCalledTimes(1);
    expect(vi.mocked(invoke)).toHaveBeenCalledWith('rest_post', {
      url: expect.stringMatching(/\/api\/v1\/auth\/refresh$/),
      body: {},
      headers: { Authorization: 'Bearer r-old', businessid: 'b1' },
    });
    expect(settings.get('token')).toBe('new');
    expect(settings.get('refreshToken')).toBe('r-new');
    expect(seen.filter((entry) => entry.authorization === 'Bearer new')).toHaveLength(3);
  });

  it('rejects a 2xx answer that says isFailure, with the code text for the user and the body', async () => {
    const body = { isFailure: true, errorCode: 'INSUFFICIENT_STOCK', message: 'no stock' };
    vi.stubGlobal('fetch', vi.fn(async () => new Response(JSON.stringify(body), { status: 200 })));
    const failure = (await coreApiClient.post('/order/orders', { name: 'x' }).catch((error) => error)) as HttpError;
    expect(failure.status).toBe(200);
    expect(failure.userMessage).toBe('No hay suficiente stock disponible');
    expect(failure.originalError).toEqual(body);
  });

  // The window's HTTP stack sends a PUT or DELETE again after a kept connection died; the native client never does.
  it('sends a PUT through the native client, with its credentials and its body as sent', async () => {
    const fetched = vi.fn();
    vi.stubGlobal('fetch', fetched);
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { status: 200, body: { data: { id: 's1', items: [null, { id: 'a' }] } } } } });
    const { data, status } = await coreApiClient.put('/ecommerce/stores/s1', { name: 'Tienda' });
    expect(status).toBe(200);
    expect(data).toEqual({ data: { id: 's1', items: [{ id: 'a' }] } });
    expect(fetched).not.toHaveBeenCalled();
    expect(vi.mocked(invoke)).toHaveBeenCalledWith('http_exchange', {
      method: 'PUT',
      url: `${coreApiRoot}/ecommerce/stores/s1`,
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer old', businessId: 'b1' },
      body: '{"name":"Tienda"}',
    });
  });

  it.each([
    ['a refusal with its code', { error: null, result: { data: { status: 409, body: { errorCode: 'DUPLICATE_ITEM' } } } }, 409, getErrorMessage('DUPLICATE_ITEM')],
    ['a page of markup', { error: null, result: { data: { status: 500, body: 'Internal <b>Server</b> Error' } } }, 500, undefined],
    [
      'a connection cut after the request went out',
      { error: { message: 'HTTP request failed: the connection closed before any answer', kind: 'unanswered_write' }, result: null },
      undefined,
      'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.',
    ],
    // Refused: nothing reached the server, and the text says so.
    ['a refused connection', { error: { message: "HTTP request failed: Couldn't connect to server", kind: 'unreached' }, result: null }, undefined, getErrorMessage('CONNECTION_LOST')],
  ])('fails a PUT answered with %s', async (_case, envelope, status, text) => {
    vi.mocked(invoke).mockResolvedValue(envelope);
    const failure = (await coreApiClient.put('/ecommerce/stores/s1', {}).catch((error) => error)) as HttpError;
    expect(failure.status).toBe(status);
    if (text) expect(failure.userMessage).toBe(text);
    expect(vi.mocked(invoke)).toHaveBeenCalledTimes(1);
  });

  it('retries a request only once when the service keeps refusing fresh tokens', async () => {
    const seen = coreService(new Set());
    renewalAnswers('new', 'newer');
    const failure = (await coreApiClient.get('/a').catch((error) => error)) as HttpError;
    expect(failure.status).toBe(401);
    expect(failure.userMessage).toBe('Tu sesión expiró. Por favor, volvé a iniciar sesión');
    expect(vi.mocked(invoke)).toHaveBeenCalledTimes(1);
    expect(seen).toHaveLength(2);
    // The failure is logged by its callers: it keeps no token.
    expect(JSON.stringify(failure.config)).not.toMatch(/Bearer|newer?/);
    expect(failure.config.headers).toMatchObject({ businessId: 'b1' });
  });

  it('rejects a sign-in request and a request without refresh token at once, keeping the sign-in', async () => {
    coreService(new Set());
    const signIn = (await coreApiClient.post('/auth/local/signin', {}).catch((error) => error)) as HttpError;
    expect(signIn.status).toBe(401);
    settings.delete('refreshToken');
    const plain = (await coreApiClient.get('/a').catch((error) => error)) as HttpError;
    expect(plain.userMessage).toBe('Tu sesión expiró. Por favor, volvé a iniciar sesión');
    expect(plain.originalError).toEqual({ message: 'Unauthorized', errorCode: 'TOKEN_EXPIRED' });
    expect(vi.mocked(invoke)).not.toHaveBeenCalled();
    expect(settings.get('token')).toBe('old');
  });

  it('signs out with a full page load when the renewal fails', async () => {
    coreService(new Set());
    renewalAnswers();
    await expect(coreApiClient.get('/a')).rejects.toThrow('HTTP 401');
    expect(settings.has('token')).toBe(false);
    expect(settings.has('refreshToken')).toBe(false);
    expect(signInPage.load).toHaveBeenCalledTimes(1);
  });

  it('keeps the sign-in when the renewal got no answer, and fails the call with why', async () => {
    vi.mocked(signInPage.load).mockClear();
    coreService(new Set());
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'Connection refused', kind: 'unreached' }, result: null });
    await expect(coreApiClient.get('/a')).rejects.toMatchObject({ kind: 'unreached' });
    expect([settings.get('token'), settings.get('refreshToken')]).toEqual(['old', 'r-old']);
    expect(signInPage.load).not.toHaveBeenCalled();
  });

  it('writes the signed-out store to disk and forgets the user when the renewal fails', async () => {
    coreService(new Set());
    renewalAnswers();
    await fakeSettingsModule.openSettingsStore().then((store) => store.save());
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
    await expect(coreApiClient.get('/a')).rejects.toThrow('HTTP 401');
    expect(Object.fromEntries(savedSettings)).toEqual({ businessId: 'b1' });
    expect(useAuthStore.getState().user).toBeNull();
  });
});
