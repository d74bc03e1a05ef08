// A measure as shops write it: "2.5" as the format's own decimal point, and
// "0,5" or "1.234,5" as a CSV saved in an Argentine locale writes it.

const pointDecimal = /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/;
const commaDecimal = /^[+-]?(\d{1,3}(\.\d{3})+|\d+)(,\d*)?$/;

/**
 * The number a cell or a field holds: undefined when it is empty, 'invalid'
 * when something is written that is no number ("abc", "1,2,3", "5 kg"). A dot
 * without a comma is a decimal point ("1.234" is 1.234), as the sheet itself
 * writes it; with a comma the dots group thousands.
 */
export function readDecimal(value: string | number | boolean | null | undefined): number | undefined | 'invalid' {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 'invalid';
  if (value === null || value === undefined) return undefined;
  const written = String(value).trim();
  if (written === '') return undefined;
  const number = pointDecimal.test(written) ? Number(written) : commaDecimal.test(written) ? Number(written.replaceAll('.', '').replace(',', '.')) : Number.NaN;
  return Number.isFinite(number) ? number : 'invalid';
}
