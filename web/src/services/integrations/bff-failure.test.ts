import { failureText } from '@/lib/errors/error-text';
import { CallFailure } from '@/lib/errors/failure';
import { integrationAnswerText, isRetryableFailure, withRetries } from './bff-failure';

const httpError = (status: number, body: unknown = { message: 'x' }) => new CallFailure(`HTTP API error: HTTP ${status} — ${JSON.stringify(body)}`, 'http_status', status);
const failed = (kind: ConstructorParameters<typeof CallFailure>[1], message = 'HTTP request failed: x') => new CallFailure(message, kind);

describe('retries', () => {
  it.each([
    ['a 500 answer', httpError(500), 4],
    ['a 404 answer', httpError(404), 1],
    ['a refused connection', failed('unreached'), 4],
    ['a dropped fetch', new TypeError('Load failed'), 4],
    ['credentials over plain http', failed('refused_by_program'), 1],
    ['a body that is not JSON', failed('invalid_answer'), 1],
    ['a call that waited out its limit', failed('stalled'), 1],
    ['a connection that timed out', failed('timed_out'), 1],
    ['a write without its answer', failed('unanswered_write'), 1],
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

  it('reads the kind, never the wording', () => {
    expect(isRetryableFailure(new Error('something else'))).toBe(false);
    expect(isRetryableFailure(new Error("HTTP request failed: Couldn't connect to server"))).toBe(false);
  });
});

describe('failure texts', () => {
  const long = 'x'.repeat(250);
  it.each([
    ['the first details entry', httpError(400, { error: { details: ['Falta la calle', 'otra'], context: 'c', message: 'm' } }), 'Falta la calle'],
    ['the context cut to 200', httpError(400, { error: { context: long, message: 'm' } }), `${'x'.repeat(200)}…`],
    ['the member message', httpError(400, { error: { message: 'Cuenta inválida' } }), 'Cuenta inválida'],
    ['the body message', httpError(400, { message: 'Sin permiso' }), 'Sin permiso'],
    ['a body that is not JSON', new CallFailure('HTTP API error: HTTP 502 — Bad Gateway', 'http_status', 502), 'Texto fijo'],
    ['an answer of another kind', failed('other', 'HTTP request failed: something'), 'Texto fijo'],
    ['a refused connection', failed('unreached'), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
  ])('%s', (_name, error, text) => {
    expect(failureText(error, 'Texto fijo', integrationAnswerText)).toBe(text);
  });
});
