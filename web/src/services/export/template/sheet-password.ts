// The password of the template's protected reference sheet. It only keeps the
// sheet from being edited by accident, and nobody is meant to unprotect it, so
// each template gets a fresh random one instead of a password built into the
// program that anyone could read.

const LETTERS = 'abcdefghijklmnopqrstuvwxyz';
export const SHEET_PASSWORD_LENGTH = 12;

export function generateSheetPassword(length = SHEET_PASSWORD_LENGTH): string {
  let password = '';
  const bytes = new Uint8Array(1);
  while (password.length < length) {
    crypto.getRandomValues(bytes);
    // 234 = 9 * 26: dropping the bytes above it keeps every letter equally likely.
    if (bytes[0] < 234) password += LETTERS[bytes[0] % LETTERS.length];
  }
  return password;
}
