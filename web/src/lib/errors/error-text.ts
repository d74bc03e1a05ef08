// The sentences a screen shows for a failure, all made from the failure table
// (failure.ts: a kind's text, an answer's code); a message is at most shown,
// never read. Which one a screen takes, by what it shows:
// - a toast or form line that tells the failure itself (the core client's
//   `userMessage`, the BFF writes): `errorText` — the kind's text, else the
//   answer code's text, else its message;
// - an edit store, which takes a code: `errorCodeOf`;
// - a write's toast or a face with a sentence of its own ("Hubo un error al
//   crear la orden."): `failureSentence` — the sentence, then what became of a
//   call that got no answer; `failureDescription` adds the answer code's text
//   too, for the screens whose sentence goes with the back office's reason;
// - a read, download or upload in its place (a picker, the file viewer, a chip
//   with "Reintentar"): `callFailureText` — the kind's text, else the sentence;
// - a place that never shows the server's own message (the online store's
//   saves, the integrations, the seller's B2B lists): `failureText` (its
//   sentence as the fallback, with the screen's own reader of the answer) or
//   `codeText` (nothing when no code or kind speaks, beside a title of its own);
// - a face over an edit store's text: `sentenceWithStoreText`;
// - a line that names the answer's code untranslated (the booking page, the
//   sale screens' new client): `failureLine` over `codeAsItComes`;
// - a form's line ("Hubo un error al crear la compra: {why}. Por favor,
//   intente nuevamente") and a write's toast with a title of its own:
//   `failureLine` and `failureToast` of ./failure-sentence.ts, which compose
//   every failure sentence (the table's text alone or after the lead, no
//   "intente nuevamente" where it says to check first).
// `messageOf` and `ownErrorCode` are raw readings for logs and codes, never shown.

import { errorMessages, getErrorMessage } from './error-messages';
import { answerCode, kindCode, kindText } from './failure';
import { sentenceWithFate } from './failure-sentence';

type WithBody = { response?: { data?: unknown } };

function record(value: unknown): Record<string, unknown> | undefined {
  return value !== null && typeof value === 'object' ? (value as Record<string, unknown>) : undefined;
}

/**
 * The Spanish text of a failed back-office request, for toasts and forms. A
 * call that got no answer reads as its kind's text (nothing sent, may have gone
 * through, too slow); an answer by its code, else its message.
 */
export function errorText(error: unknown): string {
  const transport = kindText(error);
  if (transport) return transport;
  const body = record((error as WithBody | undefined)?.response?.data);
  if (body) {
    if (body.errorCode !== undefined) return getErrorMessage(body.errorCode);
    if (typeof body.message === 'string') return body.message;
  }
  const own = record(error);
  if (own?.errorCode !== undefined) return getErrorMessage(own.errorCode);
  if (typeof own?.message === 'string') return own.message;
  if (typeof error === 'string') return error;
  return getErrorMessage('UNKNOWN_ERROR');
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
  return kindText(error) ?? sentence;
}

/**
 * What a line that names the answer's code as it comes puts after its lead
 * (the booking page, the sale screens' new client): that code; a call that got
 * no answer, the caught value, so `failureLine` tells its fate in the table's
 * words; anything else "UNKNOWN_ERROR". Never the error's own message.
 */
export function codeAsItComes(error: unknown): unknown {
  return answerCode(error) ?? (kindCode(error) ? error : 'UNKNOWN_ERROR');
}

/** The code a failed answer carries, as the edit stores take it. */
export function errorCodeOf(error: unknown): string {
  // A call that got no answer has the code of its kind, so every form tells a lost
  // connection the same way, never as "Error código 3312".
  return answerCode(error) ?? kindCode(error) ?? 'UNKNOWN_ERROR';
}

/**
 * The Spanish text of the code a failed answer carries, or of the kind of a
 * call that got no answer; undefined otherwise: for the places that must never
 * show the server's own message (which may be English, technical or anything
 * a hostile answer puts there).
 */
export function codeText(error: unknown): string | undefined {
  const code = answerCode(error);
  return code ? getErrorMessage(code) : kindText(error);
}

/**
 * A screen's own failure sentence, then what became of a call that got no
 * answer (nothing was sent, it may have gone through, too slow), composed by
 * `sentenceWithFate` (./failure-sentence.ts); an answer's failure keeps the
 * sentence alone.
 */
export function failureSentence(sentence: string, error: unknown): string;
export function failureSentence(sentence: string | undefined, error: unknown): string | undefined;
export function failureSentence(sentence: string | undefined, error: unknown): string | undefined {
  return sentenceWithFate(sentence, error);
}

/** A screen's sentence, then its edit store's message where that names the failure (not the unknown-code text). */
export function sentenceWithStoreText(sentence: string, message: string): string {
  return message && message !== errorMessages.UNKNOWN_ERROR ? `${sentence} ${message}` : sentence;
}

/**
 * The screens' failure sentence: their own text, then the code's text when the
 * answer has one, or what became of a call that got none.
 */
export function failureDescription(sentence: string, error: unknown): string {
  const code = answerCode(error);
  return code ? `${sentence} ${getErrorMessage(code)}` : failureSentence(sentence, error);
}

/** How a screen reads an answer's body for a text of its own (the integrations' details), if it does. */
export type AnswerReader = (error: unknown) => string | undefined;

/**
 * A failure as its screen or form tells it: what became of a call that got no
 * answer (nothing sent, may have gone through, too slow), the Spanish text of a
 * code the page knows, the text the screen's own reader finds in the answer
 * (`readAnswer`: the integrations' details), else the screen's own sentence.
 * Never the server's message by default, markup or an unknown code's name: a
 * 500's page, a 409's "Notification ErrorConflict" or an English message say
 * nothing a shop can act on.
 */
export function failureText(error: unknown, sentence: string, readAnswer?: AnswerReader): string {
  const transport = kindText(error);
  if (transport) return transport;
  const code = answerCode(error) ?? ownErrorCode(error);
  if (code) {
    const text = getErrorMessage(code);
    if (text !== errorMessages.UNKNOWN_ERROR) return text;
  }
  return readAnswer?.(error) ?? sentence;
}
