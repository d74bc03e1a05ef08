// @vitest-environment jsdom
import { fakeSettingsModule, savedSettings, settings } from '@/test/fake-settings';
import { answer, ok, signedInQuietly } from '@/test/command-answers';
import { useAuthStore, type User } from './auth-store';
import { forceLogout, invokeRenewing } from './renewing-command';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

describe('a data command sent with navigation', () => {
  beforeEach(signedInQuietly);

  it.each([
    ['an UNAUTHORIZED code', { error: { code: 'UNAUTHORIZED' } }],
    ['the invalid-token message', { error: { message: 'Token de autorización no válido' } }],
    ['the invalid-token text', { error: 'Token de autorización no válido' }],
  ])('signs out on %s when navigation is given', async (_name, data) => {
    const navigate = vi.fn();
    ok(data);
    await expect(invokeRenewing('execute_graphql_query', {}, navigate)).rejects.toThrow(JSON.stringify({ error: null, result: { data } }));
    expect(navigate).toHaveBeenCalledWith('/login');
    expect(settings.has('token')).toBe(false);
  });

  it('throws the envelope error and keeps the sign-in', async () => {
    const navigate = vi.fn();
    answer({ error: { message: 'Token not found: Token not found' }, result: null });
    await expect(invokeRenewing('execute_graphql_query', {}, navigate)).rejects.toThrow('Token not found: Token not found');
    expect(navigate).not.toHaveBeenCalled();
  });

  it.each([
    ['null data', null, null],
    ['an empty errors list', { data: { a: 1 }, errors: [] }, { data: { a: 1 }, errors: [] }],
  ])('returns %s', async (_name, data, expected) => {
    ok(data);
    await expect(invokeRenewing('execute_graphql_query', {}, vi.fn())).resolves.toEqual(expected);
  });

  it('joins GraphQL errors, texts counting as their own message', async () => {
    ok({ errors: [{ message: 'A' }, 'B'] });
    await expect(invokeRenewing('execute_graphql_query', {}, vi.fn())).rejects.toThrow('A, B');
  });

  it('forceLogout writes the store without the token to disk and forgets the user before navigating', async () => {
    settings.set('refreshToken', 'r-1');
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
    const navigate = vi.fn(() => {
      expect(Object.fromEntries(savedSettings)).toEqual({ refreshToken: 'r-1' });
      expect(useAuthStore.getState().user).toBeNull();
    });
    await forceLogout(navigate);
    expect(navigate).toHaveBeenCalledWith('/login');
  });
});
