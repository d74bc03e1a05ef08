import { failureText, isRetryableFailure, withRetries } from './bff-failure';

const httpError = (status: number, body: unknown = { message: 'x' }) => new Error(`HTTP API error: HTTP ${status} — ${JSON.stringify(body)}`);

describe('retries', () => {
  it.each([
    ['a 500 answer', httpError(500), 4],
    ['a 404 answer', httpError(404), 1],
    ['a dropped connection', new Error('HTTP request failed: Server returned nothing (no headers, no data)'), 4],
    ['a refused connection', new Error('HTTP request failed: Could not connect to server'), 4],
    ['credentials over plain http', new Error('HTTP request failed: the login is sent only over https or to this computer'), 1],
    ['a body that is not JSON', new Error('HTTP request failed: error decoding response body'), 1],
    ['a call that waited out its limit', new Error('HTTP request failed: Operation too slow: nothing arrived for 60 seconds'), 1],
    ['a connection that timed out', new Error('HTTP request failed: Connection timed out after 15001 milliseconds'), 1],
  ])('%s is tried %i times in all', async (_name, error, calls) => {
    const call = vi.fn().mockRejectedValue(error);
    await expect(withRetries(call)).rejects.toBe(error);
    expect(call).toHaveBeenCalledTimes(calls);
  });

  it('a delete is tried once', async () => {
    const call = vi.fn().mockRejectedValue(httpError(503));
    await expect(withRetries(call, 0)).rejects.toThrow();
    expect(call).toHaveBeenCalledTimes(1);
  });

  it('stops at the first success', async () => {
    const call = vi.fn().mockRejectedValueOnce(httpError(502)).mockResolvedValue('ok');
    expect(await withRetries(call)).toBe('ok');
    expect(call).toHaveBeenCalledTimes(2);
  });

  it('reads only HTTP statuses and request failures', () => {
    expect(isRetryableFailure(new Error('something else'))).toBe(false);
  });
});

describe('failure texts', () => {
  const long = 'x'.repeat(250);
  it.each([
    ['the first details entry', httpError(400, { error: { details: ['Falta la calle', 'otra'], context: 'c', message: 'm' } }), 'Falta la calle'],
    ['the context cut to 200', httpError(400, { error: { context: long, message: 'm' } }), `${'x'.repeat(200)}…`],
    ['the member message', httpError(400, { error: { message: 'Cuenta inválida' } }), 'Cuenta inválida'],
    ['the body message', httpError(400, { message: 'Sin permiso' }), 'Sin permiso'],
    ['a body that is not JSON', new Error('HTTP API error: HTTP 502 — Bad Gateway'), 'Texto fijo'],
    ['no answer at all', new Error('HTTP request failed: timeout'), 'Texto fijo'],
  ])('%s', (_name, error, text) => {
    expect(failureText(error, 'Texto fijo')).toBe(text);
  });
});
