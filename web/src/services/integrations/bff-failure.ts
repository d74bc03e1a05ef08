// How the integration screens read a failed BFF call. The native REST commands
// fail with texts like "HTTP API error: HTTP 500 — {body}" or, when nothing
// came back, "HTTP request failed: {reason}".

import { stallLimitMs } from '@/lib/call-limit';

const httpStatusPattern = /HTTP (\d{3})(?: — |$)/;

export function failureStatus(message: string): number | undefined {
  const match = httpStatusPattern.exec(message);
  return match ? Number(match[1]) : undefined;
}

// Failures of the request itself that a second try cannot mend: the program
// refused to send (credentials over plain http, a bad header), the answer was
// not readable, or the call already waited out its limit (a second one would
// keep the screen waiting another minute).
const notWorthRetrying = [/only over https/i, /invalid header/i, /error decoding response body/i, /unsupported/i, /Operation too slow/i, /timed out/i, /Timeout was reached/i];

/** A 5xx answer, or a network or refused-connection failure that came back before the limit. */
export function isRetryableFailure(error: unknown): boolean {
  const message = error instanceof Error ? error.message : String(error ?? '');
  const status = failureStatus(message);
  if (status !== undefined) return status >= 500 && status <= 599;
  if (!message.includes('HTTP request failed')) return false;
  return !notWorthRetrying.some((pattern) => pattern.test(message));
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

function bodyOf(message: string): unknown {
  const at = message.indexOf(' — ');
  if (at < 0) return undefined;
  try {
    return JSON.parse(message.slice(at + 3));
  } catch {
    return undefined;
  }
}

/**
 * The text a toast shows for a failure: the first `details` entry of the
 * body's `error`, else its `context` (each cut to 200 characters), else its
 * or the body's `message`; `fallback` when the body says nothing readable.
 */
export function failureText(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message : '';
  const body = bodyOf(message);
  if (!body || typeof body !== 'object') return fallback;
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
  return typeof text === 'string' && text ? text : fallback;
}
