// Text pieces of Epson ePOS-Print documents. Widths count UTF-16 code units,
// as the printer's 48-column line does for the texts we send.

import { formatAmountPlain } from '@/lib/format/money';

const HIGH_SURROGATE = /[\uD800-\uDBFF]/;

/**
 * Escapes a text for XML element content. Control characters are not
 * allowed in XML 1.0 (not even as references) and would let a product name
 * break a line, so each becomes a space; lone surrogates, which cannot be
 * written as UTF-8, become U+FFFD.
 */
export function escapeXml(text: unknown): string {
  return String(text ?? '')
    .replace(/[\u0000-\u001F\u007F-\u009F\uFFFE\uFFFF]/g, ' ')
    .replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

/** "$ 1500,00": two decimals, ties away from zero, no thousands mark. */
export function eposMoney(amount: number): string {
  // toFixed works on the exact value of the double (1.005 is a hair below the
  // tie and stays 1,00) and settles ties upwards in magnitude, which is the
  // rounding the printer's receipts use; the text is the page's plain amount.
  const magnitude = Number(Math.abs(amount).toFixed(2));
  return `$ ${formatAmountPlain(amount < 0 ? -magnitude : magnitude)}`;
}

/** The shortest text that reads back as the same number ("2", "1.5"). */
export function eposQuantity(quantity: number): string {
  return String(quantity);
}

/** Left and right texts on one row of `width` units, always a space apart. */
export function eposTwoColumns(left: string, right: string, width: number): string {
  const spaces = Math.max(1, width - left.length - right.length);
  return `${left}${' '.repeat(spaces)}${right}`;
}

/**
 * Shortens a text to `max` units, ending in "...". A cut that would fall
 * inside a surrogate pair steps back one unit, so no character is halved.
 */
export function eposTruncate(text: string, max: number): string {
  if (text.length <= max) return text;
  if (max <= 3) return '...';
  let keep = max - 3;
  if (HIGH_SURROGATE.test(text[keep - 1])) keep -= 1;
  return `${text.slice(0, keep)}...`;
}

export const EPOS_WIDTH = 48;
export const ruleOf = (char: '=' | '-') => char.repeat(EPOS_WIDTH);
