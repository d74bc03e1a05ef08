// Money on the page: Argentine texts ("1.234,50"), held to cents with
// currency.js so sums and comparisons never go through binary fractions.

import currency from 'currency.js';
import { NO_FIGURE, isBeyondShopFigures } from './numbers';

/**
 * What the screens and the back office hand over as an amount. Records read
 * straight from the back office can hold anything there, so every function
 * also takes other values and reads them as 0.
 */
export type MoneyInput = unknown;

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
  const read = currency(readable(value), amountSettings);
  // Unreadable text ("-", "1,2,3") and non-finite numbers come out as NaN or
  // Infinity; a document or receipt must print 0 rather than "NaN". A
  // negative zero ("-0,001") is plain 0 so that comparisons of cents hold.
  return Number.isFinite(read.intValue) && read.intValue !== 0 ? read : currency(0, amountSettings);
}

function readable(value: unknown): number | string | currency {
  return typeof value === 'number' || typeof value === 'string' || value instanceof currency ? value : 0;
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

/**
 * `toCents(parseApiAmount(value))` without building a currency value: a
 * screen that reads every client of the shop asks it of each of them.
 */
export function apiAmountCents(value: MoneyInput): number {
  if (value === null || value === undefined || value === '' || value === 0) return 0;
  const number = typeof value === 'number' ? value : Number(String(value).trim());
  return Number.isFinite(number) ? numberCents(number) : 0;
}

/** Whole cents, the unit for comparing amounts. */
export function toCents(value: MoneyInput): number {
  return typeof value === 'number' ? numberCents(value) : money(value).intValue;
}

/**
 * A number's cents as `money` reads them (scaled, fixed to four decimals,
 * rounded; not finite or negative zero is 0), without building a currency
 * value: the order engine reads every line's amount on every change.
 */
function numberCents(value: number): number {
  const cents = Math.round(Number((value * 100).toFixed(4)));
  return Number.isFinite(cents) && cents !== 0 ? cents : 0;
}

/** The sum of amounts, each read as `money` reads it, added in whole cents. */
export function sumMoney(values: readonly MoneyInput[]): number {
  return values.reduce<currency>((sum, value) => sum.add(money(value)), money(0)).value;
}

// An amount no shop can have (Infinity, NaN, 1e308) is shown "-", never as $ 0,00: a figure is never turned into 0 silently.
const beyond = (value: MoneyInput) => isBeyondShopFigures(value);

/** "1.234,50": thousands dots, decimal comma, no currency sign. */
export function formatAmount(value: MoneyInput): string {
  return beyond(value) ? NO_FIGURE : money(value).format();
}

/** "1234,50": as `formatAmount`, without the thousands dots. */
export function formatAmountPlain(value: MoneyInput): string {
  return beyond(value) ? NO_FIGURE : currency(money(value), { ...amountSettings, separator: '' }).format();
}

/** "$ 1.234,50"; a negative amount is "-$1.234,50". */
export function formatMoney(value: MoneyInput): string {
  return beyond(value) ? NO_FIGURE : currency(money(value), moneySettings).format();
}

/**
 * An amount from a record that may hold either form: the back office's
 * "8000.00" or an Argentine text "8.000,00" (a comma marks the Argentine
 * form). Numbers are taken as they are; anything unreadable is 0.
 */
export function readAmount(value: MoneyInput): number {
  return typeof value === 'string' && value.includes(',') ? parseMoney(value) : parseApiAmount(value);
}
