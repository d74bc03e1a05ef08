// A failure's sentence, composed once for every form, face and toast: the
// screen's own lead ("Hubo un error al agregar el gasto"), then why. When the
// call got no answer or never left, why is the failure table's text, which
// says what became of the operation and what to do: the screen's "Por favor,
// intente nuevamente" is left out after it (a lost answer asks to check first,
// a lost connection already says to try again), and a lead that says the
// operation was not done ("No se pudo enviar…") is left out where it may have
// been. An answer's refusal keeps the lead, its text and the advice.

import { getErrorMessage } from './error-messages';
import { kindCode } from './failure';

/** What the failure table's text says became of the operation. */
type Fate = { text: string; sent: 'nothing' | 'maybe' };

// The kinds whose calls never left, by their codes (lib/errors/failure.ts); every other kind's call may have been carried out.
const nothingSent = new Set(['CONNECTION_LOST', 'REFUSED_BY_PROGRAM', 'INVALID_REQUEST']);
const kindCodes = ['CONNECTION_LOST', 'REFUSED_BY_PROGRAM', 'INVALID_REQUEST', 'UNANSWERED_WRITE', 'TIMEOUT_ERROR', 'ANSWER_TOO_LARGE', 'INVALID_ANSWER'];

const fateOfCode = (code: string): Fate => ({ text: getErrorMessage(code), sent: nothingSent.has(code) ? 'nothing' : 'maybe' });

/**
 * The fate a failure carries: from a caught value by its kind, or from a text
 * an edit store already holds (the table's own texts, never the server's).
 */
function fateOf(cause: unknown): Fate | undefined {
  if (typeof cause === 'string') {
    const code = kindCodes.find((candidate) => getErrorMessage(candidate) === cause.trim());
    return code ? fateOfCode(code) : undefined;
  }
  const code = kindCode(cause);
  return code ? fateOfCode(code) : undefined;
}

// The screens' own advice to try again, as they write it at the end of a sentence.
const tryAgain = /\s*(?:Por favor,\s*)?(?:intente|intentá|intenta)(?:\s+(?:nuevamente|de nuevo))?(?:\s+más\s+tarde)?\.?\s*$/i;
const notDone = /^\s*No se pud(?:o|ieron)\b/;

/** A sentence without its closing advice to try again. */
export function withoutTryAgain(sentence: string): string {
  return sentence.replace(tryAgain, '').trim();
}

/** True when the lead says the operation was not carried out. */
export function saysNotDone(lead: string): boolean {
  return notDone.test(lead);
}

const withStop = (text: string) => (/[.!?]$/.test(text) ? text : `${text}.`);
// A lead that ends a sentence of its own ("…la excepcion de disponibilidad.") gives up its stop before ": {why}".
const withoutStop = (text: string) => text.replace(/[.:]$/, '');

/** The lead shown before a fate: none where it says the opposite of it. */
function leadBefore(lead: string | undefined, fate: Fate): string | undefined {
  const kept = lead === undefined ? '' : withoutTryAgain(lead);
  if (!kept || (fate.sent === 'maybe' && saysNotDone(kept))) return undefined;
  return kept;
}

export const defaultTryAgain = 'Por favor, intente nuevamente';

/**
 * A form's failure line: "{lead}: {why}. {again}" for an answer's refusal;
 * for a call without an answer "{lead}: {table text}", or the table's text
 * alone where the lead says the opposite. `why` is a caught value or the
 * text an edit store holds.
 */
export function failureLine(lead: string, why: unknown, again: string = defaultTryAgain): string {
  const fate = fateOf(why);
  if (fate) {
    const shown = leadBefore(lead, fate);
    return shown ? `${withoutStop(shown)}: ${fate.text}` : fate.text;
  }
  const text = typeof why === 'string' ? why.trim() : '';
  const head = text ? `${withoutStop(lead)}: ${text}` : lead;
  return again ? `${withStop(head)} ${again}` : head;
}

/**
 * A screen's whole sentence ("Hubo un error al cerrar la caja. Por favor,
 * intente nuevamente.") followed by what became of a call that got no answer;
 * an answer's failure keeps the sentence as it stands.
 */
export function sentenceWithFate(sentence: string | undefined, error: unknown): string | undefined {
  const fate = fateOf(error);
  if (!fate) return sentence;
  const shown = leadBefore(sentence, fate);
  return shown ? `${withStop(shown)} ${fate.text}` : fate.text;
}

/**
 * A failure toast: its title and description as the screen wrote them for an
 * answer's refusal; after a call without an answer the description says the
 * fate, and a title that says the operation was not done, where it may have
 * been, gives way to the fate's first sentence (the rest below it).
 */
export function failureToast(toast: { title: string; description?: string }, error: unknown): { title: string; description?: string } {
  const fate = fateOf(error);
  if (!fate) return toast;
  if (fate.sent === 'maybe' && saysNotDone(toast.title)) {
    const [first, ...rest] = fate.text.split(/(?<=\.)\s+/);
    return rest.length > 0 ? { title: first, description: rest.join(' ') } : { title: first };
  }
  return { title: toast.title, description: sentenceWithFate(toast.description, error) };
}
