import { answerFailure } from './answer-failure';

// Every shape of a 2xx answer that says it failed, and the answers that only look alike.
describe('answerFailure', () => {
  it.each([
    ['isFailure with its code and message', { isFailure: true, errorCode: 'SAVE_ERROR', message: 'No se guardó' }, { code: 'SAVE_ERROR', message: 'No se guardó' }],
    ['isFailure with an error text', { isFailure: true, error: 'Proveedor inexistente' }, { error: 'Proveedor inexistente' }],
    ['isFailure with an error record', { isFailure: true, error: { message: 'Sin stock', code: 'INSUFFICIENT_STOCK' } }, { code: 'INSUFFICIENT_STOCK', error: 'Sin stock' }],
    ['isFailure with nothing more', { isFailure: true }, {}],
    ['isFailure and success false', { isFailure: true, success: false, error: 'x' }, { error: 'x' }],
    ['the messaging service\'s error', { error: { code: 'UNAUTHORIZED', message: 'no' } }, { code: 'UNAUTHORIZED', error: 'no' }],
    ['the messaging service\'s code alone', { errorCode: 'NOTIFICATION_SERVICE_ERROR' }, { code: 'NOTIFICATION_SERVICE_ERROR' }],
    ['success false', { success: false, message: 'No se marcaron' }, { message: 'No se marcaron' }],
  ])('%s fails', (_name, body, failure) => {
    expect(answerFailure(body)).toEqual(failure);
  });

  it.each([
    // The purchase writes' rule, kept for every client: `success` beside isFailure lets the answer pass.
    ['isFailure with success true', { isFailure: true, success: true, id: 'p1' }],
    // Where the answer says isFailure false, that word holds over a stray member.
    ['isFailure false beside an error and a code', { isFailure: false, error: 'x', errorCode: 'X' }],
    ['a plain record', { id: 'a', total: 3 }],
    ['success true', { success: true, count: 2 }],
    ['error null and an empty code', { error: null, errorCode: '' }],
    ['a list', [{ isFailure: true }]],
    ['null', null],
    ['a text', 'isFailure'],
  ])('%s passes', (_name, body) => {
    expect(answerFailure(body)).toBeUndefined();
  });
});
