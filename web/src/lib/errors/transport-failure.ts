// How a call that got no answer reads to the user: the native commands' and
// fetch's English descriptions of a time-out or a lost connection become one
// Spanish sentence each.

import { getErrorMessage } from './error-messages';

export const droppedConnectionText = getErrorMessage('CONNECTION_LOST');
export const unansweredWriteText = getErrorMessage('UNANSWERED_WRITE');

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

/** The code of a time-out or a lost connection, as the forms' error stores take it; undefined for any other message. */
export function transportFailureCode(message: string): 'UNANSWERED_WRITE' | 'TIMEOUT_ERROR' | 'CONNECTION_LOST' | undefined {
  if (unansweredWrite.test(message)) return 'UNANSWERED_WRITE';
  if (timeouts.some((pattern) => pattern.test(message))) return 'TIMEOUT_ERROR';
  if (dropped.some((pattern) => pattern.test(message))) return 'CONNECTION_LOST';
  return undefined;
}

/** The Spanish text for a time-out or a lost connection; undefined for any other message. */
export function transportFailureText(message: string): string | undefined {
  const code = transportFailureCode(message);
  return code && getErrorMessage(code);
}
