import { errorMessages, getErrorMessage } from './error-messages';
import { codeText, errorCodeOf, errorText, failureDescription, failureText } from './error-text';
import { CallFailure } from './failure';

const unreachedText = getErrorMessage('CONNECTION_LOST');
const unansweredText = getErrorMessage('UNANSWERED_WRITE');

describe('getErrorMessage', () => {
  it.each([[undefined], [''], [42], ['NOT_A_CODE'], ['toString'], ['__proto__']])('of %j is the unknown-error text', (code) => {
    expect(getErrorMessage(code)).toBe('Error código 3312');
  });

  it('answers the table and the page-raised code', () => {
    expect(Object.keys(errorMessages)).toHaveLength(108);
    expect(getErrorMessage('CASH_DESK_CLOSED')).toBe('La caja está cerrada. Debés abrirla para continuar');
    expect(getErrorMessage('E001')).toBe('Ya existe un elemento con este nombre');
  });
});

describe('errorText', () => {
  it.each([
    ['a body code', { response: { data: { errorCode: 'INSUFFICIENT_STOCK', message: 'x' } } }, 'No hay suficiente stock disponible'],
    ['a body message without code', { response: { data: { message: 'Nombre repetido' } } }, 'Nombre repetido'],
    ['an own code', { errorCode: 'TOKEN_EXPIRED' }, 'Tu sesión expiró. Por favor, volvé a iniciar sesión'],
    ['an own message', new Error('falló'), 'falló'],
    ['a text', 'texto', 'texto'],
    ['nothing', undefined, 'Error código 3312'],
    ['a dropped fetch', new TypeError('Load failed'), unreachedText],
    ['a refused native call', new CallFailure("HTTP request failed: Couldn't connect to server", 'unreached'), unreachedText],
    ['a stalled call', new CallFailure('HTTP request failed: Operation too slow: nothing arrived for 60 seconds', 'stalled'), 'La operación demoró demasiado tiempo.'],
    ['a write cut before its answer', new CallFailure('HTTP request failed: the connection closed before any answer', 'unanswered_write'), unansweredText],
    // The wording alone decides nothing: a failure of no known kind shows its message, as before.
    ['a message that only reads like a refusal', new Error("HTTP request failed: Couldn't connect to server"), "HTTP request failed: Couldn't connect to server"],
  ])('of %s', (_name, error, expected) => {
    expect(errorText(error)).toBe(expected);
  });

  it('adds the code text to the screen sentence only when the answer has a code', () => {
    const withCode = { response: { data: { errorCode: 'CASH_DESK_CLOSED' } } };
    expect(failureDescription('No se pudo abrir.', withCode)).toBe('No se pudo abrir. La caja está cerrada. Debés abrirla para continuar');
    expect(failureDescription('No se pudo abrir.', new Error('x'))).toBe('No se pudo abrir.');
    // A write without an answer says so whatever the screen's own sentence.
    // "No se pudo" would say the opposite of a write that may have gone through: the table's text stands alone.
    expect(failureDescription('No se pudo abrir.', new CallFailure('x', 'unanswered_write'))).toBe(unansweredText);
    expect(failureDescription('Hubo un error al abrir. Por favor, intente nuevamente.', new CallFailure('x', 'unanswered_write'))).toBe(`Hubo un error al abrir. ${unansweredText}`);
    expect(errorCodeOf({ originalError: { code: 'DUPLICATE_ITEM' } })).toBe('DUPLICATE_ITEM');
    expect(errorCodeOf(new Error('x'))).toBe('UNKNOWN_ERROR');
  });

  // Every form's error store reads the code: a call without an answer names its transport failure.
  it.each([
    ['a dropped fetch', new TypeError('Load failed'), unreachedText],
    ['a refused native call', new CallFailure("HTTP request failed: Couldn't connect to server", 'unreached'), unreachedText],
    ['a write cut before its answer', new CallFailure('Load failed: no answer came', 'unanswered_write'), unansweredText],
    ['a stalled call', new CallFailure('Operation too slow: nothing arrived for 60 seconds', 'stalled'), 'La operación demoró demasiado tiempo.'],
    ['an answer with its code', Object.assign(new Error('Load failed'), { response: { status: 409, data: { errorCode: 'CASH_DESK_CLOSED' } } }), 'La caja está cerrada. Debés abrirla para continuar'],
    ['a 500 without a code', Object.assign(new Error('Request failed with status code 500'), { response: { data: 'Internal <b>Server</b> Error' } }), 'Error código 3312'],
  ])('the form text of %s', (_name, error, expected) => {
    expect(getErrorMessage(errorCodeOf(error))).toBe(expected);
  });

  // The places that never show what the server wrote: only a code's Spanish text, or nothing.
  it.each([
    ['a body code', { response: { data: { errorCode: 'ACCESS_DENIED', message: 'Forbidden: tenant mismatch' } } }, 'No tenés acceso a esta sección'],
    ['a code kept beside the error', { originalError: { code: 'INSUFFICIENT_STOCK' } }, 'No hay suficiente stock disponible'],
    ['a body message alone', { response: { data: { message: 'connect ECONNREFUSED 10.0.0.3:5432' } } }, undefined],
    ['an own message', new Error('<b>relation "x" does not exist</b>'), undefined],
  ])('codeText of %s', (_name, error, expected) => {
    expect(codeText(error)).toBe(expected);
  });

  // A form's write: a known code's text, a lost connection's text, or the form's own sentence.
  it.each([
    ['a known body code', { response: { status: 409, data: { errorCode: 'DUPLICATE_ITEM', message: 'dup' } } }, getErrorMessage('DUPLICATE_ITEM')],
    ['an unknown code of an isFailure answer', { response: { status: 200, data: { isFailure: true, errorCode: 'STORE_LOCKED', message: 'Store is locked' } } }, 'No se guardó la tienda.'],
    ['a known code of an isFailure answer', { response: { status: 200, data: { isFailure: true, errorCode: 'SAVE_ERROR', message: 'No se guardó' } } }, 'No pudimos guardar los cambios.'],
    ['a 500 with markup', { response: { status: 500, data: 'Internal <b>Server</b> Error' } }, 'No se guardó la tienda.'],
    ['a 409 naming its code in the message', { response: { status: 409, data: { message: 'Notification ErrorConflict' } } }, 'No se guardó la tienda.'],
    ['a dropped fetch', new TypeError('Load failed'), unreachedText],
    ['a write cut before its answer', new CallFailure('Load failed', 'unanswered_write'), unansweredText],
    ['a stalled call', new CallFailure('Operation too slow: nothing arrived for 60 seconds', 'stalled'), 'La operación demoró demasiado tiempo.'],
    ['an own message', new Error('Cannot read properties of undefined'), 'No se guardó la tienda.'],
  ])('failureText of %s', (_name, error, expected) => {
    expect(failureText(error, 'No se guardó la tienda.')).toBe(expected);
  });
});
