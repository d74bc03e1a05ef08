// Account passwords (employees, clients with store access): kept only as salted
// scrypt hashes ("salt:hash", hex), compared in constant time, never logged.
// Demo accounts carry no hash of their own: they take the demo password.

import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';

const keyLength = 32;

/** What every demo account signs in with. */
export const demoPassword = 'demo1234';

/** The fewest characters a new password may have. */
export const minPasswordLength = 8;

export const longEnough = (password) => typeof password === 'string' && password.length >= minPasswordLength;

export function hashPassword(password) {
  const salt = randomBytes(16);
  return `${salt.toString('hex')}:${scryptSync(String(password), salt, keyLength).toString('hex')}`;
}

/** True when the typed password is the account's (`demoPassword` for an account without a hash). */
export function passwordMatches(account, password) {
  if (typeof password !== 'string') return false;
  if (!account.passwordHash) return password === demoPassword;
  const [salt, hash] = account.passwordHash.split(':');
  const typed = scryptSync(password, Buffer.from(salt, 'hex'), keyLength);
  return timingSafeEqual(typed, Buffer.from(hash, 'hex'));
}
