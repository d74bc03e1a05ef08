// How the integration screens read a failed BFF call: which reads are tried
// again (lib/errors/failure.ts decides by the failure's kind and status) and
// what of the answer's body a toast shows (the body as the failure carries it,
// never read back out of the message).

import { stallLimitMs } from '@/lib/call-limit';
import type { AnswerReader } from '@/lib/errors/error-text';
import { answerBody, isServerFailure, retriesRead } from '@/lib/errors/failure';

/**
 * A 5xx answer, or a failure that never reached the server. A time-out or a
 * stalled call already waited out its limit (a second one would keep the
 * screen waiting another minute), and the program's own refusals and
 * unreadable answers would fail the same way again.
 */
export function isRetryableFailure(error: unknown): boolean {
  return isServerFailure(error) || retriesRead(error);
}

/** Reads try up to three more times; writes never, as the first may have been carried out. */
export const maxRetries = 3;

/** A read tried again by the rule above, while the call's limit has not run out since its first try. */
export async function withRetries<T>(call: () => Promise<T>, retries = maxRetries): Promise<T> {
  const started = Date.now();
  for (let attempt = 0; ; attempt += 1) {
    try {
      return await call();
    } catch (error) {
      if (attempt >= retries || !isRetryableFailure(error) || Date.now() - started >= stallLimitMs) throw error;
    }
  }
}

/** react-query's retry option by the same rule. */
export const retryByRule = (failureCount: number, error: unknown) => failureCount < maxRetries && isRetryableFailure(error);

const cut = (text: string) => (text.length > 200 ? `${text.slice(0, 200)}…` : text);

/**
 * What an integration's answer says (for `failureText`): the first `details`
 * entry of the body's `error`, else its `context` (each cut to 200
 * characters), else its or the body's `message`; undefined when the body says
 * nothing readable.
 */
export const integrationAnswerText: AnswerReader = (error) => {
  const body = answerBody(error);
  if (!body || typeof body !== 'object') return undefined;
  const member = (body as { error?: unknown }).error;
  if (member && typeof member === 'object') {
    const { details, context, message: text } = member as { details?: unknown; context?: unknown; message?: unknown };
    const first = Array.isArray(details) ? details[0] : undefined;
    if (typeof first === 'string' && first) return cut(first);
    if (first && typeof first === 'object' && typeof (first as { message?: unknown }).message === 'string') return cut((first as { message: string }).message);
    if (typeof context === 'string' && context) return cut(context);
    if (typeof text === 'string' && text) return text;
  }
  const text = (body as { message?: unknown }).message;
  return typeof text === 'string' && text ? text : undefined;
};
