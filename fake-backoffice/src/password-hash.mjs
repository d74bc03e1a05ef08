// Passwords of accounts made through the fake back office: kept only as
// salted scrypt hashes, compared in constant time, never logged.

import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';

export function hashPassword(password) {
  const salt = randomBytes(16).toString('base64url');
  return { salt, hash: scryptSync(String(password), salt, 32).toString('base64url') };
}

export function passwordMatches(password, stored) {
  if (!stored?.salt || !stored?.hash) return false;
  const given = scryptSync(String(password), stored.salt, 32);
  const expected = Buffer.from(stored.hash, 'base64url');
  return given.length === expected.length && timingSafeEqual(given, expected);
}
