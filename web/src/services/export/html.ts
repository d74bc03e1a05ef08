// Escaping of the values that go into the page's HTML documents. Every value
// comes from the back office or from what a user typed, so none of it may be
// read as markup: a name holding "<iframe src=file:///...>" must print as text.

import { escapeHtml } from '@/lib/escape-html';

/**
 * The text of a record value in a document: a missing value is empty text, a
 * number is written in its shortest decimal form with a point (2, 1.5, 0.25).
 */
export function plainText(value: unknown): string {
  if (value === undefined || value === null) return '';
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : '';
  if (typeof value === 'string') return value;
  if (typeof value === 'boolean' || typeof value === 'bigint') return String(value);
  return '';
}

/** A record value, escaped, ready to be placed in a document. */
export function esc(value: unknown): string {
  return escapeHtml(plainText(value));
}
