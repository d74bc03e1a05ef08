// A 2xx answer that says it failed, in every shape the back office uses: the
// core and BFF services' `isFailure` (with its `error`, `errorCode` and
// `message`), and the messaging service's refusals, which come back as data
// whatever the status (`error`, `errorCode`, `success: false`). Both clients,
// the purchase writes and the notifications' mark read it here, so a form
// keeps what was typed instead of showing it saved.

export type AnswerFailure = {
  /** The code the answer names (`errorCode`, else `code`, else its error's `code`). */
  code?: string;
  /** The text of the answer's `error` member (a text, or its `message`). */
  error?: string;
  /** The answer's own `message`. */
  message?: string;
};

type Answer = { isFailure?: unknown; success?: unknown; error?: unknown; errorCode?: unknown; code?: unknown; message?: unknown };

const text = (value: unknown) => (typeof value === 'string' && value !== '' ? value : undefined);

function says(answer: Answer): boolean {
  // Where the answer says `isFailure`, that word holds; `success: true` beside
  // it lets it pass, as the purchase writes have always read it.
  if (typeof answer.isFailure === 'boolean') return answer.isFailure && answer.success !== true;
  return answer.success === false || Boolean(answer.error) || text(answer.errorCode) !== undefined;
}

/** What the answer says of its failure, or undefined when it does not say it failed. */
export function answerFailure(body: unknown): AnswerFailure | undefined {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) return undefined;
  const answer = body as Answer;
  if (!says(answer)) return undefined;
  const error = answer.error as { message?: unknown; code?: unknown } | string | undefined;
  const failure: AnswerFailure = {};
  const code = text(answer.errorCode) ?? text(answer.code) ?? (typeof error === 'object' ? text(error?.code) : undefined);
  const errorText = typeof error === 'string' ? text(error) : text(error?.message);
  if (code) failure.code = code;
  if (errorText) failure.error = errorText;
  if (text(answer.message)) failure.message = answer.message as string;
  return failure;
}

/** True when a 2xx answer says it failed. */
export const saysFailure = (body: unknown): boolean => answerFailure(body) !== undefined;
