export type LoginErrors = { email: string; password: string; generic: string };

export const noLoginErrors: LoginErrors = { email: '', password: '', generic: '' };

const genericLoginText = 'Hubo un problema, intente más tarde';

/** Which sign-in field shows the text of a failed step. */
export function loginErrorFields(error: unknown): LoginErrors {
  const e = (error ?? {}) as { userMessage?: string; message?: string };
  const text = e.userMessage || e.message || genericLoginText;
  return { ...noLoginErrors, generic: text };
}
