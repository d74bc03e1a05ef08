import { getErrorMessage } from '@/lib/errors/error-messages';
import { commandFailure } from '@/platform/command-failure';
import { genericLoginText, loginErrorFields, type LoginErrors } from './login-errors';

const generic = genericLoginText;

describe('loginErrorFields', () => {
  it.each<[string, unknown, Partial<LoginErrors>]>([
    ['a native REST failure shows the generic text', new Error('HTTP API error: HTTP 401 — Unauthorized'), { generic }],
    ['a bridge rejection text', 'invalid args `url` for command `rest_post`', { generic }],
    ['nothing at all', undefined, { generic }],
    ['a user text without a code', { userMessage: 'Ocurrió un error inesperado.' }, { generic: 'Ocurrió un error inesperado.' }],
    ['an e-mail code in the answer', { userMessage: 'No encontramos ese empleado', response: { data: { errorCode: 'EMPLOYEE_NOT_FOUND' } } }, { email: 'No encontramos ese empleado' }],
    ['a buyer code from the original error', { originalError: { errorCode: 'BUYER_NOT_FOUND' } }, { email: generic }],
    ['INVALID_EMAIL', { response: { data: { errorCode: 'INVALID_EMAIL' } } }, { email: generic }],
    ['a password code', { userMessage: 'Usuario o contraseña incorrectos', response: { data: { errorCode: 'INVALID_CREDENTIALS' } } }, { password: 'Usuario o contraseña incorrectos' }],
    ['INVALID_PASSWORD from the original error', { originalError: { errorCode: 'INVALID_PASSWORD' } }, { password: generic }],
    ['the answer code wins over the original one', { response: { data: { errorCode: 'INVALID_PASSWORD' } }, originalError: { errorCode: 'INVALID_EMAIL' } }, { password: generic }],
    ['any other code', { userMessage: 'Cupón expirado', response: { data: { errorCode: 'COUPON_EXPIRED' } } }, { generic: 'Cupón expirado' }],
    // A call without an answer reads as its kind, whatever the step's own text.
    ...(
      [
        ['unreached', 'CONNECTION_LOST'],
        ['certificate_refused', 'CERTIFICATE_REFUSED'],
        ['tls_refused', 'TLS_REFUSED'],
        ['stalled', 'TIMEOUT_ERROR'],
        ['unanswered_write', 'UNANSWERED_WRITE'],
      ] as const
    ).map(([kind, code]) => [`a native ${kind} failure`, commandFailure({ message: 'HTTP request failed: (nothing was sent)', kind }), { generic: getErrorMessage(code) }] as [string, unknown, Partial<LoginErrors>]),
    ['an answer refusing the password through the bridge', commandFailure({ message: 'HTTP API error: HTTP 401 — Unauthorized', kind: 'http_status', status: 401 }), { generic }],
  ])('%s', (_name, error, fields) => {
    expect(loginErrorFields(error)).toEqual({ email: '', password: '', generic: '', ...fields });
  });
});
