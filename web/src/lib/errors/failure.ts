// Why a call failed, read from what the failure carries and never from its
// wording: the native envelope's `kind` and `status`, an HTTP answer's status
// and body code, the page's own StalledCall, and fetch's own network errors,
// whose text is all fetch gives (the only texts still read). One row per kind
// says what the user reads, whether a read is tried again and whether the
// user is signed out; the error texts, codes and retry rules derive from it.

import { StalledCall } from '@/lib/call-limit';
import { getErrorMessage } from './error-messages';

/** The kinds the native side names a failure by (native/tests/data/failure-envelopes.json). */
export const failureKinds = [
  'unreached',
  'certificate_refused',
  'tls_refused',
  'timed_out',
  'stalled',
  'unanswered_write',
  'too_large',
  'refused_by_program',
  'invalid_answer',
  'invalid_args',
  'http_status',
  'cancelled',
  'file_not_written',
  'other',
] as const;

export type FailureKind = (typeof failureKinds)[number];

/** A failure as the page judges it: its kind, the HTTP status when an answer came, the answer's code. */
export type Failure = { kind: FailureKind; status?: number; code?: string };

type KindRule = {
  /** The code whose Spanish text the user reads; none where the answer or the screen speaks. */
  code?: string;
  /** A read that failed so is tried again at once: nothing reached the server and it came back at once. */
  retryRead: boolean;
  /** The answer refused the sign-in: the session is renewed once, else the user signed out. */
  signsOut: (status: number | undefined) => boolean;
};

const never = () => false;

export const failureRules: Readonly<Record<FailureKind, KindRule>> = {
  unreached: { code: 'CONNECTION_LOST', retryRead: true, signsOut: never },
  // Nothing left either, but a second try meets the same certificate or the same server.
  certificate_refused: { code: 'CERTIFICATE_REFUSED', retryRead: false, signsOut: never },
  tls_refused: { code: 'TLS_REFUSED', retryRead: false, signsOut: never },
  // Both spent the call's limit: a second try would keep the screen waiting as long again.
  timed_out: { code: 'TIMEOUT_ERROR', retryRead: false, signsOut: never },
  stalled: { code: 'TIMEOUT_ERROR', retryRead: false, signsOut: never },
  unanswered_write: { code: 'UNANSWERED_WRITE', retryRead: false, signsOut: never },
  too_large: { code: 'ANSWER_TOO_LARGE', retryRead: false, signsOut: never },
  refused_by_program: { code: 'REFUSED_BY_PROGRAM', retryRead: false, signsOut: never },
  invalid_answer: { code: 'INVALID_ANSWER', retryRead: false, signsOut: never },
  invalid_args: { code: 'INVALID_REQUEST', retryRead: false, signsOut: never },
  // An answer is the server's word: its code, its message or the screen's sentence says it.
  http_status: { retryRead: false, signsOut: (status) => status === 401 },
  // The user closed the save dialog: nothing was sent and nothing written.
  cancelled: { code: 'SAVE_CANCELLED', retryRead: false, signsOut: never },
  // The answer came, but the chosen file could not be made, written or put in place: nothing was left.
  file_not_written: { code: 'FILE_NOT_WRITTEN', retryRead: false, signsOut: never },
  other: { retryRead: false, signsOut: never },
};

// fetch's network failures, as each engine words them (WebKit, Chromium, Firefox, Node):
// fetch gives no other sign, and cannot tell a refused connection from one cut later.
const fetchNetworkTexts = [/^Load failed$/, /^Failed to fetch$/, /^NetworkError when attempting to fetch resource\.?$/, /^fetch failed$/];

function record(value: unknown): Record<string, unknown> | undefined {
  return value !== null && typeof value === 'object' ? (value as Record<string, unknown>) : undefined;
}

const isKind = (value: unknown): value is FailureKind => typeof value === 'string' && (failureKinds as readonly string[]).includes(value);

/** True for fetch's own network failure (a TypeError in every engine). */
export function isFetchNetworkFailure(error: unknown): boolean {
  return error instanceof TypeError && fetchNetworkTexts.some((text) => text.test(error.message));
}

/** The body of the answer a failure carries (an HttpError's, a native command's), or the body kept beside the error. */
export function answerBody(error: unknown): unknown {
  const own = record(error);
  return record(own?.response)?.data ?? own?.originalError;
}

/** The code an answer's body (or the body kept beside the error) names, if any. */
export function answerCode(error: unknown): string | undefined {
  const body = record(answerBody(error));
  const code = body?.errorCode ?? body?.code;
  return typeof code === 'string' && code ? code : undefined;
}

/** Why a caught value failed. Anything that says nothing of its kind is `other`. */
export function readFailure(error: unknown): Failure {
  const own = record(error);
  const code = answerCode(error);
  const withCode = (failure: Failure): Failure => (code ? { ...failure, code } : failure);
  if (isKind(own?.kind)) {
    const status = typeof own.status === 'number' ? own.status : undefined;
    return withCode(status === undefined ? { kind: own.kind } : { kind: own.kind, status });
  }
  if (error instanceof StalledCall) return { kind: 'stalled' };
  const answered = record(own?.response);
  if (answered && typeof answered.status === 'number') return withCode({ kind: 'http_status', status: answered.status });
  if (isFetchNetworkFailure(error)) return { kind: 'unreached' };
  return withCode({ kind: 'other' });
}

/** The Spanish text of the failure's kind; undefined where the answer or the screen speaks. */
export function kindText(error: unknown): string | undefined {
  const code = failureRules[readFailure(error).kind].code;
  return code ? getErrorMessage(code) : undefined;
}

/** The page-raised code of the failure's kind (what the edit stores take); undefined for an answer. */
export function kindCode(error: unknown): string | undefined {
  return failureRules[readFailure(error).kind].code;
}

/** True when the answer refused the sign-in (renew once, else sign out). */
export function isAuthorizationFailure(error: unknown): boolean {
  const { kind, status } = readFailure(error);
  return failureRules[kind].signsOut(status);
}

/** True when the failed read is tried again at once: it never reached the server. */
export function retriesRead(error: unknown): boolean {
  return failureRules[readFailure(error).kind].retryRead;
}

/** True when the back office itself failed (a 5xx answer): some screens try such a read again. */
export function isServerFailure(error: unknown): boolean {
  const { kind, status } = readFailure(error);
  return kind === 'http_status' && status !== undefined && status >= 500 && status <= 599;
}

/**
 * react-query's retry for reads: up to three more tries, and only after a
 * failure that never reached the server, which comes back at once, so the
 * tries fit well within the limit. A time-out has spent the call's limit and
 * an answer is the server's word: the screen shows them with its own retry.
 */
export const retryUnreached = (failureCount: number, error: unknown): boolean => failureCount < 3 && retriesRead(error);

/**
 * A failure the page itself names (a fetch write that got no answer, an
 * answer of the assistant outside 2xx with its body). The native side's
 * failures are thrown as platform/command-failure.ts makes them; both are
 * read here by the same fields.
 */
export class CallFailure extends Error {
  constructor(
    message: string,
    readonly kind: FailureKind,
    readonly status?: number,
    /** The answer that came, read as the core client's are (`response.data`: its JSON value, else its text). */
    readonly response?: { status: number; data: unknown },
  ) {
    super(message);
    this.name = 'CallFailure';
  }
}

/** An answer outside 2xx that the page read itself, as a failure: its status, and its body (its JSON value, else its text) as data. */
export function statusFailure(message: string, status: number, bodyText: string): CallFailure {
  let data: unknown = bodyText;
  try {
    data = JSON.parse(bodyText);
  } catch {
    // A body that is not JSON is kept as its text.
  }
  return new CallFailure(message, 'http_status', status, { status, data });
}
