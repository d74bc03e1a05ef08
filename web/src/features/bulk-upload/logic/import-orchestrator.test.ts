import { getErrorMessage } from '@/lib/errors/error-messages';
import { commandFailure } from '@/platform/command-failure';
import { importFailureText } from './import-orchestrator';

describe('what a failed import says', () => {
  it.each([
    ['a refused call, never its native wording', commandFailure({ message: 'HTTP API error: HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }), 'Error desconocido'],
    ['a call that never left', commandFailure({ message: 'Connection refused', kind: 'unreached' }), getErrorMessage('CONNECTION_LOST')],
    ['an answer with a known code', commandFailure({ message: 'HTTP API error: HTTP 409', kind: 'http_status', status: 409, body: { errorCode: 'DUPLICATE_ITEM' } }), getErrorMessage('DUPLICATE_ITEM')],
    ['the import\'s own message', new Error('No se pudo crear la marca Arcor'), 'No se pudo crear la marca Arcor'],
    ['nothing to say', 'x', 'Error desconocido'],
  ])('%s', (_name, error, expected) => {
    expect(importFailureText(error)).toBe(expected);
  });
});
