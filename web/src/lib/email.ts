// The one e-mail check of the page's forms: letters, digits and ._%+- before
// the @, a domain of letters, digits, dots and hyphens, and a top-level part of
// two or more letters.

export const emailPattern = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/;

export const invalidEmailMessage = 'El email no es válido';

export function isEmail(text: string): boolean {
  return emailPattern.test(text);
}
