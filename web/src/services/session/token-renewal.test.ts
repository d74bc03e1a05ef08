// @vitest-environment jsdom
import { fakeSettingsModule, savedSettings, settings } from '@/test/fake-settings';
import { invoke } from '@/platform/bridge';
import { invokeRenewing } from './renewing-command';
import { BffClient } from '../bff-client';
import { useAuthStore, type User } from './auth-store';
import { onTokenRenewed } from './token-renewal';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

/**
 * The native side as the page meets it: every command sends the token the
 * store holds at that moment, which the back office accepts only if it is
 * current; a renewal spends its refresh token.
 */
function backOffice({ refuseRenewal = false, renewalLost }: { refuseRenewal?: boolean; renewalLost?: 'unreached' | 'unanswered_write' | 'stalled' } = {}) {
  const state = { valid: 'fresh-0', refresh: 'r-0', renewals: 0, reads: 0 };
  vi.mocked(invoke).mockImplementation(async (cmd, args) => {
    const { url, headers } = (args ?? {}) as { url?: string; headers?: Record<string, string> };
    if (cmd === 'rest_post' && url?.endsWith('/api/v1/auth/refresh')) {
      // Answered later than the reads, as over a network.
      await new Promise((resolve) => setTimeout(resolve, 5));
      if (renewalLost) return { error: { message: 'Connection refused', kind: renewalLost }, result: null };
      if (refuseRenewal || headers?.Authorization !== `Bearer ${state.refresh}`) {
        return { error: { message: 'HTTP API error: HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }, result: null };
      }
      state.renewals += 1;
      state.valid = `fresh-${state.renewals}`;
      state.refresh = `r-${state.renewals}`;
      return { error: null, result: { data: { accessToken: state.valid, refreshToken: state.refresh } } };
    }
    state.reads += 1;
    const accepted = settings.get('token') === state.valid;
    if (cmd === 'execute_graphql_query') {
      return { error: null, result: { data: accepted ? { data: { rows: [1] } } : { error: { message: 'Token de autorización no válido', code: 'UNAUTHORIZED' } } } };
    }
    return accepted
      ? { error: null, result: { data: { data: ['a'], total: 1 } } }
      : { error: { message: 'HTTP API error: HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }, result: null };
  });
  return state;
}

const graphqlRead = (navigate: () => void) => invokeRenewing('execute_graphql_query', { query: 'q' }, navigate);
const bffRead = (navigate: () => void) => BffClient.get({ url: '/api/v1/warehouses' }, navigate);

describe('the shared renewal of an expired access token', () => {
  beforeEach(() => {
    settings.clear();
    savedSettings.clear();
    settings.set('token', 'expired');
    settings.set('refreshToken', 'r-0');
    settings.set('businessId', 'b1');
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
    vi.mocked(invoke).mockReset();
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });

  it.each([
    ['a GraphQL read', graphqlRead, { data: { rows: [1] } }],
    ['a BFF call', bffRead, { data: ['a'], total: 1 }],
  ])('renews once on %s refused and answers the call sent again', async (_name, read, expected) => {
    const service = backOffice();
    const navigate = vi.fn();
    await expect(read(navigate)).resolves.toEqual(expected);
    expect(service.renewals).toBe(1);
    expect(service.reads).toBe(2);
    expect(settings.get('token')).toBe('fresh-1');
    expect(settings.get('refreshToken')).toBe('r-1');
    expect(navigate).not.toHaveBeenCalled();
  });

  it('spends one renewal for calls refused together, and none for a call refused after it', async () => {
    const service = backOffice();
    const navigate = vi.fn();
    const renewed = vi.fn();
    const stop = onTokenRenewed(renewed);
    const answers = await Promise.all([graphqlRead(navigate), bffRead(navigate), graphqlRead(navigate)]);
    stop();
    expect(answers).toEqual([{ data: { rows: [1] } }, { data: ['a'], total: 1 }, { data: { rows: [1] } }]);
    expect(service.renewals).toBe(1);
    expect(renewed).toHaveBeenCalledWith('fresh-1');
    await expect(bffRead(navigate)).resolves.toEqual({ data: ['a'], total: 1 });
    expect(service.renewals).toBe(1);
    expect(navigate).not.toHaveBeenCalled();
  });

  it.each([
    ['a GraphQL read', graphqlRead],
    ['a BFF call', bffRead],
  ])('signs out when the renewal of %s is refused', async (_name, read) => {
    backOffice({ refuseRenewal: true });
    const navigate = vi.fn();
    await expect(read(navigate)).rejects.toThrow(/Token de autorización no válido/);
    expect(navigate).toHaveBeenCalledWith('/login');
    expect(Object.fromEntries(savedSettings)).toEqual({ businessId: 'b1' });
    expect(useAuthStore.getState().user).toBeNull();
  });

  it.each([
    ['a GraphQL read', graphqlRead, 'unreached'],
    ['a BFF call', bffRead, 'unanswered_write'],
    ['a BFF call', bffRead, 'stalled'],
  ] as const)('keeps the sign-in when the renewal of %s got no answer (%s), and fails the call with why', async (_name, read, kind) => {
    backOffice({ renewalLost: kind });
    const navigate = vi.fn();
    await expect(read(navigate)).rejects.toMatchObject({ kind });
    expect(navigate).not.toHaveBeenCalled();
    expect([settings.get('token'), settings.get('refreshToken')]).toEqual(['expired', 'r-0']);
    expect(useAuthStore.getState().user).not.toBeNull();
  });

  it('signs out without asking for a renewal when there is no refresh token', async () => {
    const service = backOffice();
    settings.delete('refreshToken');
    const navigate = vi.fn();
    await expect(graphqlRead(navigate)).rejects.toThrow(/UNAUTHORIZED/);
    expect(service.renewals).toBe(0);
    expect(navigate).toHaveBeenCalledWith('/login');
    expect(settings.has('token')).toBe(false);
  });

  it('renews a call without navigation too (a job\'s status poll, a client outside a screen)', async () => {
    const service = backOffice();
    await expect(BffClient.get({ url: '/api/v1/auth/me' })).resolves.toEqual({ data: ['a'], total: 1 });
    expect(service.renewals).toBe(1);
    expect(settings.get('token')).toBe('fresh-1');
  });
});
