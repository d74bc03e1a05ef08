import { getErrorMessage } from '@/lib/errors/error-messages';
import { CallFailure, statusFailure } from '@/lib/errors/failure';
import { OAuthWaitEnded } from '../../use-mercadopago-oauth';
import { connectionFailureText } from './connection-failure';

const lead = 'No pudimos completar la conexión';

describe('what the wizard says when a connection did not complete', () => {
  it.each([
    ['the new account missing from the list', new OAuthWaitEnded('Conexión completada pero no encontramos la cuenta nueva. Refrescá la página.', 'account_missing'), `${lead}: Conexión completada pero no encontramos la cuenta nueva. Refrescá la página.`],
    ['the provider\'s own error word', new OAuthWaitEnded('access_denied', 'provider_error'), lead],
    ['the accounts read cut off', new CallFailure('Empty reply from server', 'unanswered_write'), `${lead}: ${getErrorMessage('UNANSWERED_WRITE')}`],
    ['the accounts read never sent', new CallFailure("Couldn't connect to server", 'unreached'), `${lead}: ${getErrorMessage('CONNECTION_LOST')}`],
    ['an answer with a known code', statusFailure('HTTP 409', 409, '{"errorCode":"DUPLICATE_ITEM"}'), `${lead}: ${getErrorMessage('DUPLICATE_ITEM')}`],
    ['an integration answer\'s details', statusFailure('HTTP 400', 400, '{"error":{"details":["La cuenta ya está vinculada"]}}'), `${lead}: La cuenta ya está vinculada`],
    ['a bare English failure', new Error('HTTP 500 — Internal Server Error'), lead],
    ['an answer that says nothing', statusFailure('HTTP 502', 502, '<html>Bad Gateway</html>'), lead],
  ])('%s', (_case, error, expected) => {
    expect(connectionFailureText(error)).toBe(expected);
  });
});
