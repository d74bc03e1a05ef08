// The steps of getting into the application, as plain functions over their
// dependencies (the BFF client, the settings store, the auth store's actions,
// the router's navigation), so that each path can be followed in a test.
// They answer which view the sign-in screen shows next.

import type { Navigate } from '@/platform/invoke-command';
import type { User } from '@/services/session/auth-store';

export type BusinessEntry = { id: string; businessId: string; businessName?: string; type: 'employee' | 'owner' | 'buyer' };

/** What the BFF answers to a sign-in or a business choice. */
export type SignInAnswer = {
  accessToken?: string;
  refreshToken?: string;
  tempToken?: string;
  assignedBusiness?: BusinessEntry[];
  has2fa?: boolean;
  userId?: string;
  businessId?: string;
};

/** The ids a verification code is sent with. */
export type PendingCode = { userId: string; businessId: string };

export type NextView =
  | { view: 'business'; answer: SignInAnswer }
  | { view: 'code'; pending: PendingCode }
  | { view: 'signed-in' }
  | { view: 'failed' };

type SettingsHandle = {
  get<T>(key: string): Promise<T | undefined>;
  set(key: string, value: unknown): Promise<void>;
  delete(key: string): Promise<boolean>;
};

type Bff = {
  get<T>(request: { url: string }): Promise<T>;
  post<T>(request: { url: string; body?: unknown; headers?: Record<string, string> | null }): Promise<T>;
};

type AuthActions = {
  startLogin(): void;
  finishLogin(): void;
  loginSuccess(user: User): void;
  loginError(error: unknown): void;
  logout(): Promise<void>;
};

export type SignInDeps = {
  bff: Bff;
  openSettings: () => Promise<SettingsHandle>;
  auth: AuthActions;
  navigate: Navigate;
};

export const signInUrl = '/api/v1/auth/local/signin';
export const businessUrl = '/api/v1/auth/business';
export const verifyCodeUrl = '/api/v1/auth/verifycode';
export const currentUserUrl = '/api/v1/auth/me';

/**
 * Runs when the sign-in screen mounts. `hadUser` is whether the auth store
 * held a user when the screen was first rendered: it must be taken before any
 * start check clears it, or a second run of the check (React runs effects
 * twice in development) would sign a signed-in user out.
 */
export async function runStartCheck({ openSettings, auth, navigate }: SignInDeps, hadUser: boolean, isCurrent: () => boolean = () => true) {
  auth.startLogin();
  const store = await openSettings();
  // Without a user held the check signs out whatever is stored, so the
  // token's read would decide nothing; skipped, the sign-out's calls leave
  // before the screen's first frame instead of after it (a fresh start).
  const token = hadUser ? await store.get<unknown>('token') : undefined;
  if (!isCurrent()) return;
  if (typeof token !== 'string' || !token) {
    await auth.logout();
    return;
  }
  navigate('/');
}

/**
 * Stores the tokens, fetches the user record and enters the business.
 * `keepUser` writes the record under "user" as well (the business choice
 * does not).
 */
async function enter({ bff, auth, navigate }: SignInDeps, store: SettingsHandle, answer: SignInAnswer, keepUser: boolean) {
  if (typeof answer.accessToken !== 'string' || typeof answer.refreshToken !== 'string') {
    throw new Error('the sign-in answer holds no tokens');
  }
  await store.set('token', answer.accessToken);
  await store.set('refreshToken', answer.refreshToken);
  const { user } = await bff.get<{ user: User }>({ url: currentUserUrl });
  await store.set('businessId', user.businessId);
  if (keepUser) await store.set('user', user);
  auth.loginSuccess(user);
  navigate('/');
}

/** A failed step: the token it may have stored goes, the form shows why. */
async function fail(deps: SignInDeps, store: SettingsHandle | undefined, error: unknown): Promise<NextView> {
  const settings = store ?? (await deps.openSettings().catch(() => undefined));
  await settings?.delete('token').catch(() => false);
  deps.auth.loginError(error);
  return { view: 'failed' };
}

function codeStep(answer: SignInAnswer): NextView | undefined {
  if (!answer.has2fa) return undefined;
  return { view: 'code', pending: { userId: String(answer.userId), businessId: String(answer.businessId) } };
}

export async function signIn(deps: SignInDeps, { email, password }: { email: string; password: string }): Promise<NextView> {
  let store: SettingsHandle | undefined;
  try {
    store = await deps.openSettings();
    deps.auth.startLogin();
    const answer = await deps.bff.post<SignInAnswer>({ url: signInUrl, body: { email: email.trim(), password: password.trim() } });
    if (answer.tempToken && (answer.assignedBusiness?.length ?? 0) > 1) {
      deps.auth.finishLogin();
      return { view: 'business', answer };
    }
    const code = codeStep(answer);
    if (code) {
      deps.auth.finishLogin();
      return code;
    }
    await enter(deps, store, answer, true);
    return { view: 'signed-in' };
  } catch (error) {
    return fail(deps, store, error);
  }
}

/** The five typed characters go as a number: "01234" is sent as 1234. */
export async function sendVerificationCode(deps: SignInDeps, code: string, pending: PendingCode): Promise<NextView> {
  let store: SettingsHandle | undefined;
  try {
    store = await deps.openSettings();
    deps.auth.startLogin();
    const answer = await deps.bff.post<SignInAnswer>({
      url: verifyCodeUrl,
      body: { code: Number(code), businessId: pending.businessId, userId: pending.userId },
    });
    await enter(deps, store, answer, true);
    return { view: 'signed-in' };
  } catch (error) {
    return fail(deps, store, error);
  }
}

export async function chooseBusiness(deps: SignInDeps, tempToken: string, businessId: string): Promise<NextView> {
  let store: SettingsHandle | undefined;
  try {
    deps.auth.startLogin();
    const answer = await deps.bff.post<SignInAnswer>({
      url: businessUrl,
      body: { businessId },
      headers: { Authorization: `Bearer ${tempToken}` },
    });
    const code = codeStep(answer);
    if (code) {
      deps.auth.finishLogin();
      return code;
    }
    store = await deps.openSettings();
    await enter(deps, store, answer, false);
    return { view: 'signed-in' };
  } catch (error) {
    return fail(deps, store, error);
  }
}
