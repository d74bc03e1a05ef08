import { emailPattern, invalidEmailMessage } from '@/lib/email';

// The sign-in screen's own checks, written out rather than through a schema
// library: they are the entry script's only use of one, and the window
// compiled and kept the library's ~90 kB at every start.

export type SignInValues = { email: string; password: string };
export type SignInField = keyof SignInValues;
export type SignInErrors = Partial<Record<SignInField, string>>;

/** The fields in the order the form shows them: the first one at fault takes the focus. */
export const signInFields: readonly SignInField[] = ['email', 'password'];

/** Each field's first fault, if any. */
export function signInErrors({ email, password }: SignInValues): SignInErrors {
  const errors: SignInErrors = {};
  if (!email) errors.email = 'El email es requerido';
  else if (!emailPattern.test(email)) errors.email = invalidEmailMessage;
  if (!password) errors.password = 'La contraseña es requerida';
  else if (password.length < 5) errors.password = 'Tiene que ser mayor a 5 caracteres';
  return errors;
}
