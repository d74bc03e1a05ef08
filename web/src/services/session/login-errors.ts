import { callFailureText } from '@/lib/errors/error-text';

export type LoginErrors = { email: string; password: string; generic: string };

export const noLoginErrors: LoginErrors = { email: '', password: '', generic: '' };

export const genericLoginText = 'Hubo un problema, intente más tarde';

const emailCodes = new Set(['INVALID_EMAIL', 'BUYER_NOT_FOUND', 'EMPLOYEE_NOT_FOUND']);
const passwordCodes = new Set(['INVALID_PASSWORD', 'INVALID_CREDENTIALS']);

type FailedStep = {
  userMessage?: unknown;
  response?: { data?: { errorCode?: unknown } };
  originalError?: { errorCode?: unknown };
};

function errorCodeOf(error: FailedStep): unknown {
  return error.response?.data?.errorCode ?? error.originalError?.errorCode;
}

/**
 * Which sign-in field shows the text of a failed step. A call that got no
 * answer reads as its kind's text from the failure table, as on every screen
 * (nothing was sent, a certificate refused, too slow); otherwise only a text
 * written for the user (userMessage, which the core client attaches in
 * Spanish) is shown: any other message is a technical one — the native REST
 * commands answer texts such as "HTTP 401 — Unauthorized" — so the generic
 * text stands in for it.
 */
export function loginErrorFields(error: unknown): LoginErrors {
  const failed = (error !== null && typeof error === 'object' ? error : {}) as FailedStep;
  const own = typeof failed.userMessage === 'string' && failed.userMessage ? failed.userMessage : genericLoginText;
  const text = callFailureText(error, own);
  const code = errorCodeOf(failed);
  if (typeof code === 'string' && emailCodes.has(code)) return { ...noLoginErrors, email: text };
  if (typeof code === 'string' && passwordCodes.has(code)) return { ...noLoginErrors, password: text };
  return { ...noLoginErrors, generic: text };
}
