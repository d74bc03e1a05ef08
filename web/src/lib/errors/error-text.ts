import { errorMessages, getErrorMessage } from './error-messages';
import { transportFailureCode, transportFailureText } from './transport-failure';

type WithBody = { response?: { data?: unknown } };

function record(value: unknown): Record<string, unknown> | undefined {
  return value !== null && typeof value === 'object' ? (value as Record<string, unknown>) : undefined;
}

/** The Spanish text of a failed back-office request, for toasts and forms. */
export function errorText(error: unknown): string {
  const body = record((error as WithBody | undefined)?.response?.data);
  if (body) {
    if (body.errorCode !== undefined) return getErrorMessage(body.errorCode);
    if (typeof body.message === 'string') return body.message;
  }
  const own = record(error);
  if (own?.errorCode !== undefined) return getErrorMessage(own.errorCode);
  if (typeof own?.message === 'string') return transportFailureText(own.message) ?? own.message;
  if (typeof error === 'string') return transportFailureText(error) ?? error;
  return getErrorMessage('UNKNOWN_ERROR');
}

function answerCode(error: unknown): string | undefined {
  const body = record((error as WithBody | undefined)?.response?.data) ?? record(record(error)?.originalError);
  const code = body?.errorCode ?? body?.code;
  return typeof code === 'string' && code ? code : undefined;
}

/** The code a caught value carries on itself (a native command's failure), if any. */
export function ownErrorCode(error: unknown): string | undefined {
  const code = record(error)?.errorCode;
  return typeof code === 'string' && code !== '' ? code : undefined;
}

/** The raw text of a caught value, for logs and reasons that are judged, never shown as they stand. */
export function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === 'string') return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    return String(error);
  }
}

/**
 * A call that failed on its way (a time-out, a lost connection) reads as that
 * failure's text; any other failure as the screen's own sentence.
 */
export function callFailureText(error: unknown, sentence: string): string {
  return transportFailureText(messageOf(error)) ?? sentence;
}

/** The code a failed answer carries, as the edit stores take it. */
export function errorCodeOf(error: unknown): string {
  // A call that got no answer has the code of its transport failure, so every form tells a lost
  // connection the same way, never as "Error código 3312".
  return answerCode(error) ?? transportFailureCode(messageOf(error)) ?? 'UNKNOWN_ERROR';
}

/**
 * The Spanish text of the code a failed answer carries, or undefined without
 * one: for the places that must never show the server's own message (which may
 * be English, technical or anything a hostile answer puts there).
 */
export function codeText(error: unknown): string | undefined {
  const code = answerCode(error);
  return code ? getErrorMessage(code) : undefined;
}

/** The screens' failure sentence: their own text, then the code's text when the answer has one. */
export function failureDescription(sentence: string, error: unknown): string {
  const text = codeText(error);
  return text ? `${sentence} ${text}` : sentence;
}

/**
 * A failure as its screen or form tells it: the Spanish text of a code the
 * page knows, a lost connection's or a time-out's text, else the screen's own
 * sentence. Never the server's message, markup or an unknown code's name: a
 * 500's page, a 409's "Notification ErrorConflict" or an English message say
 * nothing a shop can act on.
 */
export function failureText(error: unknown, sentence: string): string {
  const code = answerCode(error) ?? ownErrorCode(error);
  if (code) {
    const text = getErrorMessage(code);
    if (text !== errorMessages.UNKNOWN_ERROR) return text;
  }
  if (record(error)?.response) return sentence;
  return transportFailureText(messageOf(error)) ?? sentence;
}
