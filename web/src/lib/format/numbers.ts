// Quantities, weights and rates as an Argentine shop writes them: "1.234,5",
// "4,5 kg", "2,5 %". Built by hand rather than with Intl: the Spanish locale
// data leaves four-digit numbers ungrouped ("1234,5"), which would disagree
// with the amounts' "1.234,50" on the same screen.

/**
 * A number from a record or a screen: numbers as they are, the back office's
 * texts with a decimal point ("4.5"), or Argentine texts ("4,5", "1.234,5").
 * Anything unreadable is 0, so no screen shows "NaN".
 */
export function readQuantity(value: unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 0;
  if (typeof value !== 'string') return 0;
  const text = value.trim();
  const plain = text.includes(',') ? text.replaceAll('.', '').replace(',', '.') : text;
  const number = plain === '' ? 0 : Number(plain);
  return Number.isFinite(number) ? number : 0;
}

/** No amount, stock or count of a shop comes near it: beyond it a figure is a fault of the answer. */
export const LARGEST_SHOP_FIGURE = 1e15;

/** What a screen shows for a figure no shop can have (Infinity, NaN, 1e308): never its e-notation. */
export const NO_FIGURE = '-';

/** A finite number within what a shop can hold (±1e15). */
export function isShopFigure(value: number): boolean {
  return Number.isFinite(value) && Math.abs(value) <= LARGEST_SHOP_FIGURE;
}

/**
 * A value that is a number, or a number's text ("1e308", "Infinity"), beyond
 * what a shop can have. Empty and unreadable values are not: they read as 0,
 * as before.
 */
export function isBeyondShopFigures(value: unknown): boolean {
  if (typeof value === 'number') return !isShopFigure(value);
  if (typeof value !== 'string' || value.trim() === '' || value.includes(',')) return false;
  const number = Number(value.trim());
  return !Number.isNaN(number) && !isShopFigure(number);
}

/**
 * A count or a figure shown as it is (a row count, "3/10"): a whole number
 * within a shop's figures as `formatNumber` writes it; anything else, a
 * negative count or a fraction of a row included, is "-".
 */
export function formatCount(value: unknown): string {
  const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof number === 'number' && Number.isInteger(number) && number >= 0 && number <= LARGEST_SHOP_FIGURE ? formatNumber(number) : NO_FIGURE;
}

/** "1.234,5": "." groups thousands, "," marks decimals, at most `maxDecimals` of them, no trailing zeros; "-" beyond a shop's figures. */
export function formatNumber(value: unknown, maxDecimals = 3): string {
  return writeNumber(value, maxDecimals, '.');
}

/** "1234,5": `formatNumber` without the thousands dots, for a field's text (a dot typed there groups nothing). */
export function formatNumberPlain(value: unknown, maxDecimals = 3): string {
  return writeNumber(value, maxDecimals, '');
}

/**
 * A stored number as a form's field starts with it: "2,5", "1234,5", every
 * decimal a shop writes (up to six), never e-notation; "-" for one no shop can
 * have (1e308), which the field's own check then refuses.
 */
export function fieldNumberText(value: number): string {
  return formatNumberPlain(value, 6);
}

/** "25,0": exactly `decimals` decimals, as a trend's one-decimal rate is written. */
export function formatFixed(value: unknown, decimals: number): string {
  return writeNumber(value, decimals, '.', true);
}

function writeNumber(value: unknown, maxDecimals: number, groupMark: string, keepZeros = false): string {
  if (isBeyondShopFigures(value)) return NO_FIGURE;
  const number = readQuantity(value);
  // toPrecision first: 4.35 is stored a hair below itself, and toFixed alone would round it down.
  const [whole, fraction = ''] = Math.abs(Number(number.toPrecision(15))).toFixed(maxDecimals).split('.');
  const decimals = keepZeros ? fraction : fraction.replace(/0+$/, '');
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, groupMark);
  const text = decimals ? `${grouped},${decimals}` : grouped;
  return number < 0 && /[1-9]/.test(text) ? `-${text}` : text;
}

/** "4,5 kg"; without a unit, the number alone. */
export function formatQuantity(value: unknown, unit?: unknown): string {
  const text = formatNumber(value);
  return typeof unit === 'string' && unit ? `${text} ${unit}` : text;
}

/** "2,5 %"; "-" beyond a shop's figures. */
export function formatPercent(value: unknown, maxDecimals = 2): string {
  const text = formatNumber(value, maxDecimals);
  return text === NO_FIGURE ? NO_FIGURE : `${text} %`;
}

/** "+12,5 %", "-3 %", "0 %": a rate of change, its sign written; "-" beyond a shop's figures. */
export function formatSignedPercent(value: unknown, maxDecimals = 2): string {
  const text = formatPercent(value, maxDecimals);
  return text !== NO_FIGURE && readQuantity(value) > 0 && /[1-9]/.test(text) ? `+${text}` : text;
}
