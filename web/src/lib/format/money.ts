// Money on the page: Argentine texts ("1.234,50"), held to cents with
// currency.js so sums and comparisons never go through binary fractions.

import currency from 'currency.js';

export type MoneyInput = number | string | null | undefined;

const amountSettings: currency.Options = {
  separator: '.',
  decimal: ',',
  symbol: '',
  precision: 2,
  pattern: '#',
  negativePattern: '-#',
};

const moneySettings: currency.Options = { ...amountSettings, symbol: '$', pattern: '! #', negativePattern: '-!#' };

/**
 * A money value with "." grouping and "," decimals. Texts are read the
 * Argentine way: "(…)" is negative, everything but digits, "-" and "," is
 * dropped, so "1.234,50" and "$ 1.234,50" read 1234.5.
 */
export function money(value: MoneyInput | currency): currency {
  return currency(value ?? 0, amountSettings);
}

/** A typed or formatted amount, rounded to cents. "1234.5" reads 12345: the comma is the decimal mark. */
export function parseMoney(value: MoneyInput): number {
  return money(value).value;
}

/**
 * An amount as the back office sends it: a number, or a text with a decimal
 * point ("1234.50"). Never use `parseMoney` for these: it would read 123450.
 */
export function parseApiAmount(value: MoneyInput): number {
  if (value === null || value === undefined || value === '') return 0;
  const number = typeof value === 'number' ? value : Number(String(value).trim());
  return Number.isFinite(number) ? currency(number).value : 0;
}

/** Whole cents, the unit for comparing amounts. */
export function toCents(value: MoneyInput): number {
  return money(value).intValue;
}

export function formatAmount(value: MoneyInput): string {
  return money(value).format();
}

export function formatAmountPlain(value: MoneyInput): string {
  return currency(value ?? 0, { ...amountSettings, separator: '' }).format();
}

export function formatMoney(value: MoneyInput): string {
  return currency(value ?? 0, moneySettings).format();
}
