// A native command's failure as the page throws it: the envelope's error with
// its fields kept as data. The bridge module and both clients throw through
// here, so a failure reads the same whichever way it came; what it means
// (retry, sign-out, the sentence a user reads) is lib/errors/failure.ts's to
// say, from these fields and never from the message.

/**
 * The envelope's error: its message for people, the stable kind the native
 * side names it by ("unreached", "unanswered_write", "http_status", …), the
 * HTTP status when an answer came, and that answer's body (its JSON value,
 * else its text) when the answer had one.
 */
export type EnvelopeError = { message: string; kind?: string; status?: number; body?: unknown };

/** What an answer that came said: read as the core client's answers are read (`response.status`, `response.data`). */
export type FailedAnswer = { status: number; data: unknown };

export class CommandFailure extends Error {
  constructor(
    message: string,
    /** As the envelope names it; a kind this page does not know reads as "other" where it is judged. */
    readonly kind?: string,
    readonly status?: number,
    readonly response?: FailedAnswer,
  ) {
    super(message);
    this.name = 'CommandFailure';
  }
}

/** The error an envelope's failure is thrown as, whatever the envelope holds (a field of the wrong type is left out). */
export function commandFailure(error: { message?: unknown; kind?: unknown; status?: unknown; body?: unknown }): CommandFailure {
  const message = typeof error.message === 'string' ? error.message : '';
  const kind = typeof error.kind === 'string' ? error.kind : undefined;
  const status = typeof error.status === 'number' ? error.status : undefined;
  const response = status !== undefined && error.body !== undefined ? { status, data: error.body } : undefined;
  return new CommandFailure(message, kind, status, response);
}
