// How the integration screens read a failed BFF call. The native REST commands
// fail with texts like "HTTP API error: HTTP 500 — {body}" or, when nothing
// came back, "HTTP request failed: {reason}".

const httpStatusPattern = /HTTP (\d{3})(?: — |$)/;

export function failureStatus(message: string): number | undefined {
  const match = httpStatusPattern.exec(message);
  return match ? Number(match[1]) : undefined;
}

// Failures of the request itself that a second try cannot mend: the program
// refused to send (credentials over plain http, a bad header) or the answer was
// not readable.
const refusedBeforeSending = [/only over https/i, /invalid header/i, /error decoding response body/i, /unsupported/i];

/** A 5xx answer, or a network, time-out or refused-connection failure. */
export function isRetryableFailure(error: unknown): boolean {
  const message = error instanceof Error ? error.message : String(error ?? '');
  const status = failureStatus(message);
  if (status !== undefined) return status >= 500 && status <= 599;
  if (!message.includes('HTTP request failed')) return false;
  return !refusedBeforeSending.some((pattern) => pattern.test(message));
}

/** Reads and the wizard's writes try up to three more times; deletes and the terminal change never. */
export const maxRetries = 3;

export async function withRetries<T>(call: () => Promise<T>, retries = maxRetries): Promise<T> {
  for (let attempt = 0; ; attempt += 1) {
    try {
      return await call();
    } catch (error) {
      if (attempt >= retries || !isRetryableFailure(error)) throw error;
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
