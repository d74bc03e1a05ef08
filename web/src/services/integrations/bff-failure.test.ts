import { failureText } from '@/lib/errors/error-text';
import { commandFailure } from '@/platform/command-failure';
import { integrationAnswerText, isRetryableFailure, withRetries } from './bff-failure';

// As the REST commands answer: the answer's status and body as fields, the message any wording at all.
const httpError = (status: number, body: unknown = { message: 'x' }) => commandFailure({ message: 'lo que diga el programa', kind: 'http_status', status, body });
const failed = (kind: string, message = 'HTTP request failed: x') => commandFailure({ message, kind });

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
    ['a body that is not JSON', httpError(502, 'Bad Gateway'), 'Texto fijo'],
    ['no body at all', commandFailure({ message: 'HTTP API error: HTTP 404', kind: 'http_status', status: 404 }), 'Texto fijo'],
    // The body is read where it is carried, never cut out of the message.
    ['a message that quotes a body', commandFailure({ message: 'HTTP API error: HTTP 400 — {"message":"Sin permiso"}', kind: 'http_status', status: 400 }), 'Texto fijo'],
    ['an answer of another kind', failed('other', 'HTTP request failed: something'), 'Texto fijo'],
    ['a refused connection', failed('unreached'), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
  ])('%s', (_name, error, text) => {
    expect(failureText(error, 'Texto fijo', integrationAnswerText)).toBe(text);
  });
});
