import { createBackOffice } from '../src/server.mjs';

/** A fake back office on a free loopback port, with JSON helpers. */
export async function startBackOffice(options) {
  const backOffice = createBackOffice(options);
  const url = await backOffice.listen(0);
  const request = async (method, path, { body, token, headers = {} } = {}) => {
    const response = await fetch(`${url}${path}`, {
      method,
      headers: {
        'Content-Type': 'application/json',
        ...(token ? { Authorization: `Bearer ${token}` } : {}),
        ...headers,
      },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    return { status: response.status, headers: response.headers, body: text ? JSON.parse(text) : null, text };
  };
  const signIn = async (email = 'demo@quor.com.ar') =>
    (await request('POST', '/api/v1/auth/local/signin', { body: { email, password: 'demo1234' } })).body;
  return { backOffice, url, request, signIn, close: () => backOffice.close() };
}

/** One back office for a test file, reset and signed in again before each test: `handle.office`, `handle.token`. */
export function freshBackOfficeEachTest(hooks, email) {
  const handle = {};
  hooks.before(async () => {
    handle.office = await startBackOffice();
  });
  hooks.beforeEach(async () => {
    await handle.office.request('POST', '/__test/reset');
    handle.token = (await handle.office.signIn(email)).accessToken;
  });
  hooks.after(() => handle.office.close());
  return handle;
}
