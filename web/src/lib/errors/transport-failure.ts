// How a call that got no answer reads to the user: the native commands' and
// fetch's English descriptions of a time-out or a lost connection become one
// Spanish sentence each.

import { getErrorMessage } from './error-messages';

export const droppedConnectionText = 'No se pudo conectar con el servidor. Revisá tu conexión e intentá de nuevo.';
// A write whose connection closed before its answer may have been carried
// out: trying again blindly could record a sale twice.
export const unansweredWriteText = 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.';

const unansweredWrite = /the request was not sent again/i;
const timeouts = [/Operation too slow/i, /timed out/i, /Timeout was reached/i];
// fetch's network errors (WebKit, Chromium, Firefox, Node) and the native
// client's connection failures.
const dropped = [
  /^Load failed$/i,
  /^Failed to fetch$/i,
  /NetworkError when attempting to fetch/i,
  /^fetch failed$/i,
  /Couldn't connect to server/i,
  /Could not connect to server/i,
  /Failed to connect to/i,
  /Could not resolve host/i,
  /Connection refused/i,
  /Connection reset/i,
  /Empty reply from server/i,
  /Server returned nothing/i,
  /Recv failure/i,
  /Send failure/i,
  /Failure when receiving data from the peer/i,
];

/** The Spanish text for a time-out or a lost connection; undefined for any other message. */
export function transportFailureText(message: string): string | undefined {
  if (unansweredWrite.test(message)) return unansweredWriteText;
  if (timeouts.some((pattern) => pattern.test(message))) return getErrorMessage('TIMEOUT_ERROR');
  if (dropped.some((pattern) => pattern.test(message))) return droppedConnectionText;
  return undefined;
}
