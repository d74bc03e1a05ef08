import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { invoke } from '@/platform/bridge';
import { bffRoot } from '@/lib/config';
import { BffClient } from './bff-client';
import { signInPage } from './session/sign-in-page';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

describe('BffClient', () => {
  beforeEach(() => {
    settings.clear();
    settings.set('token', 't-1');
    vi.mocked(invoke).mockReset();
    vi.spyOn(console, 'log').mockImplementation(() => {});
  });

  it('calls the REST command with the full URL and nulls for what is missing', async () => {
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { data: [], total: 0 } } });
    await expect(BffClient.get({ url: '/api/v1/warehouses', params: { page: 1 } })).resolves.toEqual({ data: [], total: 0 });
    await BffClient.delete({ url: '/api/v1/x/1' });
    expect(vi.mocked(invoke).mock.calls).toEqual([
      ['rest_get', { url: `${bffRoot}/api/v1/warehouses`, params: { page: 1 }, headers: null }],
      ['rest_delete', { url: `${bffRoot}/api/v1/x/1`, headers: null }],
    ]);
  });

  // The envelope's kind and status decide, never the wording: only a 401 answer refuses the sign-in.
  it.each([
    ['HTTP API error: HTTP 401 — Unauthorized', 401, true],
    ['HTTP API error: HTTP 400 — Token de autorización no válido', 400, false],
    ['HTTP API error: HTTP 403 — UNAUTHORIZED', 403, false],
    ['HTTP API error: HTTP 500', 500, false],
  ])('on %s signs out (%s), through the navigation given, else a load of the sign-in page, and always throws', async (message, status, signsOut) => {
    vi.mocked(invoke).mockResolvedValue({ error: { message, kind: 'http_status', status }, result: null });
    const load = vi.spyOn(signInPage, 'load').mockImplementation(() => {});
    load.mockClear();
    await expect(BffClient.post({ url: '/api/v1/auth/me' })).rejects.toThrow(message);
    expect(load.mock.calls.length > 0).toBe(signsOut);
    expect(settings.has('token')).toBe(!signsOut);
    settings.set('token', 't-1');
    const navigate = vi.fn();
    await expect(BffClient.post({ url: '/api/v1/auth/me' }, navigate)).rejects.toThrow(message);
    expect(navigate.mock.calls.length > 0).toBe(signsOut);
    expect(load.mock.calls.length > 1).toBe(false);
    expect(settings.has('token')).toBe(!signsOut);
  });

  it.each([
    ['the sign-in', { url: '/api/v1/auth/local/signin', body: {} }],
    ['the verification code', { url: '/api/v1/auth/verifycode', body: {} }],
    ['a call with a token of its own', { url: '/api/v1/auth/business', body: {}, headers: { Authorization: 'Bearer temp' } }],
  ])('never renews nor signs out on a 401 of %s: it is a refused password or code', async (_name, request) => {
    settings.set('refreshToken', 'r-1');
    settings.set('businessId', 'b1');
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'HTTP API error: HTTP 401 — Credenciales inválidas', kind: 'http_status', status: 401 }, result: null });
    const navigate = vi.fn();
    await expect(BffClient.post(request, navigate)).rejects.toMatchObject({ kind: 'http_status', status: 401 });
    expect(vi.mocked(invoke)).toHaveBeenCalledTimes(1);
    expect(navigate).not.toHaveBeenCalled();
    expect(settings.get('token')).toBe('t-1');
  });

  it.each([
    ['a code', { isFailure: true, errorCode: 'RESERVATION_CONFLICT', message: 'conflict' }, 'Conflicto con otra reserva'],
    ['only a message', { isFailure: true, message: 'El recurso ya existe' }, 'El recurso ya existe'],
  ])('rejects a 2xx answer that says isFailure, with %s', async (_name, body, expected) => {
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: body } });
    const failure = (await BffClient.post({ url: '/api/v1/reservations', body: {} }).catch((error) => error)) as Error & { originalError?: unknown };
    expect(failure).toBeInstanceOf(Error);
    expect(failure.message).toBe(expected);
    expect(failure.originalError).toEqual(body);
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { isFailure: false, id: 'r-1' } } });
    await expect(BffClient.post({ url: '/api/v1/reservations', body: {} })).resolves.toEqual({ isFailure: false, id: 'r-1' });
  });
});
