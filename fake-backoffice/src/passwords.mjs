// Account passwords, kept only as salted scrypt hashes ("salt:hash", hex).
// Demo accounts carry no hash of their own: they take the demo password
// the caller names.

import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';

const keyLength = 32;

export function hashPassword(password) {
  const salt = randomBytes(16);
  return `${salt.toString('hex')}:${scryptSync(String(password), salt, keyLength).toString('hex')}`;
}

/** True when the typed password is the account's (`demoPassword` for an account without a hash). */
export function passwordMatches(account, password, demoPassword) {
  if (typeof password !== 'string') return false;
  if (!account.passwordHash) return password === demoPassword;
  const [salt, hash] = account.passwordHash.split(':');
  const typed = scryptSync(password, Buffer.from(salt, 'hex'), keyLength);
  return timingSafeEqual(typed, Buffer.from(hash, 'hex'));
}
