// @vitest-environment jsdom
import { fakeSettingsModule, fakeStore, savedSettings, settings } from '@/test/fake-settings';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { genericLoginText, noLoginErrors } from '@/services/session/login-errors';
import {
  businessUrl,
  chooseBusiness,
  currentUserUrl,
  runStartCheck,
  sendVerificationCode,
  signIn,
  signInUrl,
  verifyCodeUrl,
  type SignInDeps,
} from './sign-in-flows';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const user = { id: 'usr-1', businessId: 'biz-1', type: 'owner', paths: [], assignedWarehouses: [] } as User;
const tokens = { accessToken: 'acc-1', refreshToken: 'ref-1' };
// What the native REST commands throw for a refused request.
const nativeFailure = () => new Error('HTTP API error: HTTP 401 — Usuario o contraseña incorrectos');

type Answers = Record<string, unknown | (() => unknown)>;

function depsAnswering(answers: Answers) {
  const answer = async (url: string) => {
    const value = answers[url];
    if (value === undefined) throw new Error(`no answer for ${url}`);
    return typeof value === 'function' ? value() : value;
  };
  const bff = {
    get: vi.fn(async ({ url }: { url: string }) => answer(url)),
    post: vi.fn(async ({ url }: { url: string; body?: unknown; headers?: unknown }) => answer(url)),
  };
  const navigate = vi.fn();
  const deps = {
    bff,
    openSettings: fakeSettingsModule.openSettingsStore,
    auth: useAuthStore.getState(),
    navigate,
  } as unknown as SignInDeps;
  return { deps, bff, navigate };
}

const state = () => useAuthStore.getState();

beforeEach(() => {
  settings.clear();
  savedSettings.clear();
  localStorage.clear();
  useAuthStore.setState({ user: null, loading: false, success: false, error: noLoginErrors, messages: [] });
});

describe('signing in with e-mail and password', () => {
  it('stores the session keys, keeps the user and goes home on a direct sign-in', async () => {
    const { deps, bff, navigate } = depsAnswering({ [signInUrl]: tokens, [currentUserUrl]: { user } });
    await expect(signIn(deps, { email: '  demo@quor.com.ar ', password: ' demo1234 ' })).resolves.toEqual({ view: 'signed-in' });
    expect(bff.post).toHaveBeenCalledWith({ url: signInUrl, body: { email: 'demo@quor.com.ar', password: 'demo1234' } });
    expect(Object.fromEntries(settings)).toEqual({ token: 'acc-1', refreshToken: 'ref-1', businessId: 'biz-1', user });
    expect(state().user).toEqual(user);
    expect(navigate).toHaveBeenCalledWith('/');
    // Only the user record survives a reload, under "auth-storage".
    expect(JSON.parse(localStorage.getItem('auth-storage')!)).toEqual({ state: { user }, version: 0 });
  });

  it.each([
    ['several businesses', { tempToken: 't', assignedBusiness: [{ businessId: 'a' }, { businessId: 'b' }] }, 'business'],
    ['a code to confirm', { has2fa: true, userId: 'usr-1', businessId: 'biz-2' }, 'code'],
  ])('stops for %s without storing anything', async (_name, answer, view) => {
    const { deps, navigate } = depsAnswering({ [signInUrl]: answer });
    const next = await signIn(deps, { email: 'a@b.co', password: '12345' });
    expect(next.view).toBe(view);
    if (next.view === 'code') expect(next.pending).toEqual({ userId: 'usr-1', businessId: 'biz-2' });
    expect(settings.size).toBe(0);
    expect(state()).toMatchObject({ loading: false, success: true });
    expect(navigate).not.toHaveBeenCalled();
  });

  it('goes on with a temporary token for a single business', async () => {
    const { deps } = depsAnswering({ [signInUrl]: { tempToken: 't', assignedBusiness: [{ businessId: 'biz-1' }], ...tokens }, [currentUserUrl]: { user } });
    await expect(signIn(deps, { email: 'a@b.co', password: '12345' })).resolves.toEqual({ view: 'signed-in' });
    expect(settings.get('token')).toBe('acc-1');
  });
});

describe('the verification code and the business choice', () => {
  it('sends the code as a number and keeps the user', async () => {
    const { deps, bff, navigate } = depsAnswering({ [verifyCodeUrl]: tokens, [currentUserUrl]: { user } });
    await sendVerificationCode(deps, '01234', { userId: 'usr-1', businessId: 'biz-1' });
    expect(bff.post).toHaveBeenCalledWith({ url: verifyCodeUrl, body: { code: 1234, businessId: 'biz-1', userId: 'usr-1' } });
    expect(Object.fromEntries(settings)).toEqual({ token: 'acc-1', refreshToken: 'ref-1', businessId: 'biz-1', user });
    expect(navigate).toHaveBeenCalledWith('/');
  });

  it('enters the chosen business with the temporary token, without writing "user"', async () => {
    const { deps, bff, navigate } = depsAnswering({ [businessUrl]: tokens, [currentUserUrl]: { user } });
    await expect(chooseBusiness(deps, 'tmp.abc', 'biz-1')).resolves.toEqual({ view: 'signed-in' });
    expect(bff.post).toHaveBeenCalledWith({ url: businessUrl, body: { businessId: 'biz-1' }, headers: { Authorization: 'Bearer tmp.abc' } });
    expect(Object.fromEntries(settings)).toEqual({ token: 'acc-1', refreshToken: 'ref-1', businessId: 'biz-1' });
    expect(state().user).toEqual(user);
    expect(navigate).toHaveBeenCalledWith('/');
  });

  it('hands a business that asks for a code over to the code view', async () => {
    const { deps } = depsAnswering({ [businessUrl]: { has2fa: true, userId: 'usr-1', businessId: 'biz-2' } });
    await expect(chooseBusiness(deps, 'tmp.abc', 'biz-2')).resolves.toEqual({ view: 'code', pending: { userId: 'usr-1', businessId: 'biz-2' } });
    expect(settings.size).toBe(0);
  });
});

describe('a failed step', () => {
  const pending = { userId: 'usr-1', businessId: 'biz-1' };
  it.each([
    ['the sign-in refused', { [signInUrl]: nativeFailure }, (deps: SignInDeps) => signIn(deps, { email: 'a@b.co', password: 'wrong' })],
    ['the user record after the tokens', { [signInUrl]: tokens, [currentUserUrl]: nativeFailure }, (deps: SignInDeps) => signIn(deps, { email: 'a@b.co', password: '12345' })],
    ['an answer without tokens', { [signInUrl]: { tempToken: 't', assignedBusiness: [] } }, (deps: SignInDeps) => signIn(deps, { email: 'a@b.co', password: '12345' })],
    ['a wrong code', { [verifyCodeUrl]: nativeFailure }, (deps: SignInDeps) => sendVerificationCode(deps, '99999', pending)],
    ['the business refused', { [businessUrl]: tokens, [currentUserUrl]: nativeFailure }, (deps: SignInDeps) => chooseBusiness(deps, 't', 'biz-1')],
  ])('after %s deletes "token" and shows the generic text', async (_name, answers, step) => {
    settings.set('token', 'stale');
    const { deps, navigate } = depsAnswering(answers);
    await expect(step(deps)).resolves.toEqual({ view: 'failed' });
    expect(settings.has('token')).toBe(false);
    expect(state()).toMatchObject({ user: null, loading: false, success: false, error: { ...noLoginErrors, generic: genericLoginText } });
    expect(navigate).not.toHaveBeenCalled();
  });

  it('keeps the refresh token until the next sign-out', async () => {
    const { deps } = depsAnswering({ [signInUrl]: tokens, [currentUserUrl]: nativeFailure });
    await signIn(deps, { email: 'a@b.co', password: '12345' });
    expect(Object.fromEntries(settings)).toEqual({ refreshToken: 'ref-1' });
  });
});

describe('the start check of the sign-in screen', () => {
  it('goes home when a token is stored and a user was held', async () => {
    settings.set('token', 'acc-1');
    const { deps, navigate } = depsAnswering({});
    await runStartCheck(deps, true);
    expect(navigate).toHaveBeenCalledWith('/');
    expect(settings.get('token')).toBe('acc-1');
  });

  it.each([
    ['a token without a user', true, false],
    ['a user without a token', false, true],
  ])('signs out with %s: the four keys go, also from disk', async (_name, withToken, hadUser) => {
    for (const key of ['token', 'refreshToken', 'user', 'businessId', 'printerSettings']) settings.set(key, key);
    if (!withToken) settings.delete('token');
    await fakeSettingsModule.openSettingsStore().then((store) => store.save());
    useAuthStore.setState({ messages: [{ notificationId: 'n1', notification: { type: 'x' } }] });
    const { deps, navigate } = depsAnswering({});
    await runStartCheck(deps, hadUser);
    expect([...settings.keys()]).toEqual(['printerSettings']);
    expect([...savedSettings.keys()]).toEqual(['printerSettings']);
    expect(navigate).not.toHaveBeenCalled();
    expect(state()).toMatchObject({ user: null, loading: false });
    expect(state().messages).toHaveLength(1);
  });

  it('signs out without a user held even while the store cannot read the token', async () => {
    settings.set('token', 'acc-1');
    const { deps } = depsAnswering({});
    const stuck = { ...fakeStore, get: () => new Promise<never>(() => undefined) };
    await runStartCheck({ ...deps, openSettings: async () => stuck }, false);
    expect(settings.has('token')).toBe(false);
    expect(state()).toMatchObject({ user: null, loading: false });
  });
});
