// Starts the fake back office in this process on a free loopback port, so
// end-to-end tests never collide with `make run` or with each other.

import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { windowWaitMs } from './page.mjs';
import { callBridge, openQuor, repoRoot } from './quor-window.mjs';

export async function startFakeBackOffice(options) {
  const { createBackOffice } = await import(pathToFileURL(path.join(repoRoot, 'fake-backoffice/src/server.mjs')).href);
  const backOffice = createBackOffice(options);
  const url = await backOffice.listen(0);
  return { backOffice, url, close: () => backOffice.close() };
}

/** Unwraps a bridge reply of an application command into its envelope. */
export function envelopeOf(reply) {
  if (!reply.ok) throw new Error(`bridge refused the call: ${reply.error}`);
  return JSON.parse(reply.value);
}

/** The data of a successful envelope; a failure envelope throws its message. */
export function dataOf(reply) {
  const envelope = envelopeOf(reply);
  if (envelope.error) throw new Error(envelope.error.message);
  return envelope.result?.data ?? null;
}

/** A call on the window's settings store, as the page makes it. */
export const settingsStore = (driver, command, args = {}) =>
  callBridge(driver, `plugin:store|${command}`, { path: 'settings.json', ...args });

/**
 * Signs in through the window as the page does: the REST sign-in, then the
 * session keys ("token", "refreshToken", "businessId", "user") in the store,
 * which the native commands read their credentials from. Leaves the window on
 * a test page; callers go on with `pointPageAt`.
 */
export async function signIn(driver, officeUrl, email = 'demo@quor.com.ar') {
  // The sign-in screen's start check clears a session it did not see start:
  // sign in from a test page that leaves the store alone.
  await driver.get('app://localhost/__e2e/session');
  await driver.wait(async () => (await driver.executeScript('return document.readyState')) === 'complete', windowWaitMs);
  const loaded = await settingsStore(driver, 'load', { options: { autoSave: false } });
  if (!loaded.ok) throw new Error(`the settings store did not load: ${loaded.error}`);
  const tokens = dataOf(
    await callBridge(driver, 'rest_post', {
      url: `${officeUrl}/api/v1/auth/local/signin`,
      body: { email, password: 'demo1234' },
      headers: null,
    }),
  );
  await settingsStore(driver, 'set', { key: 'token', value: tokens.accessToken });
  await settingsStore(driver, 'set', { key: 'refreshToken', value: tokens.refreshToken });
  const { user } = dataOf(await callBridge(driver, 'rest_get', { url: `${officeUrl}/api/v1/auth/me`, params: null, headers: null }));
  await settingsStore(driver, 'set', { key: 'businessId', value: user.businessId });
  await settingsStore(driver, 'set', { key: 'user', value: user });
  // The page keeps the signed-in user in local storage, as its own sign-in
  // does. A page of the previous session may have written its user back
  // there as it closed (its store saves on every change), so the new one is
  // written here, on this page that changes nothing of it.
  await driver.executeScript(
    'localStorage.setItem("auth-storage", JSON.stringify({ state: { user: arguments[0] }, version: 0 }))',
    user,
  );
  return { tokens, user };
}

/**
 * Points the page's service roots at this run's fake back office (test builds
 * read them from local storage at start) and reloads the page at `route`.
 */
export async function pointPageAt(driver, officeUrl, route = '/') {
  // The marker goes with the old page, so the wait below sees the new one.
  await driver.executeScript(
    'window.__quorLeaving = true; localStorage.setItem(arguments[0], arguments[1]); window.location.assign(arguments[2]);',
    'quor:e2e-service-root',
    officeUrl,
    route,
  );
  await driver.wait(
    async () => (await driver.executeScript('return !window.__quorLeaving && document.readyState')) === 'complete',
    windowWaitMs,
  );
}

async function testControl(officeUrl, method, path, body) {
  const response = await fetch(`${officeUrl}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`${method} ${path} answered ${response.status}: ${await response.text()}`);
  const text = await response.text();
  return text ? JSON.parse(text) : null;
}

/**
 * The calls the fake back office received, oldest first, by method and path
 * pattern (`*` one segment, `**` any run). Each entry: method, path, query,
 * businessid, body (passwords masked) and status.
 */
export function loggedRequests(officeUrl, { method, path } = {}) {
  const query = new URLSearchParams();
  if (method) query.set('method', method);
  if (path) query.set('path', path);
  return testControl(officeUrl, 'GET', `/__test/requests?${query}`);
}

/**
 * Fails the next `times` calls matching method and path without running
 * them. `answer`: {isFailure: {errorCode, message}}, {status, body} or {drop: true}.
 */
export function failNext(officeUrl, { method, path, times = 1, answer }) {
  return testControl(officeUrl, 'POST', '/__test/failures', { method, path, times, answer });
}

/** Restores the demo data and clears the request log and the failure rules. */
export function resetBackOffice(officeUrl) {
  return testControl(officeUrl, 'POST', '/__test/reset');
}

/**
 * What most end-to-end files start with: a fake back office of their own and
 * the window at 1200 x 800, signed in as `email`, on `route` when given.
 */
export async function openSignedIn({ route, email, env } = {}) {
  const office = await startFakeBackOffice();
  const quor = await openQuor({ env });
  await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
  await signIn(quor.driver, office.url, email);
  if (route) await pointPageAt(quor.driver, office.url, route);
  return { office, quor };
}
