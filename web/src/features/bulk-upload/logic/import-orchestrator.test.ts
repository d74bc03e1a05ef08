import { getErrorMessage } from '@/lib/errors/error-messages';
import { CallFailure } from '@/lib/errors/failure';
import { importFailureText } from './import-orchestrator';

describe('what a failed import says', () => {
  it.each([
    ['a refused call, never its native wording', new CallFailure('HTTP API error: HTTP 401 — Token de autorización no válido', 'http_status', 401), 'Error desconocido'],
    ['a call that never left', new CallFailure('Connection refused', 'unreached'), getErrorMessage('CONNECTION_LOST')],
    ['an answer with a known code', Object.assign(new CallFailure('HTTP API error: HTTP 409', 'http_status', 409), { response: { data: { errorCode: 'DUPLICATE_ITEM' } } }), getErrorMessage('DUPLICATE_ITEM')],
    ['the import\'s own message', new Error('No se pudo crear la marca Arcor'), 'No se pudo crear la marca Arcor'],
    ['nothing to say', 'x', 'Error desconocido'],
  ])('%s', (_name, error, expected) => {
    expect(importFailureText(error)).toBe(expected);
  });
});
